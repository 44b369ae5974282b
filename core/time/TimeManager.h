#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "models/Nullable.h"
#include "world/JovSceneType.h"

namespace MAVO3::Server::Domain::Models {
struct ContentGamePlay;
struct ContentTimeData;
struct ProfileTime;
}  // namespace MAVO3::Server::Domain::Models

namespace engine {
class SceneInstance;
}

namespace Jov {

// The game calendar of the player's time profile, which runs only while the player drives in the game scene,
// and the auto-save tick on which the backend client saves that profile.
class TimeManager : public engine::Component {
public:
    static constexpr float OneDayInMinutes = 1440.0f;

    static inline engine::Ref<TimeManager> Instance;

    void OnCreated() override { Instance = this; }
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }
    void OnPhysicsStep() override;

    // Takes the backend client's time profile and the title's day length and auto-save period.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    // Moves the calendar on by `hours`, across days, months and years. `adjust` has no effect.
    void AddHours(float hours, bool adjust = false);
    // Raises the auto-save tick.
    void AutoSave();

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileTime> profileTime;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ContentTimeData> contentTimeData;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ContentGamePlay> contentGamePlay;
    JovSceneType currentJovSceneType = JovSceneType::None;
    engine::RoutineHandle autoSaveRoutine;

    // The records are the backend client's, taken at Init; a copy starts without them.
    ENGINE_COPYABLE(engine::Component);

private:
    void AddEvents();
    void RemoveEvents();
    void OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance> handle);
    void OnSceneLoadCompleted(JovSceneType type);
    engine::Routine AutoSaveRoutine(float periodSeconds);

    bool _isInitialized = false;

    EventHooks _hooks;
};

}  // namespace Jov
