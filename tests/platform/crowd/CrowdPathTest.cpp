#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/BuiltIn.h"
#include "platform/crowd/CrowdPath.h"
#include "platform/crowd/IPathWalker.h"
#include "support/EngineTest.h"

namespace crowd_test {
namespace {

using platform::crowd::CrowdPath;

// Notes each start call it gets, as text.
class RecordingWalker : public engine::Component, public platform::crowd::IPathWalker {
public:
    std::vector<std::string> calls;

    void MyStart(int w, int i, const std::string& anim, bool loop, bool forward, float walkSpeed,
                 float runSpeed) override {
        calls.push_back("MyStart " + std::to_string(w) + " " + std::to_string(i) + " " + anim + " " +
                        std::to_string(loop) + " " + std::to_string(forward) + " " + std::to_string(walkSpeed) + " " +
                        std::to_string(runSpeed));
    }
    void InitializeAnimation(bool overrideFlag, float walkMultiplier, float runMultiplier) override {
        calls.push_back("InitializeAnimation " + std::to_string(overrideFlag) + " " + std::to_string(walkMultiplier) +
                        " " + std::to_string(runMultiplier));
    }

    ENGINE_COPYABLE(engine::Component, calls);
};

class CrowdPathTest : public testing_support::EngineTest {
protected:
    CrowdPathTest() {
        engine::BuiltIn::RegisterTemplate("CrowdTest/Walker", [] {
            engine::GameObject* walker = engine::GameObject::Create("Walker");
            walker->Add<RecordingWalker>();
            return walker;
        });
        engine::GameObject* object = NewObject("Path");
        object->transform().setPosition({100, 0, 0});
        path = object->Add<CrowdPath>();
        path->lanes.push_back({{{0, 0, 0}, {0, 0, 10}, {0, 0, 20}, {0, 0, 30}}, 1, true});
        path->walkerTemplates = {engine::BuiltIn::Load("CrowdTest/Walker")};
        path->loop = false;
        path->walkSpeed = 1.5f;
        path->runSpeed = 4;
        path->overrideAnimationMultiplier = true;
        path->walkAnimationMultiplier = 0.8f;
        path->runAnimationMultiplier = 1.2f;
    }
    static RecordingWalker& WalkerOf(engine::GameObject& object) { return *object.Get<RecordingWalker>(); }

    CrowdPath* path = nullptr;
};

TEST_F(CrowdPathTest, SceneStartPlacesTheContentWalkerAtTheLaneStartAndStartsItOnce) {
    Step();
    ASSERT_EQ(CrowdPath::Test::SpawnCount(*path, 0), 1);
    ASSERT_EQ(path->gameObject().ChildCount(), 1u);
    engine::GameObject& walker = *path->gameObject().Child(0);
    EXPECT_EQ(walker.transform().position(), path->StartPoint(0));
    EXPECT_EQ(path->StartPoint(0), (engine::Vector3{100, 0, 0}));
    EXPECT_EQ(WalkerOf(walker).calls, (std::vector<std::string>{"MyStart 0 0 walk 0 1 1.500000 4.000000",
                                                               "InitializeAnimation 1 0.800000 1.200000"}));
}

TEST_F(CrowdPathTest, SpawnWalkerStartsAtTheEndItWalksFrom) {
    path->lanes[0].walkers = 0;
    struct Case {
        bool forward;
        engine::Vector3 at;
        const char* start;
    };
    const Case cases[] = {
        {true, {100, 0, 0}, "MyStart 0 0 walk 0 1 2.000000 5.000000"},
        {false, {100, 0, 30}, "MyStart 0 3 walk 0 0 2.000000 5.000000"},
    };
    for (const Case& c : cases) {
        engine::GameObject* walker = path->SpawnWalker(0, c.forward, 2, 5);
        ASSERT_NE(walker, nullptr);
        EXPECT_EQ(walker->transform().position(), c.at);
        EXPECT_EQ(WalkerOf(*walker).calls.at(0), c.start);
    }
    EXPECT_EQ(CrowdPath::Test::SpawnCount(*path, 0), 2);
    EXPECT_EQ(path->SpawnWalker(3, true, 1, 1), nullptr) << "no such lane";
}

}  // namespace
}  // namespace crowd_test
