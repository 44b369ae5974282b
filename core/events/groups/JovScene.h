/*
 * Announces the progress of scene loads and unloads. Each Started event passes a SceneLoadHandle,
 * while the Completed events pass at most the scene type or the grid cell. A listener that needs
 * the handle at completion must therefore keep it from the start event.
 */
#pragma once

#include "core/events/EventGroup.h"

// JovScene: scene, world-cell and showroom loading.
// 16 events in order, each with its argument types.
#define JOV_EVENTS_JOVSCENE(EVENT) \
    EVENT(SceneLoadStarted, Args::JovSceneType, Args::SceneLoadHandle) \
    EVENT(SceneUnloadStarted, Args::JovSceneType, Args::SceneLoadHandle) \
    EVENT(SceneLoadCompleted, Args::JovSceneType) \
    EVENT(SceneUnloadCompleted, Args::JovSceneType) \
    EVENT(SceneGridLoadStarted, Args::Vector2Int, Args::SceneLoadHandle) \
    EVENT(SceneGridLoadAsyncOperationCompleted, Args::SceneLoadHandle) \
    EVENT(SceneGridUnloadStarted, Args::Vector2Int, Args::SceneLoadHandle) \
    EVENT(SceneShowroomLoadStarted, Args::SceneLoadHandle) \
    EVENT(SceneShowroomUnloadStarted, Args::SceneLoadHandle) \
    EVENT(SceneGridLoadCompleted, Args::Vector2Int) \
    EVENT(SceneGridUnloadCompleted, Args::Vector2Int) \
    EVENT(SceneShowroomLoadCompleted) \
    EVENT(SceneShowroomUnloadCompleted) \
    EVENT(SceneTutorialLoadStarted, Args::SceneLoadHandle) \
    EVENT(SceneTutorialLoadCompleted) \
    EVENT(SceneGridCurrentActivated)

namespace Jov::Events::JovScene {
// SceneGridLoadAsyncOperationCompleted passes a handle but no cell, so the cell has to be matched
// through the handle that SceneGridLoadStarted gave.
JOV_EVENTS_JOVSCENE(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::JovScene
