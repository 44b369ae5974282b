/*
 * Keeps one engine runtime for a test and steps it frame by frame, with a log capture around it.
 * The constructor starts the capture before the runtime, and the destructor ends them in reverse.
 * A new data folder takes effect by replacing the runtime.
 */
#include "support/EngineTest.h"

#include "engine/input/Input.h"

namespace testing_support {

EngineTest::EngineTest() {
    engine::Log::SetConsoleOutput(false);
    engine::Log::SetEnabled(true);
    log_ = std::make_unique<engine::LogCapture>();
    runtime_ = std::make_unique<engine::Runtime>();
}

EngineTest::~EngineTest() {
    runtime_.reset();
    log_.reset();
    engine::Log::SetEnabled(true);
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int maxFrames) {
    const bool held = runtime_->StepUntil(condition, maxFrames, kFrame);
    EXPECT_TRUE(held) << "condition not reached within " << maxFrames << " frames";
    return held;
}

engine::Scene* EngineTest::LoadScene(const std::string& name, engine::Scenes::Builder builder) {
    engine::Scenes::Register(name, std::move(builder));
    engine::Scenes::Load(name);
    Step();
    return engine::World::Current().FindScene(name);
}

engine::GameObject* EngineTest::NewObject(const std::string& name) { return engine::GameObject::Create(name); }

void EngineTest::UseDataFolder(std::filesystem::path folder) {
    dataFolder_ = std::move(folder);
    RestartRuntime();
}

void EngineTest::RestartRuntime() {
    // The old runtime is destroyed before the next is built, so the two never overlap.
    runtime_.reset();
    engine::Runtime::Options options;
    options.dataFolder = dataFolder_;
    runtime_ = std::make_unique<engine::Runtime>(std::move(options));
}

void EngineTest::PressBackKey() {
    engine::Input::Test::PressKey(engine::Key::Escape);
    // Without a step between press and release, no frame would run with the key down.
    Step();
    engine::Input::Test::ReleaseKey(engine::Key::Escape);
    Step();
}

}  // namespace testing_support
