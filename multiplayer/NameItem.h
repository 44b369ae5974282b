#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

// A name tag in the world that stands upright and shows its face to the main camera. Its texts and logo are
// the template's.
class NameItem : public engine::Component {
public:
    engine::Ref<engine::TextMesh> nameText;
    engine::Ref<engine::TextMesh> levelText;
    engine::Ref<engine::GameObject> driverLogo;

    void OnFrame() override;

    ENGINE_COPYABLE_DECLARED;
};
