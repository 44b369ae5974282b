#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "models/settings/QualityType.h"
#include "ui/framework/ControlHooks.h"
#include "ui/framework/JovPanel.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace Jov {

// The settings screen's graphics tab: the four quality levels as toggles. A choice is stored in the local
// preference "QualityType" and applied at once by the quality manager; the markers show the stored choice,
// which the device may cap to a lower level in force.
class DisplaySettingsPanel : public JovPanel {
    using QualityType = MAVO3::Server::Domain::Models::QualityType;

public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Hides the four markers, then shows the one of `quality`.
    void ShowSelected(QualityType quality);
    // The stored choice; anything else than "Normal", "High" or "Ultra", no value included, reads Low.
    static QualityType StoredChoice();

    engine::Ref<engine::Toggle> lowQua, normalQua, highQua, ultraQua;
    engine::Ref<engine::GameObject> lowQuaSelected, normalQuaSelected, highQuaSelected, ultraQuaSelected;

    static constexpr const char* kQualityTypeKey = "QualityType";

    ENGINE_COPYABLE_DECLARED;

private:
    void ShowDisplaySettingsPanel();
    void SaveSettingsPanel();
    void Choose(bool on, QualityType quality);
    void OnLow(bool on) { Choose(on, QualityType::Low); }
    void OnNormal(bool on) { Choose(on, QualityType::Normal); }
    void OnHigh(bool on) { Choose(on, QualityType::High); }
    void OnUltra(bool on) { Choose(on, QualityType::Ultra); }

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
