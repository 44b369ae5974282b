#include "platform/camerarig/BlendListCamera.h"
#include "platform/camerarig/RigFixture.h"

namespace platform::camerarig {
namespace {

using rig_testing::ExpectNear;

// A cinematic tour of two shots, shown through the list; its children outrank it, but only as its children.
class BlendListCameraTest : public rig_testing::RigFixture {
protected:
    static constexpr double kQuarter = 0.25;  // frames of a quarter second add up exactly

    BlendListCameraTest() {
        // Built switched off and then switched on, as a rig copy is, so the tour starts with its instructions.
        engine::GameObject* object = NewObject("Tour");
        object->SetActive(false);
        list = object->Add<BlendListCamera>();
        list->priority = 10;
        opening = StillCamera("Opening", 50, {0, 0, 0}, 60, object);
        closing = StillCamera("Closing", 50, {10, 0, 0}, 60, object);
        list->instructions = {{opening, 200, {BlendStyle::Cut, 0}}, {closing, 4, {BlendStyle::Linear, 1}}};
        StillCamera("Elsewhere", 5, {0, 99, 0}, 60);
        object->SetActive(true);
        StepQuarters(1);
    }

    void StepQuarters(int count) { runtime().StepFrames(count, kQuarter); }

    BlendListCamera* list = nullptr;
    VirtualCamera* opening = nullptr;
    VirtualCamera* closing = nullptr;
};

TEST_F(BlendListCameraTest, TheListIsOneCameraThatMovesOnOnceTheHoldHasPassed) {
    EXPECT_EQ(brain->ActiveVirtualCamera(), list) << "its children are never live on their own";
    EXPECT_EQ(list->Children(), (std::vector<VirtualCameraBase*>{opening, closing}));
    StepQuarters(798);  // 199.75 s
    EXPECT_EQ(list->LiveChild(), opening);
    ExpectNear(Shown(), {0, 0, 0});

    StepQuarters(1);  // 200 s: the closing shot blends in over 1 s
    EXPECT_EQ(list->LiveChild(), closing);
    EXPECT_TRUE(list->IsBlending());
    StepQuarters(2);
    ExpectNear(Shown(), {5, 0, 0});
    StepQuarters(2);
    ExpectNear(Shown(), {10, 0, 0});

    StepQuarters(16);  // past the last hold: a list that does not loop stays on its last shot
    EXPECT_EQ(list->LiveChild(), closing);
    list->loop = true;
    StepQuarters(1);
    EXPECT_EQ(list->LiveChild(), opening);
}

TEST_F(BlendListCameraTest, AHoldRewrittenWhileItsChildIsLiveCountsFromWhenItBecameLive) {
    StepQuarters(7);  // 2 s into the opening shot
    list->LiveInstruction()->hold = 4;
    StepQuarters(7);  // 3.75 s
    EXPECT_EQ(list->LiveChild(), opening);
    StepQuarters(1);  // 4 s
    EXPECT_EQ(list->LiveChild(), closing);
}

}  // namespace
}  // namespace platform::camerarig
