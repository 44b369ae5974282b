/*
 * Runs the splash gate, the splash animation, the connection screen and the highlight effect
 * through simulated frames and checks what they raise on the event bus. The fixture puts a signal
 * counter and the SplashManager on one root object, and a test adds the ConnectionManager when it
 * wants reachability reported. Tests set the reachability, step the runtime so the monitor can
 * report it, then read the counters and the gate's state. The animation test steps in
 * physics-sized frames, because its expectations depend on exact step counts.
 */
#include <vector>

#include "core/events/groups/Connection.h"
#include "core/events/groups/Splash.h"
#include "core/splash/CheckInternetPanel.h"
#include "core/splash/ConnectionStatus.h"
#include "core/splash/ConnectionManager.h"
#include "core/splash/SplashAnimation.h"
#include "core/splash/SplashManager.h"
#include "core/splash/SplashShinyEffect.h"
#include "engine/App.h"
#include "engine/audio/AudioSource.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "platform/uieffects/UIShiny.h"
#include "support/EngineTest.h"
#include "ui/framework/UIManagerErrorInfo.h"

namespace {

using Reachability = engine::App::NetworkReachability;

// Counts the splash signals for the life of a test.
class SplashSignals : public engine::Component {
public:
    int starts = 0;
    int completions = 0;
    // The bus events outlive this component, so each subscription has to be taken back in
    // OnDisabled with the same object and method pair; otherwise a later raise would call a
    // destroyed receiver.
    void OnEnabled() override {
        Jov::Events::Splash::StartSplashAnimation += {this, &SplashSignals::OnStart};
        Jov::Events::Splash::SplashAnimationCompleted += {this, &SplashSignals::OnCompleted};
    }
    void OnDisabled() override {
        Jov::Events::Splash::StartSplashAnimation -= {this, &SplashSignals::OnStart};
        Jov::Events::Splash::SplashAnimationCompleted -= {this, &SplashSignals::OnCompleted};
    }

private:
    void OnStart() { ++starts; }
    void OnCompleted() { ++completions; }
};

// Every result the connection screen's retry reports.
class RetryReports : public engine::Component {
public:
    // Kept in arrival order, so a test can check the sequence of results and that none came twice.
    std::vector<Jov::ConnectionStatus> reports;
    void OnEnabled() override {
        Jov::Events::Connection::OnFakeConnectionCheckCompleted += {this, &RetryReports::OnReport};
    }
    void OnDisabled() override {
        Jov::Events::Connection::OnFakeConnectionCheckCompleted -= {this, &RetryReports::OnReport};
    }

private:
    void OnReport(Jov::ConnectionStatus status) { reports.push_back(status); }
};

class SplashTest : public testing_support::EngineTest {
protected:
    // The declaration order matters: root has to exist before the next two initialisers add
    // components to it.
    engine::GameObject* root = NewObject("GameManager");
    SplashSignals* signals = root->Add<SplashSignals>();
    Jov::SplashManager* gate = root->Add<Jov::SplashManager>();

    // Left out of the common set-up so that each test decides when the first connection report can
    // arrive.
    void AddMonitor() { root->Add<Jov::ConnectionManager>(); }
};

TEST_F(SplashTest, OneStartSignalWhetherTheFirstReportComesBeforeOrAfterInit) {
    // The gate needs both its Init and a connection report. In the first pass Init runs before the
    // monitor exists; in the second the report has already gone out when Init is called, so the
    // start signal can't depend on Init coming first.
    for (bool initFirst : {true, false}) {
        // The fixture's pointers belong to the runtime being replaced, so all three are set again
        // before they are used.
        RestartRuntime();
        root = NewObject("GameManager");
        signals = root->Add<SplashSignals>();
        gate = root->Add<Jov::SplashManager>();
        if (initFirst) gate->Init();
        AddMonitor();
        Step(2);  // the monitor reports when it starts
        if (!initFirst) gate->Init();
        EXPECT_EQ(signals->starts, 1) << "init first: " << initFirst;
    }
}

TEST_F(SplashTest, NetworkLostAndRegainedDoesNotStartTheSplashAgain) {
    AddMonitor();
    gate->Init();
    Step(2);
    // The gate isn't told of the change directly; the steps that follow give the monitor frames in
    // which to notice and report it.
    engine::App::Test::SetReachability(Reachability::NotReachable);
    Step(2);
    EXPECT_FALSE(gate->isInternetAvailable);
    engine::App::Test::SetReachability(Reachability::ViaCarrierDataNetwork);
    Step(2);
    EXPECT_TRUE(gate->isInternetAvailable);
    // The network has been reported available twice by now, and the count still holds only the
    // first start.
    EXPECT_EQ(signals->starts, 1);
}

TEST_F(SplashTest, FlipBookTimingAndTheClosingSequence) {
    gate->Init();
    engine::GameObject* screen = NewObject("Splash");
    auto* animation = screen->Add<Jov::SplashAnimation>();
    auto* sound = screen->Add<engine::AudioSource>();
    engine::AudioClip clip("splash", 2.0f);
    sound->setClip(&clip);
    animation->_splashAudioSource = sound;
    animation->VideoPanel = engine::GameObject::Create("Video", screen)->Add<engine::Image>();
    animation->LogoPanel = engine::GameObject::Create("Logo", screen)->Add<engine::Image>();
    // The animation keeps raw pointers while this vector owns the sprites, so it has to outlive
    // the stepping. Growing the vector moves the unique_ptrs but not the sprites, which keeps the
    // pointers taken so far valid.
    std::vector<std::unique_ptr<engine::Sprite>> frames;
    // 80 frames leave some to spare after frame 65, so the closing sequence is not caused by
    // running out of sprites.
    for (int f = 0; f < 80; ++f) {
        frames.push_back(std::make_unique<engine::Sprite>("frame" + std::to_string(f), nullptr, engine::Rect{}));
        animation->_imgSetVideo.push_back(frames.back().get());
    }

    // One physics step per frame.
    auto stepPhysics = [&](int steps) {
        for (int s = 0; s < steps; ++s) runtime().Step(0.02);
    };
    stepPhysics(1);
    EXPECT_EQ(animation->i, 0);
    stepPhysics(1);
    // i is the index of the next frame, one ahead of the picture on screen: it is 1 while frame0
    // shows.
    EXPECT_EQ(animation->i, 1);  // frame 0 shows on the 2nd physics step
    EXPECT_EQ(animation->VideoPanel->sprite()->name(), "frame0");
    EXPECT_FALSE(sound->playing());
    stepPhysics(2);
    EXPECT_EQ(animation->i, 2);
    EXPECT_TRUE(sound->playing());  // the sound starts with frame 1

    // Four frames per ten steps: frame 65 is the 66th frame shown.
    while (animation->i <= 65) stepPhysics(1);
    // The loop ends when i first reaches 66, just after frame 65 was shown. The closing has begun
    // by then, but its waits are still to run.
    EXPECT_TRUE(animation->once);
    EXPECT_TRUE(animation->LogoPanel->gameObject().activeSelf());
    EXPECT_EQ(signals->completions, 0);
    const double closingStarted = engine::Time::gameTime();
    // 200 steps are 4 s of game time, well past the 1.02 s expected, so a sequence that never
    // completes fails the test instead of hanging it. The tolerance below is just over one 0.02 s
    // frame.
    for (int s = 0; s < 200 && signals->completions == 0; ++s) stepPhysics(1);
    EXPECT_EQ(signals->completions, 1);
    // 1 s of game time and 0.02 s of real time, each wait resuming in the first frame past its end.
    EXPECT_NEAR(engine::Time::gameTime() - closingStarted, 1.02, 0.021);
    EXPECT_TRUE(gate->IsInitialized());
}

TEST_F(SplashTest, SkippingEndsTheGateAtOnce) {
    auto* animation = NewObject("Splash")->Add<Jov::SplashAnimation>();
    // Neither the gate's Init nor a single step comes before the check, so the skip has to reach
    // the gate within this call.
    animation->SkipAnimation();
    EXPECT_TRUE(gate->IsInitialized());
}

TEST_F(SplashTest, NoNetworkShowsTheConnectionScreenAndRetryWorksOnceTheNetworkIsBack) {
    // Set before the monitor is added, so its first report already says there is no network.
    engine::App::Test::SetReachability(Reachability::NotReachable);
    engine::GameObject* errorUi = NewObject("ErrorUI");
    auto* errors = errorUi->Add<Jov::UIManagerErrorInfo>();
    engine::GameObject* screen = engine::GameObject::Create("ConnectionFailed", errorUi);
    screen->SetActive(false);  // wired before it first shows, as its scene would be
    // The error manager sits on the parent object, so hiding the screen doesn't disable the
    // component that has to show it.
    errors->connectionFailedPanel = screen;
    auto* retry = screen->Add<Jov::CheckInternetPanel>();
    auto* button = engine::GameObject::Create("Retry", screen)->Add<engine::Button>();
    auto* spinner = engine::GameObject::Create("Spinner", screen)->Add<engine::Image>();
    retry->retryButton = button;
    retry->circleImage = spinner;
    // Placed on root rather than on the screen, so it goes on listening when the screen is hidden.
    auto* heard = root->Add<RetryReports>();
    using Jov::ConnectionStatus;
    AddMonitor();
    gate->Init();
    Step(2);
    EXPECT_TRUE(screen->activeSelf());
    EXPECT_EQ(signals->starts, 0);

    // A retry without network spins for five seconds, reports NotReachable and shows the button again.
    button->Click();
    EXPECT_FALSE(button->gameObject().activeSelf());
    // 4.9 s stops just short of the five-second check and the next 0.2 s carries it to 5.1 s, so
    // the two expectations bracket the moment of the report.
    StepSeconds(4.9);
    EXPECT_TRUE(heard->reports.empty());
    StepSeconds(0.2);
    EXPECT_EQ(heard->reports, std::vector<ConnectionStatus>{ConnectionStatus::NotReachable});
    EXPECT_TRUE(button->gameObject().activeSelf());
    EXPECT_EQ(signals->starts, 0);

    // Back online: a retry reports Reachable and the splash starts, once.
    engine::App::Test::SetReachability(Reachability::ViaLocalAreaNetwork);
    button->Click();
    StepSeconds(5.1);
    EXPECT_EQ(heard->reports, (std::vector<ConnectionStatus>{ConnectionStatus::NotReachable, ConnectionStatus::Reachable}));
    // The monitor and the retry both report the network back within these 5.1 s, yet the start is
    // raised once.
    EXPECT_EQ(signals->starts, 1);
    EXPECT_FALSE(screen->activeSelf());  // the monitor's report hid the screen as well
}

TEST_F(SplashTest, TheHighlightShinesAtStartOnceASecondLaterAndThenEveryRestartTime) {
    engine::GameObject* screen = NewObject("Splash");
    engine::GameObject* highlight = engine::GameObject::Create("Highlight", screen);
    auto* shine = highlight->Add<platform::uieffects::UIShiny>();
    auto* effect = screen->Add<Jov::SplashShinyEffect>();
    effect->highlightImage = highlight->Add<engine::Image>();
    // Set before the first frame. The loop's shines then fall at 3 s and 6 s, and the single shine
    // at 1 s doesn't shift them; the checks below are made at about 1.1, 3.1 and 6.1 s.
    effect->restartTime = 3;

    Step(2);
    EXPECT_EQ(shine->Plays(), 1);
    EXPECT_TRUE(shine->isPlaying());
    StepSeconds(1.1);
    EXPECT_EQ(shine->Plays(), 2) << "the single shine 1 s after the start";
    StepSeconds(2.0);
    EXPECT_EQ(shine->Plays(), 3) << "the loop's next shine at 3 s";
    StepSeconds(3.0);
    EXPECT_EQ(shine->Plays(), 4);
}

}  // namespace
