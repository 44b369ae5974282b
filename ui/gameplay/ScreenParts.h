#pragma once

#include <string>

#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "truck/VehicleController.h"
#include "ui/framework/GroupFade.h"

// Small steps the gameplay UI's families share on screen parts the scene may leave out: each does nothing
// for a part that is not there.
namespace Jov::screen_parts {

inline void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// A group is shown by switching its object; its opacity is the fades' business.
inline void Show(const engine::Ref<engine::PanelGroup>& group, bool shown) {
    if (group) group->gameObject().SetActive(shown);
}

inline void SetOpacity(const engine::Ref<engine::PanelGroup>& group, float opacity) {
    if (group) group->setOpacity(opacity);
}

inline void Fade(const engine::Ref<engine::PanelGroup>& group, float to, float seconds) {
    if (group) GroupFade::To(group, to, seconds);
}

inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

// The player's truck as the root game manager drives it, or none.
inline VehicleController* PlayerTruck() {
    return GameManager::Instance ? GameManager::Instance->rccController.get() : nullptr;
}

}  // namespace Jov::screen_parts
