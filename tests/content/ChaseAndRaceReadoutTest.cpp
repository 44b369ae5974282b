/*
 * Tests the race and police chase screens together with the readout that turns them into lines of
 * text. The fixture builds the screens on a bare canvas; the tests then set panels, labels and
 * counters by hand, with no race or chase running, and ask which lines the readout gives. A line
 * is expected once when something changes and not again while it stays the same.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/play/EncounterReadout.h"
#include "content/scenes/GameSceneChaseAndRaceScreens.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace chase_and_race_readout_test {

// The game scene's canvas with the race's and the chase's screens as the scene builds them, and the runner's
// readout of what the player meets.
class ChaseAndRaceReadoutTest : public testing_support::EngineTest {
protected:
    // The assets are registered before the screens that may use them are built, and the readout
    // comes last, when the interface it reads is complete.
    ChaseAndRaceReadoutTest() {
        content::RegisterChaseAndRaceAssets();
        engine::GameObject* canvas = NewObject("GamePlayCanvas");
        ui = canvas->Add<Jov::UIManagerGamePlay>();
        content::BuildSprintRaceScreens(*ui, canvas);
        content::BuildPoliceChaseScreens(*ui, canvas, NewObject("PoliceStation"));
        readout = NewObject("Readout")->Add<content::play::EncounterReadout>();
        Step();
    }

    // The frame gives the readout a chance to see what the test has just changed. Taking the lines
    // also removes them, so a second call returns only what is new.
    std::vector<std::string> Lines() {
        Step();
        return readout->TakeLines();
    }

    Jov::UIManagerGamePlay* ui = nullptr;
    content::play::EncounterReadout* readout = nullptr;
};

TEST_F(ChaseAndRaceReadoutTest, TheScreensAreBuiltHiddenWithTheirButtonsAndTheRacersColours) {
    for (const auto* screen : {&ui->speedCapturedParent, &ui->tooSlowParent, &ui->policeChaseParent,
                               &ui->policeCaughtParent, &ui->policeEscapedParent, &ui->caughtFade})
        EXPECT_FALSE((*screen)->gameObject().activeSelf()) << (*screen)->gameObject().name();
    EXPECT_TRUE(ui->caughtContinueButton && ui->escapedContinueButton);
    EXPECT_EQ(ui->randomColorList.size(), static_cast<std::size_t>(Jov::UIManagerGamePlay::kRacerColourCount));
    // Names and times are matched by position on the finish board, so both lists need the same
    // length.
    EXPECT_EQ(ui->racerPlayerNameTextsFinish.size(), ui->racerTimesTextsFinish.size());
    EXPECT_EQ(ui->hitCitizenAudiosMale.size(), 2u);
    EXPECT_TRUE(ui->hitCitizenAudiosMale[0]);
}

TEST_F(ChaseAndRaceReadoutTest, TheRunnerTellsTheTooSlowNoticeTheChasesStarsAndItsEndAndTheStandingsOnce) {
    ui->tooSlowParent->gameObject().SetActive(true);
    ui->tooSlowCapturedSpeedLabel->setText("41 KMH");
    ui->tooSlowRequiredSpeedLabel->setText("60 KMH");
    EXPECT_EQ(Lines(), std::vector<std::string>{"Speed camera: too slow, 41 KMH of 60 KMH"});
    EXPECT_TRUE(Lines().empty()) << "told once while it is up";

    ui->PoliceChaseStarted();
    // A level of 75 reads as two stars, while both bars are still at zero.
    ui->policeLevel = 75;
    EXPECT_EQ(Lines(), std::vector<std::string>{"Police chase: 2 stars, catch bar 0%, escape bar 0%"});
    ui->policeCarNearCount = 1;
    EXPECT_TRUE(Lines().empty()) << "the bars alone are told with the next change of stars";
    // The chase values are reset before the caught screen opens, and the reset itself must not
    // produce a line.
    ui->ResetPoliceValues();
    ui->policeCaughtParent->gameObject().SetActive(true);
    ui->totalLostCashText->setText("251");
    EXPECT_TRUE(Lines().empty()) << "the bounty is told as its sum comes into view";
    ui->policeCaughtInfoParent->gameObject().SetActive(true);
    ui->policeCaughtInfoParent->setOpacity(1);
    EXPECT_EQ(Lines(), std::vector<std::string>{"Police chase: busted, bounty 251"});
    EXPECT_TRUE(Lines().empty()) << "told once while it is up";

    ui->ClearFinishTexts();
    // The two lists run in parallel: the time at an index belongs to the name at that index.
    ui->finishList = {"Mara", "Rex"};
    ui->finishListTimes = {70.5f, 75.25f};
    ui->UpdateFinishNameTexts();
    ui->raceFinished = true;
    // Times are written as minutes, seconds and hundredths: 70.5 seconds is 1 minute, 10 seconds
    // and 50 hundredths, so 01:10:50, and 75.25 becomes 01:15:25.
    EXPECT_EQ(Lines(), std::vector<std::string>{"Race standings: 1. Mara 01:10:50, 2. Rex 01:15:25"});
    EXPECT_TRUE(Lines().empty());
}

}  // namespace chase_and_race_readout_test
