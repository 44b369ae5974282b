#include <string>

#include "content/Content.h"
#include "content/play/Player.h"
#include "core/events/groups/PlayFab.h"
#include "core/managers/GameManager.h"
#include "core/splash/SplashManager.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "liveops/IAPManager.h"
#include "platform/store/StorePurchasing.h"
#include "models/profile/ProfileState.h"
#include "support/EngineTest.h"
#include "ui/framework/UIManagerInitialize.h"
#include "ui/menu/CreateProfilePanel.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using content::play::Player;

// The start-up scene without a backend service: with nothing stored the backend client asks for a login at
// once, and the tests report the later profile states themselves.
class StartupScreensTest : public testing_support::EngineTest {
protected:
    StartupScreensTest() {
        content::RegisterAll();
        engine::Scenes::Load(content::kStartupScene);
        Step();
        game = Jov::GameManager::Instance.get();
    }

    bool SplashEnded() const { return Jov::SplashManager::Instance && Jov::SplashManager::Instance->IsInitialized(); }

    Jov::GameManager* game = nullptr;
};

TEST_F(StartupScreensTest, WithoutAStoredLoginThePrivacyNoticeFollowsTheSplash) {
    ASSERT_NE(game, nullptr);
    Step();
    EXPECT_EQ(Player::ShownScreen(), "Splash");
    // Past the splash's fade-out, once the next screen has begun to come in.
    ASSERT_TRUE(StepUntil([] { return Player::ShownScreen() != "Splash" && !Player::ShownScreen().empty(); }, 1200));
    EXPECT_EQ(Player::ShownScreen(), "PrivacyPolicy");
    EXPECT_TRUE(SplashEnded());
    EXPECT_GE(engine::Time::gameTime(), Jov::UIManagerInitialize::kPrivacyDelaySeconds);
}

TEST_F(StartupScreensTest, ALaterProfileStateIsShownOnceTheStoreAnswers) {
    ASSERT_TRUE(StepUntil([&] { return SplashEnded(); }, 1200));
    runtime().System<platform::store::StorePurchasing>().SetInitializeOutcome(platform::store::InitializeOutcome::Succeed());
    game->iapManager->Init();
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::Login);
    // Within the one switch the report asks for: the splash fades out, then the login fades in.
    EXPECT_TRUE(StepUntil([] { return Player::ShownScreen() == "Login"; },
                          static_cast<int>(2 * Jov::UIManagerInitialize::kFadeSeconds / kFrame) + 5));
}

// A device without a store holds profile creation only for the store's time-out, as it holds the rest of the
// start-up, instead of keeping the player from the game for ever.
TEST_F(StartupScreensTest, AStoreThatNeverAnswersHoldsProfileCreationOnlyForItsTimeOut) {
    ASSERT_TRUE(StepUntil([&] { return SplashEnded(); }, 1200));
    const double reportedAt = engine::Time::realTime();
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::Create);
    ASSERT_TRUE(StepUntil([] { return Player::ShownScreen() == "CreateProfile"; },
                          static_cast<int>((game->storeInitializeTimeout + 1) / kFrame)));
    EXPECT_GE(engine::Time::realTime() - reportedAt, game->storeInitializeTimeout - kFrame);
    EXPECT_FALSE(game->iapManager->IsInitialized());
}

TEST(CreateProfileNameTest, TheOwnerNameIsShownTextOfTwoToFifteenCharacters) {
    using Problem = Jov::CreateProfilePanel::NameProblem;
    const struct {
        const char* name;
        Problem problem;
    } cases[] = {
        {"", Problem::Length},
        {"A", Problem::Length},
        {"Al", Problem::None},
        {" Al ", Problem::None},  // nothing is trimmed
        {"Fifteen-chars-1", Problem::None},
        {"Sixteen-chars-12", Problem::Length},
        {"\xC3\x87" "a\xC4\x9F" "r\xC4\xB1", Problem::None},  // five letters in eight bytes
        {"\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C"
         "\xC3\x9C\xC3\x9C",
         Problem::None},  // fifteen letters in thirty bytes
        {"\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C\xC3\x9C"
         "\xC3\x9C\xC3\x9C\xC3\x9C",
         Problem::Length},
        {"Al\xE9x", Problem::NotText},                  // Latin-1
        {"Al\xC3", Problem::NotText},                   // cut inside a character
        {"\xC0\xC1" "Al", Problem::NotText},            // an overlong form
        {"Al\xED\xA0\x80", Problem::NotText},           // a surrogate
        {"Al\tex", Problem::ControlCharacter},
        {"Alex\x7F", Problem::ControlCharacter},
        {"Al\xC2\x9B" "ex", Problem::ControlCharacter},  // a C1 control
        {"  ", Problem::NothingVisible},
        {"\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B", Problem::NothingVisible},          // zero-width spaces
        {"\xE2\x80\xAE\xE2\x80\xAE", Problem::NothingVisible},                      // right-to-left overrides
        {"\xE2\x81\xA6\xE2\x80\x8F\xE2\x81\xA9\xEF\xBB\xBF", Problem::NothingVisible},  // isolates, mark, BOM
        {"\xE3\x85\xA4\xE3\x85\xA4", Problem::NothingVisible},                      // Hangul fillers
        {"\xE2\x80\x8B" "Al", Problem::None},
    };
    for (const auto& c : cases) EXPECT_EQ(Jov::CreateProfilePanel::CheckName(c.name), c.problem) << c.name;
}

}  // namespace
