#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/Runtime.h"
#include "engine/ui/EventSystem.h"

namespace {

using engine::EventSystem;

// The event system collects its touch targets again only when the UI changed: the idle menu, the truck standing
// in the game scene and a steady drive cost no collection at all, while a screen coming up costs one.
class TargetRebuildRoadTest : public app_testing::GameRun {
protected:
    // Plays the script, noting after every frame how much the player had printed and whether the targets were
    // collected again in it.
    bool PlayNoting(const char* scriptText) {
        EventSystem::Current();  // made here rather than inside a frame's hooks
        runtime().AddStageHook(engine::FrameStage::Render, [this] {
            const long long now = EventSystem::Test::TargetRebuilds();
            frames_.push_back({static_cast<std::size_t>(seen.tellp()), now != last_});
            last_ = now;
        });
        last_ = EventSystem::Test::TargetRebuilds();
        return Run(scriptText);
    }

    // The frames that collected the targets while the script's action on that line (counted from 1) was played.
    int RebuildsDuring(int line) const {
        const std::string out = "\n" + seen.str();
        std::size_t from = 0;
        for (int i = 0; i < line && from != std::string::npos; ++i) from = out.find("\n> ", from + 1);
        if (from == std::string::npos) return -1;
        const std::size_t to = out.find("\n> ", from + 1);
        int rebuilds = 0;
        for (const Frame& f : frames_)
            if (f.printed + 1 > from && f.printed + 1 <= to && f.rebuilt) ++rebuilds;
        return rebuilds;
    }

private:
    struct Frame {
        std::size_t printed;
        bool rebuilt;
    };
    std::vector<Frame> frames_;
    long long last_ = 0;
};

TEST_F(TargetRebuildRoadTest, TheIdleMenuStandingAndASteadyDriveCollectNoTargetsAndAScreenShownDoes) {
    ASSERT_TRUE(Run(app_testing::kFirstRun)) << seen.str();
    Restart();
    // The menu's side buttons slide in a few seconds after it opens; the menu is idle once they are in.
    ASSERT_TRUE(PlayNoting("wait-scene Menu\n"             // 1
                           "wait-screen MainMenu\n"        // 2
                           "wait 6\n"                      // 3
                           "wait 3\n"                      // 4: the idle menu
                           "free-drive\n"                  // 5
                           "wait-scene Game\n"             // 6
                           "wait-screen GamePlay\n"        // 7
                           "wait 3\n"                      // 8
                           "wait 3\n"                      // 9: standing with the engine on
                           "gas\n"                         // 10
                           "wait 2\n"                      // 11: a diamond picked up on the way
                           "wait 2\n"                      // 12: driving, the speed camera ahead
                           "wait-screen SpeedCaptured\n"   // 13: the camera's screen comes up
                           "press ContinueSpeedCaptured\n"  // 14
                           "wait-screen GamePlay\n"        // 15
                           "wait 1\n"                      // 16
                           "wait 3\n"                      // 17: driving on
                           "release-gas\n"
                           "back-to-menu\n"))
        << player->failure() << "\n" << seen.str();
    EXPECT_EQ(RebuildsDuring(4), 0) << "the idle menu";
    EXPECT_EQ(RebuildsDuring(9), 0) << "standing in the game scene";
    EXPECT_EQ(RebuildsDuring(12), 0) << "driving";
    EXPECT_EQ(RebuildsDuring(17), 0) << "driving on";
    // The screen comes up on the frame the wait ends; the press reads the targets again before it hits (and the
    // player fails a press caught by anything but its button), and the frame after it notes that.
    EXPECT_GE(RebuildsDuring(13) + RebuildsDuring(14) + RebuildsDuring(15), 1) << "the speed camera's screen";
}

}  // namespace
