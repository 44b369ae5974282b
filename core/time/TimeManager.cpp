#include "core/time/TimeManager.h"

#include <chrono>
#include <cmath>

#include "backend/PlayFabManager.h"
#include "core/events/groups/JovScene.h"
#include "core/events/groups/Time.h"
#include "engine/Time.h"
#include "models/content/ContentGamePlay.h"
#include "models/content/ContentTimeData.h"
#include "models/profile/ProfileTime.h"
#include "models/values/JovTimeData.h"

namespace Jov {

void TimeManager::Init() {
    if (PlayFabManager* backend = PlayFabManager::Instance.get()) {
        profileTime = backend->pfProfile.profileTime;
        contentTimeData = backend->pfContent.contentTimeData;
        contentGamePlay = backend->pfContent.contentGamePlay;
    }
    _isInitialized = true;
}

void TimeManager::AddEvents() {
    _hooks.Add(Events::JovScene::SceneLoadStarted, {this, &TimeManager::OnSceneLoadStarted});
    _hooks.Add(Events::JovScene::SceneLoadCompleted, {this, &TimeManager::OnSceneLoadCompleted});
}

void TimeManager::RemoveEvents() {
    _hooks.RemoveAll();
}

// The physics step is game time, so the calendar stands still while paused; a day length of 0 or less
// stops it.
void TimeManager::OnPhysicsStep() {
    if (currentJovSceneType != JovSceneType::GameScene || !contentTimeData) return;
    const float dayLength = contentTimeData->DayLengthInMinutes;
    if (!(dayLength > 0)) return;
    AddHours(OneDayInMinutes / dayLength * static_cast<float>(engine::Time::fixedStep()) / 3600.0f);
}

void TimeManager::AddHours(float hours, bool) {
    if (!profileTime || !profileTime->jovTimeData) return;
    auto& date = *profileTime->jovTimeData;
    const auto milliseconds = std::chrono::milliseconds(std::llround(static_cast<double>(hours) * 3'600'000.0));
    date.SetDateTime(date.ToDateTime() + milliseconds);
}

void TimeManager::AutoSave() { Events::Time::AutoSaveTime.Call(); }

void TimeManager::OnSceneLoadCompleted(JovSceneType type) {
    currentJovSceneType = type;
    if (type != JovSceneType::GameScene) return;
    AutoSave();
    // One routine ticks per drive: a game scene loaded over a game scene replaces the running one.
    StopRoutine(autoSaveRoutine);
    const float period = contentGamePlay ? contentGamePlay->AutoSaveTimeSec : 0.0f;
    // Without a positive period there is no periodic tick (it would save once a frame); arrival and leaving
    // still tick.
    autoSaveRoutine = period > 0 ? StartRoutine(AutoSaveRoutine(period)) : engine::RoutineHandle();
}

void TimeManager::OnSceneLoadStarted(JovSceneType type, engine::LoadHandle<engine::SceneInstance>) {
    if (type == JovSceneType::MenuScene && currentJovSceneType == JovSceneType::GameScene) {
        StopRoutine(autoSaveRoutine);
        AutoSave();
    }
    currentJovSceneType = JovSceneType::None;
}

// Real seconds, so the tick goes on while the game is paused.
engine::Routine TimeManager::AutoSaveRoutine(float periodSeconds) {
    while (currentJovSceneType == JovSceneType::GameScene) {
        co_await engine::Wait::RealSeconds(periodSeconds);
        AutoSave();
    }
}

}  // namespace Jov
