#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/LogCapture.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/Scenes.h"
#include "engine/World.h"

namespace testing_support {

// Boots a runtime on the simulated clock for each test, captures the log, and steps frames of 1/60 s.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kDefaultFrameLimit = 600;

    EngineTest();
    ~EngineTest() override;

    engine::Runtime& runtime() { return *runtime_; }
    engine::LogCapture& log() { return *log_; }

    void Step(int frames = 1) { runtime_->StepFrames(frames, kFrame); }
    void StepSeconds(double seconds) { runtime_->StepSeconds(seconds, kFrame); }
    // The device's back key held for one frame, then the frame after its release.
    void PressBackKey();
    // Steps until the condition holds; fails the test (and returns false) at the frame limit, so a broken
    // road stops instead of hanging.
    bool StepUntil(const std::function<bool()>& condition, int maxFrames = kDefaultFrameLimit);

    // Registers a scene under `name` and loads it; its objects are live after the next frame's end.
    engine::Scene* LoadScene(const std::string& name, engine::Scenes::Builder builder);
    // A new root object in the active scene.
    engine::GameObject* NewObject(const std::string& name = "Object");

    // Restarts the runtime on the same data folder, as a restart of the game would.
    void RestartRuntime();
    void UseDataFolder(std::filesystem::path folder);

private:
    std::unique_ptr<engine::LogCapture> log_;
    std::unique_ptr<engine::Runtime> runtime_;
    std::filesystem::path dataFolder_;
};

}  // namespace testing_support
