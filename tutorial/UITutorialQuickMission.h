#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the quick-mission stretch, which follows the garage-created step: it holds steps of the
// menu and of the driving scene, so it lives on the tutorial canvas that outlasts scene loads. It hides nothing
// at a scene-load start. The garage-created step fades in 8 s after its show event; the hand-over switches from
// it to the select-mission step.
class UITutorialQuickMission : public engine::Component {
public:
    // The first one created; nothing reads it.
    static inline engine::Ref<UITutorialQuickMission> Instance;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialGarageCreatedPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectMissionPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectQuickMissionPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectMissionFromListPanel;
    engine::Ref<engine::PanelGroup> tutorialStartMissionPanel;
    engine::Ref<engine::PanelGroup> tutorialStartEnginePanel;
    engine::Ref<engine::PanelGroup> tutorialTruckControlPanel;
    engine::Ref<engine::PanelGroup> tutorialUseMirrorPanel;

    // How often the trailer was reported near the player; the mirror step fades in only at the first report.
    int mirrorOpenCount = 0;

private:
    EventHooks _hooks;
};

}  // namespace Jov
