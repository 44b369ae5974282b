/*
 * Shared ground for the camera rig tests: a main camera driven by a brain, a maker of motionless
 * virtual cameras and a vector comparison. Tests add cameras, step the runtime and read the main
 * camera's position, which is as fresh as the last frame that ran.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "platform/camerarig/CameraBrain.h"
#include "platform/camerarig/VirtualCamera.h"
#include "support/EngineTest.h"

namespace rig_testing {

// Compares each axis on its own, so a failure names the axis and prints both whole vectors.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << actual << " vs " << expected;
    EXPECT_NEAR(actual.z, expected.z, tolerance) << actual << " vs " << expected;
}

// A main camera with the rig's brain on it, and virtual cameras that stand where their own objects stand.
class RigFixture : public testing_support::EngineTest {
protected:
    RigFixture() {
        mainObject = NewObject("MainCamera");
        mainCamera = mainObject->Add<engine::Camera>();
        brain = mainObject->Add<platform::camerarig::CameraBrain>();
    }

    // The position is in world space even under a parent. With no body behaviour the camera keeps
    // its object's pose, so moving the object moves the shot.
    platform::camerarig::VirtualCamera* StillCamera(const std::string& name, int priority, engine::Vector3 position,
                                                    float fieldOfView, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->transform().setPosition(position);
        auto* camera = object->Add<platform::camerarig::VirtualCamera>();
        camera->body = platform::camerarig::CameraBody::None;
        camera->priority = priority;
        camera->lens.fieldOfView = fieldOfView;
        return camera;
    }

    engine::Vector3 Shown() const { return mainObject->transform().position(); }

    engine::GameObject* mainObject = nullptr;
    engine::Camera* mainCamera = nullptr;
    platform::camerarig::CameraBrain* brain = nullptr;
};

}  // namespace rig_testing
