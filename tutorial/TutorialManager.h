#pragma once

#include <string>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/resources/LoadHandle.h"
#include "tutorial/TutorialLocalState.h"
#include "world/JovSceneType.h"

namespace Jov {

// The guided first play-through's own memory. The lasting progress is the profile's (its state and tutorial
// stage, saved by the backend client); this manager keeps only the step shown now, which every step writes when
// it is shown, which survives scene loads and is lost when the game ends. It is never saved.
//
// One manager exists: the first one created publishes itself and lives across scene loads; a later copy (a
// reload of the start-up scene makes one) destroys itself at once, so the step shown is never lost to a copy.
// At every scene-load start it hides every tutorial step, whether a tutorial runs or not. It takes no part in
// the start-up routine; nothing waits for IsInitialized.
class TutorialManager : public engine::Component {
public:
    static inline engine::Ref<TutorialManager> Instance;

    bool IsInitialized() const { return _isInitialized; }
    void Init() { _isInitialized = true; }

    // Destroys the object of each loaded tutorial part and empties its slot; slots that hold nothing, or a
    // load that failed or is still under way, are passed over.
    void DestroyTutorials();

    void OnCreated() override;
    void OnEnabled() override;
    void OnStarted() override;
    void OnDisabled() override;

    // The templates of the five tutorial parts by asset key, as the scene sets them.
    std::string UITutorialCreate;
    std::string UITutorialQuickMission;
    std::string UITutorialTalentUp;
    std::string UITutorialTruckBuy;
    std::string UITutorialDailyLogin;

    // The last top-level scene whose load completed.
    JovSceneType currentSceneType = JovSceneType::None;
    // The step shown now; the steps write it directly.
    TutorialLocalState currentTutorialLocalState = TutorialLocalState::None;

    // The instantiations of the five parts, in the order of the templates above. The parts live on the
    // tutorial canvas of the start-up scene, so nothing fills these; they are emptied at every scene-load start.
    engine::LoadHandle<engine::GameObject> taskUITutorialCreate;
    engine::LoadHandle<engine::GameObject> taskUITutorialQuickMission;
    engine::LoadHandle<engine::GameObject> taskUITutorialTalentUp;
    engine::LoadHandle<engine::GameObject> taskUITutorialTruckBuy;
    engine::LoadHandle<engine::GameObject> taskUITutorialDailyLogin;

private:
    void OnSceneLoadStarted();
    void OnSceneLoadCompleted(JovSceneType type);

    EventHooks _hooks;
    bool _isInitialized = false;
};

}  // namespace Jov
