/*
 * Drives the violation ticket, the penalty banner and the city welcome by raising gameplay events,
 * then reads back their texts, active flags, opacity and tweens. A ticket test first seeds the
 * fines and the stored violation count, because the ticket reads both while it handles the event.
 * Date, amount and offence text can be checked straight after the event, but localised text
 * arrives some frames later and has to be waited for. The banner and welcome tests share the base
 * fixture and need none of the ticket's seeding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/play/DriverPanelsReadout.h"
#include "content/support/DriverPanelsFixture.h"
#include "core/events/groups/GamePlay.h"
#include "core/events/groups/UIGamePlay.h"
#include "core/helpers/NumberFloatManager.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/RenderTexture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "models/content/ContentViolationData.h"
#include "models/content/Violation.h"
#include "models/content/ViolationPenalty.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileTime.h"
#include "models/profile/ViolationCount.h"
#include "models/values/JovTimeData.h"
#include "models/world/CityType.h"
#include "models/world/VillageType.h"
#include "truck/VehicleController.h"
#include "ui/menu/PenaltyPanel.h"
#include "ui/menu/ViolationPanel.h"
#include "ui/menu/WelcomeCityPanel.h"

namespace ticket_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Events = Jov::Events;
using Jov::ViolationPanel;

// {Order, currency, amount} in list order.
struct Fine {
    // Matched against the number of the offence, which is the stored count plus one. It is not the
    // entry's position in the list.
    int order;
    M::CurrencyCode code;
    std::uint32_t amount;
};

// The ticket over a player who owns the truck "Red Hauler" (localisation key truck_red) and selected it, with a
// game clock at 13:30 on 4 July 2026 and no violations counted yet.
class TicketTest : public driver_panels_testing::DriverPanelsFixture {
protected:
    TicketTest() {
        SpawnTruck()->gameObject().Get<Jov::VehicleController>()->speed = 92.5f;
        ticket = Find<ViolationPanel>();
        // The gameplay manager gets this same object, so a test that writes through counts changes
        // what the ticket reads without handing it over again.
        counts = std::make_shared<M::ViolationCount>();
        gameplay->violationCount = counts;
        timeManager->profileTime = std::make_shared<M::ProfileTime>();
        *timeManager->profileTime->jovTimeData = M::JovTimeData{13.5f, 4, 7, 2026};
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        // This id has to equal the ItemInstanceId of a truck in the inventory list, since that
        // match is how the ticket comes to a truck name.
        backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "inst_red";
        auto truck = std::make_shared<M::InventoryTruck>();
        truck->ItemInstanceId = "inst_red";
        truck->TruckName = "truck_red";
        backend->pfInventory.truckList = {truck};
    }

    // Keeps the entries in the order given, so a test can pass an unsorted list. An empty input
    // gives a violation with an empty penalty list, not a null one.
    static std::shared_ptr<M::Violation> Fines(const std::vector<Fine>& fines) {
        auto violation = std::make_shared<M::Violation>();
        for (const Fine& fine : fines)
            violation->violationPenaltyList->push_back(std::make_shared<M::ViolationPenalty>(
                fine.order, std::make_shared<M::JovCurrency>(M::JovCurrency{fine.code, fine.amount})));
        return violation;
    }
    // Replaces both offences' fines on each call. Leaving out the speed list empties it, so no
    // fines from an earlier call stay behind.
    void SetFines(const std::vector<Fine>& redLight, const std::vector<Fine>& speed = {}) {
        backend->pfContent.contentViolationData->redLightViolation = Fines(redLight);
        backend->pfContent.contentViolationData->highSpeedViolation = Fines(speed);
    }
    // Waits for the truck's localised name.
    void NameArrives(const engine::Ref<engine::Text>& vehicle) {
        // Stops at the first non-empty text, for at most 30 steps, so the text must still be empty
        // when the wait begins and callers compare the name themselves afterwards.
        EXPECT_TRUE(StepUntil([&] { return !vehicle->text().empty(); }, 30));
    }
    static bool Playing(const engine::Ref<engine::TweenAnimation>& animation) {
        return animation->tween().IsPlaying();
    }

    ViolationPanel* ticket = nullptr;
    std::shared_ptr<M::ViolationCount> counts;
};

// The offence being fined is one more than the stored count. A stored 1 makes it the second
// offence and picks Order 2, so 200; a stored 5 makes it the sixth, which has no entry, and the
// last entry's 300 applies.
TEST_F(TicketTest, TheFineIsTheEntryOfTheOffencesOrderElseTheLast) {
    struct Case {
        std::vector<Fine> fines;
        int storedCount;
        std::string amountDue;
    };
    const std::vector<Fine> three = {{1, M::CurrencyCode::CM, 100}, {2, M::CurrencyCode::CM, 200},
                                     {3, M::CurrencyCode::CM, 300}};
    // The fourth case lists Order 3 first. Picking by position would give 300 for a first offence,
    // while picking by Order gives 100. The last case has a single entry, which then serves every
    // offence number.
    const Case cases[] = {
        {three, 0, "-100"},
        {three, 1, "-200"},
        {three, 5, "-300"},
        {{{3, M::CurrencyCode::CM, 300}, {1, M::CurrencyCode::CM, 100}, {2, M::CurrencyCode::CM, 200}}, 0, "-100"},
        {{{1, M::CurrencyCode::CM, 40}}, 9, "-40"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedCount);
        SetFines(c.fines);
        counts->RedLightViolationCount = c.storedCount;
        // The ticket is not closed between cases, so each event has to overwrite the amount left
        // by the one before.
        Events::GamePlay::RedLightViolation.Call();
        EXPECT_EQ(ticket->amountDueRedLightText->text(), c.amountDue);
    }
}

TEST_F(TicketTest, ARedLightTicketShowsTheClockTheTruckAndTheFine) {
    // Order 2 is absent on purpose of the lookup: the stored count of 2 makes this the third
    // offence, which takes Order 3 and its 250, and the text says 3 times.
    SetFines({{1, M::CurrencyCode::CM, 100}, {3, M::CurrencyCode::CM, 250}});
    counts->RedLightViolationCount = 2;
    // The expected time is formatted from the clock's own hour with FloatText, so the test checks
    // which value is shown without fixing how 13.5 is spelled.
    const float hour = timeManager->profileTime->jovTimeData->Hour;
    Events::GamePlay::RedLightViolation.Call();

    EXPECT_TRUE(log().Contains("RedLightViolation"));
    EXPECT_TRUE(ticket->redLightViolationOBJ->activeSelf());
    EXPECT_FALSE(ticket->highSpeedViolationOBJ->activeSelf());
    EXPECT_EQ(ticket->violationInfoRedLightText->text(), "fined 250 due to running the red light for 3 times");
    EXPECT_EQ(ticket->amountDueRedLightText->text(), "-250");
    // Day, month and year stand in that order without leading zeros: 4 July 2026 becomes 4/7/2026.
    EXPECT_EQ(ticket->dueDateRedLightText->text(), "4/7/2026");
    EXPECT_EQ(ticket->dueDateTimeRedLightText->text(), Jov::NumberFloatManager::FloatText(hour));
    EXPECT_TRUE(Playing(ticket->redlightPanel));
    EXPECT_TRUE(Playing(ticket->policeRedLightAnimation));
    NameArrives(ticket->vehicleRedLightText);
    EXPECT_EQ(ticket->vehicleRedLightText->text(), "Red Hauler");
    // The ticket charges nothing and counts nothing.
    EXPECT_EQ(counts->RedLightViolationCount, 2);
}

TEST_F(TicketTest, ASpeedingTicketFillsOnlyTheSpeedSection) {
    // The two offences get different amounts so that a mix-up shows. A stored speeding count of 1
    // means the second offence, hence Order 2 and 7; reading the red light list would show 100.
    SetFines({{1, M::CurrencyCode::CM, 100}}, {{1, M::CurrencyCode::CM, 400}, {2, M::CurrencyCode::DM, 7}});
    counts->HighSpeedViolationCount = 1;
    engine::GameObject* police = NewObject("Police");
    // A speeding ticket is raised by the police car's event, which carries the car's transform,
    // and not by HighSpeedViolation, which the banner test uses.
    Events::GamePlay::PoliceCarViolation.Call(&police->transform());

    EXPECT_TRUE(ticket->highSpeedViolationOBJ->activeSelf());
    EXPECT_FALSE(ticket->redLightViolationOBJ->activeSelf());
    EXPECT_EQ(ticket->violationInfoSpeedText->text(), "fined 7 due to speeding for 2 times");
    EXPECT_EQ(ticket->amountDueSpeedText->text(), "-7");
    EXPECT_EQ(ticket->dueDateSpeedText->text(), "4/7/2026");
    // The speed comes from the truck's VehicleController, which the fixture set to 92.5.
    EXPECT_EQ(ticket->highSpeedText->text(), "92.5");
    EXPECT_TRUE(Playing(ticket->speedPanel));
    EXPECT_TRUE(Playing(ticket->policeSpeedAnimation));
    NameArrives(ticket->vehicleSpeedText);
    EXPECT_EQ(ticket->vehicleSpeedText->text(), "Red Hauler");
    // The red light section was never filled in this test, so any text here would have been
    // written by the speeding event.
    for (const auto* text : {&ticket->vehicleRedLightText, &ticket->amountDueRedLightText,
                             &ticket->violationInfoRedLightText, &ticket->dueDateRedLightText})
        EXPECT_EQ((*text)->text(), "");
    EXPECT_FALSE(Playing(ticket->redlightPanel));
}

// Two lookups fail at once: the fine list is empty and the selected id matches no owned truck. The
// section still opens and the date is still filled, as it depends on neither.
TEST_F(TicketTest, ContentTheTicketCannotUseShowsNoFineAndNoTruck) {
    SetFines({});
    backend->pfProfile.profileGeneral->SelectedTruckInstanceId = "inst_sold";
    Events::GamePlay::RedLightViolation.Call();
    // A truck name would arrive some frames after the event, so checking for an empty text at once
    // would prove nothing.
    Step(5);
    EXPECT_TRUE(ticket->redLightViolationOBJ->activeSelf());
    EXPECT_EQ(ticket->amountDueRedLightText->text(), "");
    EXPECT_EQ(ticket->violationInfoRedLightText->text(), "");
    EXPECT_FALSE(ticket->violationTypeRedLightImage->gameObject().activeSelf());
    EXPECT_EQ(ticket->vehicleRedLightText->text(), "");
    EXPECT_EQ(ticket->dueDateRedLightText->text(), "4/7/2026");
}

// Unlike the case with no fines, the hidden image here does not mean a missing entry: the amount
// is still written, only without a currency picture.
TEST_F(TicketTest, ARealMoneyFineHidesTheCurrencyImageAndKeepsItsAmount) {
    SetFines({{1, M::CurrencyCode::RM, 5}});
    Events::GamePlay::RedLightViolation.Call();
    EXPECT_FALSE(ticket->violationTypeRedLightImage->gameObject().activeSelf());
    EXPECT_EQ(ticket->amountDueRedLightText->text(), "-5");
}

TEST_F(TicketTest, ThePhotoShowsOnItsPanel) {
    const auto photo = std::make_unique<engine::RenderTexture>(1070, 850);
    Events::GamePlay::RedLightViolationPhoto.Call(photo.get());
    // Compares addresses: the panel has to show the very texture the event carried. The test keeps
    // ownership of it.
    EXPECT_EQ(ticket->redlightRawImage->renderTexture(), photo.get());
    EXPECT_TRUE(ticket->redlightPanel->gameObject().activeSelf());
}

// Enabling again must not leave two close handlers bound. With a doubled handler the single tap
// below would count 2 closes instead of 1.
TEST_F(TicketTest, AfterADisableAndEnableOneCloseReleasesTheTruckOnce) {
    SetFines({{1, M::CurrencyCode::CM, 100}});
    const auto closes = Count(Events::UIGamePlay::ViolationPanelClose);
    const auto gameplayShown = Count(Events::UIGamePlay::ShowGamePlayPanel);
    ticket->setEnabled(false);
    ticket->setEnabled(true);

    // Frozen before the ticket opens, so that the kinematic check at the end shows the close
    // releasing the truck.
    gameplay->FreezeTruck();
    Events::GamePlay::RedLightViolation.Call();
    // The test brings the panel into view itself, which also makes the opacity of 0 after the tap
    // a result of the close.
    Jov::PanelActivator::ActivePanel(ticket->violationPanel);
    ASSERT_TRUE(Tap(ticket->closeButton));
    EXPECT_EQ(*closes, 1);
    EXPECT_EQ(*gameplayShown, 1);
    EXPECT_EQ(ticket->violationPanel->opacity(), 0);
    EXPECT_FALSE(ticket->redLightViolationOBJ->activeSelf());
    EXPECT_FALSE(truckObject->Get<engine::Rigidbody>()->kinematic);

    // Disabled, the ticket no longer answers.
    ticket->setEnabled(false);
    // Fire raises the click directly. The panel is already hidden by now, so an unchanged count
    // points to the missing handler and not to a tap that failed to land.
    ticket->closeButton->Fire();
    EXPECT_EQ(*closes, 1);
}

// The script runner tells the ticket once, with its texts, when the gameplay UI manager shows it.
TEST_F(TicketTest, TheRunnerPrintsTheTicketAsItComesIntoView) {
    content::play::DriverPanelsReadout readout;
    // Nothing is in view yet, so the first call has no lines to give.
    EXPECT_TRUE(readout.TakeLines().empty());
    SetFines({{1, M::CurrencyCode::CM, 100}});
    Events::GamePlay::RedLightViolation.Call();
    // The ticket's line contains the truck name and is told only once, so the name has to be there
    // before the panel is shown.
    NameArrives(ticket->vehicleRedLightText);
    Jov::PanelActivator::ActivePanel(ticket->violationPanel);
    const std::string hour = ticket->dueDateTimeRedLightText->text();
    // No count was stored, so this is the first offence and Order 1's 100 applies. The text keeps
    // the plural even for one offence.
    EXPECT_EQ(readout.TakeLines(),
              (std::vector<std::string>{"Panel shown: Violation",
                                        "Ticket (red light): 4/7/2026 " + hour +
                                            ", Red Hauler, fined 100 due to running the red light for 1 times, -100"}));
    // The ticket is still in view, yet its lines are not given a second time.
    EXPECT_TRUE(readout.TakeLines().empty());
}

using BannerTest = driver_panels_testing::DriverPanelsFixture;

// penaltyType follows the latest violation, while the texts add up: after a red light and a
// speeding event the type is Speed and both texts are active.
TEST_F(BannerTest, ThePenaltyBannerKeepsEachViolationsTextUntilHidden) {
    Jov::PenaltyPanel* banner = Find<Jov::PenaltyPanel>();
    // The red light text is localised and arrives after start-up, so it is awaited before the
    // events.
    EXPECT_TRUE(StepUntil([&] { return banner->_violationRedLightText->text() == "Red light violation"; }, 30));
    Events::GamePlay::RedLightViolation.Call();
    Events::GamePlay::HighSpeedViolation.Call();
    EXPECT_EQ(banner->penaltyType, Jov::PenaltyPanel::PenaltyType::Speed);
    EXPECT_TRUE(banner->_violationRedLightText->gameObject().activeSelf());
    EXPECT_TRUE(banner->_violationSpeedText->gameObject().activeSelf());
    EXPECT_FALSE(banner->_penaltyCrushText->gameObject().activeSelf());
    Events::GamePlay::AccidentViolation.Call();
    EXPECT_EQ(banner->penaltyType, Jov::PenaltyPanel::PenaltyType::Crash);
    EXPECT_TRUE(banner->_penaltyCrushText->gameObject().activeSelf());

    // Hiding has to switch off all three texts as well as the opacity, or the next violation would
    // bring up old ones beside its own.
    banner->HidePanel();
    EXPECT_EQ(banner->gameObject().Get<engine::PanelGroup>()->opacity(), 0);
    for (const auto* text : {&banner->_penaltyCrushText, &banner->_violationRedLightText, &banner->_violationSpeedText})
        EXPECT_FALSE((*text)->gameObject().activeSelf());
}

TEST_F(BannerTest, TheWelcomeGreetsTheVillageBeforeTheCityAndSpellsNamesAsTheyStand) {
    Jov::WelcomeCityPanel* welcome = Find<Jov::WelcomeCityPanel>();
    const engine::Ref<engine::Text>& text = welcome->welcomeCityText;
    struct Case {
        M::CityType city;
        M::VillageType village;
        std::string plain;
    };
    // The order of the rows matters. With neither city nor village the text is left as it was, so
    // the last row expects the greeting of the row before it.
    const Case cases[] = {
        {M::CityType::Berlin, M::VillageType::Dresden, "Welcome to Dresden"},
        {M::CityType::KuwaitCity, M::VillageType::None, "Welcome to KuwaitCity"},
        {M::CityType::None, M::VillageType::SwanRiver, "Welcome to SwanRiver"},
        {M::CityType::None, M::VillageType::None, "Welcome to SwanRiver"},
    };
    for (const Case& c : cases) {
        Events::UIGamePlay::ChangeWelcomeText.Call(c.city, c.village);
        EXPECT_EQ(text->text(), c.plain);
    }

    // The localised greeting, for the place both as a city and as a village.
    Events::GamePlay::EnteredCity.Call(M::CityType::Berlin, M::VillageType::Dresden);
    // EnteredCity replaces the text some frames later, so the test waits for the last plain
    // greeting to go. The extra steps leave time for a late city greeting, which would put Berlin
    // over Dresden.
    EXPECT_TRUE(StepUntil([&] { return text->text() != "Welcome to SwanRiver"; }, 30));
    Step(5);
    EXPECT_EQ(text->text(), "Willkommen in Dresden");
    // With no village given, the greeting falls back to the city.
    Events::GamePlay::EnteredCity.Call(M::CityType::Berlin, M::VillageType::None);
    EXPECT_TRUE(StepUntil([&] { return text->text() == "Willkommen in Berlin"; }, 30));
}

}  // namespace ticket_test
