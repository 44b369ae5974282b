// The tutorial's truck purchase over the local backend service: the confirm step's balance check, its one
// listener, and the congratulation that waits for the backend's grant; the skip control over the cached
// profile; and the talent-up steps' way through the profile page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "core/events/groups/PlayFab.h"
#include "models/profile/ProfileGeneral.h"
#include "content/scenes/MenuScene.h"
#include "tutorial/QuickMissionSteps.h"
#include "tutorial/TalentUpSteps.h"
#include "tutorial/UITutorialTalentUp.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"
#include "tutorial/TruckBuySteps.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/UITutorialSkip.h"
#include "ui/framework/DialogManager.h"
#include "ui/garage/ShowroomPurchase.h"

namespace tutorial_truck_buy_test {

namespace M = MAVO3::Server::Domain::Models;
namespace Menu = Jov::Events::UIMenu;
namespace UT = Jov::Events::UITutorial;

// The one truck the purchase tests buy; its price is fixed by the fixture, so the tests do not
// depend on what the seed asks for it.
constexpr const char* kTruck = "truck_hyundai_trago_003";
constexpr int kPrice = 1000;

// Records what the confirm step raises, so a test can count events instead of looking inside the
// step. It listens while enabled and drops its handlers when disabled.
class PurchaseHeard : public engine::Component {
public:
    std::vector<std::string> purchases;
    int cashErrors = 0;
    int closeSteps = 0;

    void OnEnabled() override {
        _hooks.AddLinked(this, Menu::ShowroomTruckPurchase, [this](const std::string& id, M::JovCurrency& price) {
            // Id, currency and amount go into one string, so a single comparison covers all three:
            // a purchase at the test price reads as the id followed by " CM 1000". Another
            // currency reads "other" and fails that comparison.
            purchases.push_back(id + (price.CurrencyCode == M::CurrencyCode::CM ? " CM " : " other ") +
                                std::to_string(price.Amount));
        });
        _hooks.AddLinked(this, Menu::ShowErrorShowroomBuyYourselfCash, [this] { ++cashErrors; });
        _hooks.AddLinked(this, UT::ShowBuyTruckClosePanel, [this] { ++closeSteps; });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

private:
    Jov::EventHooks _hooks;
};

// Sets up the confirm step with a button, a dialog box to watch and a listener for the purchase
// events, over a backend whose economy has been read. The pointers are borrowed from components on
// objects made in SetUp.
class TutorialTruckBuyTest : public backend_testing::PlayerClientFixture {
protected:
    // The seed is changed before the backend serves it: wherever a store lists the truck, its
    // prices are replaced by the single CM price, so no other currency can be picked for it.
    TutorialTruckBuyTest()
        : PlayerClientFixture([](backend_testing::SeedContent& seed) {
              for (auto& shop : seed.stores)
                  for (auto& entry : shop.items)
                      if (entry.itemId == kTruck) entry.prices = {{"CM", kPrice}};
          }) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // A fatal failure in the base's SetUp only returns from that function, so it has to be
        // asked for here before the manager is used.
        if (HasFatalFailure()) return;
        manager->pfEconomy.Init(manager);
        // The economy is initialised over several steps, and the catalogue lookups in the tests
        // need it finished.
        ASSERT_TRUE(StepUntil([&] { return manager->pfEconomy.IsInitialized(); }));
        tutorial = NewObject("TutorialManager")->Add<Jov::TutorialManager>();
        auto* dialogs = NewObject("Dialogs")->Add<Jov::DialogManager>();
        engine::GameObject* box = engine::GameObject::Create("DialogBox", &dialogs->gameObject());
        dialogs->dialogPanel = box->Add<engine::PanelGroup>();
        // Starts hidden, because Congratulated() takes the box being active as the sign that a
        // dialog was opened.
        box->SetActive(false);
        dialogs->headlineText = engine::GameObject::Create("Headline", box)->Add<engine::Text>();
        dialog = dialogs;
        engine::GameObject* step = NewObject("TutorialBuyTruckConfirmPanel");
        step->Add<engine::PanelGroup>();
        confirm = step->Add<Jov::TutorialBuyTruckConfirmPanel>();
        confirm->confirmButton = engine::GameObject::Create("ConfirmButton", step)->Add<engine::Button>();
        heard = NewObject("Heard")->Add<PurchaseHeard>();
        Step();
    }
    // Writes the balance twice, to the backend and to the device's cached copy, so that both
    // agree. A test that wants them to differ sets them separately.
    void SetCash(int cash) {
        SetBalance("CM", cash);
        manager->pfInventory.virtualCurrency->CashCount = cash;
    }
    bool Congratulated() const { return dialog->dialogPanel->gameObject().activeSelf(); }
    // The id the purchase event carries, taken from the catalogue entry and not assumed to equal
    // the truck's id. An absent entry or an absent purchase id both give an empty string, so
    // callers check for that first.
    std::string PurchaseId() const {
        const auto* entry = Jov::ShowroomPurchase::CatalogueTruck(kTruck);
        return entry ? entry->PurchaseItemId.value_or("") : "";
    }

    Jov::TutorialManager* tutorial = nullptr;
    Jov::DialogManager* dialog = nullptr;
    Jov::TutorialBuyTruckConfirmPanel* confirm = nullptr;
    PurchaseHeard* heard = nullptr;
};

// One unit short raises the cash error and leaves the step for another press; the balance equal to the price
// buys, and only the backend's grant brings the congratulation. Shown twice, the step buys the latest id once.
TEST_F(TutorialTruckBuyTest, AnEqualBalanceBuysTheLatestShownTruckAndOnlyTheGrantIsCongratulated) {
    // The first show names a truck that cannot be bought. Had its listener survived the second
    // show, one press would run two handlers and the counts below would be off.
    UT::ShowBuyTruckConfirmPanel.Call("truck_not_in_the_catalogue");
    UT::ShowBuyTruckConfirmPanel.Call(kTruck);
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::BuyTruckConfirm);

    SetCash(kPrice - 1);
    Answered([&] { confirm->confirmButton->Fire(); });
    // Longer than the 1.1 seconds after which the congratulation is expected further down, so a
    // wrong one would have had time to appear.
    StepSeconds(1.5);
    EXPECT_EQ(heard->cashErrors, 1);
    EXPECT_TRUE(heard->purchases.empty());
    EXPECT_EQ(heard->closeSteps, 0) << "the step stays";
    EXPECT_FALSE(Congratulated());

    SetCash(kPrice);
    Answered([&] { confirm->confirmButton->Fire(); });
    // Checked first, so that the expected text below is not built from a missing catalogue entry.
    ASSERT_FALSE(PurchaseId().empty());
    EXPECT_EQ(heard->purchases, std::vector<std::string>{PurchaseId() + " CM " + std::to_string(kPrice)})
        << "one listener, for the latest show";
    EXPECT_EQ(heard->closeSteps, 1);
    Settle();
    EXPECT_TRUE(Jov::ShowroomPurchase::OwnedTruck(kTruck)) << "the backend granted the truck";
    // The whole balance of 1000 went on the price of 1000.
    EXPECT_EQ(Cash(), 0);
    StepSeconds(1.1);
    EXPECT_TRUE(Congratulated());
    EXPECT_EQ(dialog->headlineText->text(), "CONGRATULATIONS!");
}

// A purchase the backend refuses (its balance is short though the device's copy is not) opens nothing.
TEST_F(TutorialTruckBuyTest, APurchaseTheBackendRefusesIsNotCongratulated) {
    // The backend holds 999 and the device believes 1000, so the step's own balance check passes
    // and the refusal can only come from the backend. That is why one purchase is still heard
    // below while the truck is not owned.
    SetBalance("CM", kPrice - 1);
    manager->pfInventory.virtualCurrency->CashCount = kPrice;
    UT::ShowBuyTruckConfirmPanel.Call(kTruck);
    Answered([&] { confirm->confirmButton->Fire(); });
    Settle();
    StepSeconds(1.5);
    EXPECT_EQ(heard->purchases.size(), 1u);
    EXPECT_FALSE(Jov::ShowroomPurchase::OwnedTruck(kTruck));
    EXPECT_FALSE(Congratulated());
}

// Two ways for a press to end without a purchase: a truck id that is not in the catalogue, and
// balances that are not there. Both must leave exactly one log line naming the truck, raise no
// purchase and keep the step open.
TEST_F(TutorialTruckBuyTest, AnIdTheCatalogueLacksOrCachesNotYetReadBuyNothingAndLog) {
    UT::ShowBuyTruckConfirmPanel.Call("truck_not_in_the_catalogue");
    confirm->confirmButton->Fire();
    EXPECT_EQ(log().Count("TutorialBuyTruckConfirmPanel: the catalogue has no truck truck_not_in_the_catalogue"), 1);

    UT::ShowBuyTruckConfirmPanel.Call(kTruck);
    // Dropped after the step is shown and before the press, so the test covers balances that are
    // missing at the time of the click.
    manager->pfInventory.virtualCurrency.reset();
    confirm->confirmButton->Fire();
    EXPECT_EQ(log().Count("TutorialBuyTruckConfirmPanel: the balances or the catalogue have not been read; " +
                          std::string(kTruck) + " is not bought"),
              1);
    EXPECT_TRUE(heard->purchases.empty());
    EXPECT_EQ(heard->closeSteps, 0);
}

}  // namespace tutorial_truck_buy_test

namespace tutorial_skip_test {

namespace M = MAVO3::Server::Domain::Models;

// The skip control beside the tutorial, over the backend client's cached profile.
class TutorialSkipTest : public backend_testing::PlayerClientFixture {
protected:
    void TearDown() override {
        // The instance is static and would carry over into the next test, so it is cleared before
        // the base takes its own parts down.
        Jov::UITutorialSkip::Instance.reset();
        PlayerClientFixture::TearDown();
    }
    // A skip part made for a profile in that state and stage, its button shown to begin with.
    // The part's object, held by a reference that reads as none once the part has removed it.
    engine::Ref<engine::GameObject> SkipPartFor(M::ProfileState state, M::TutorialState stage) {
        // The profile is written first, because the part decides from it whether to stay once it
        // is enabled.
        manager->pfProfile.profileGeneral->ProfileState = state;
        manager->pfProfile.profileGeneral->TutorialState = stage;
        const engine::Ref<engine::GameObject> holder = NewObject("TutorialSkip");
        // Kept inactive while it is put together, so the part is not enabled before its button is
        // assigned; the Step after activation lets a removal take effect.
        holder->SetActive(false);
        auto* skip = holder->Add<Jov::UITutorialSkip>();
        skip->skipButton = engine::GameObject::Create("SkipButton", holder.get())->Add<engine::Button>();
        button = &skip->skipButton->gameObject();
        holder->SetActive(true);
        Step();
        return holder;
    }
    // The reference turns false once the object is destroyed, so this can be asked after the part
    // has removed itself, when a raw pointer would dangle.
    bool Alive(const engine::Ref<engine::GameObject>& object) const { return static_cast<bool>(object); }

    engine::Ref<engine::GameObject> button;
};

// Staying needs both conditions: the profile is in the Tutorial state, and its stage is one of the
// later ones. The first row has a fitting stage but the wrong state, the next two have the right
// state but stage Done or Create, and the last two meet both.
TEST_F(TutorialSkipTest, ThePartRemovesItselfOutsideTheTutorialsLaterStagesAndStaysWithItsButtonHiddenInThem) {
    struct Case {
        M::ProfileState state;
        M::TutorialState stage;
        bool stays;
    };
    const Case cases[] = {{M::ProfileState::Done, M::TutorialState::DailyLogin, false},
                          {M::ProfileState::Tutorial, M::TutorialState::Done, false},
                          {M::ProfileState::Tutorial, M::TutorialState::Create, false},
                          {M::ProfileState::Tutorial, M::TutorialState::DailyLogin, true},
                          {M::ProfileState::Tutorial, M::TutorialState::QuickMission, true}};
    for (const Case& c : cases) {
        // Names the failing row by its two enum numbers, as the assertions are the same for all
        // rows.
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.state) << ", " << static_cast<int>(c.stage));
        const engine::Ref<engine::GameObject> part = SkipPartFor(c.state, c.stage);
        EXPECT_EQ(Alive(part), c.stays);
        EXPECT_EQ(static_cast<bool>(Jov::UITutorialSkip::Instance), c.stays) << "a removed part leaves no instance";
        if (c.stays) {
            EXPECT_FALSE(button->activeSelf()) << "the button starts hidden";
        }
        // A part that stayed is destroyed by hand, so the next row starts without an instance; the
        // check after the step shows that destruction clears it too.
        if (part) engine::World::Destroy(part.get());
        Step();
        EXPECT_FALSE(Jov::UITutorialSkip::Instance);
    }
}

// A change to stage DailyLogin leaves the part in place, but claiming the daily reward removes it.
// A change to stage Done removes a freshly made part on its own. The cached profile stays at
// TalentUp throughout, so it is the events that decide.
TEST_F(TutorialSkipTest, ALaterStageEventOrADailyLoginClaimRemovesThePart) {
    engine::Ref<engine::GameObject> part = SkipPartFor(M::ProfileState::Tutorial, M::TutorialState::TalentUp);
    Jov::Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::DailyLogin);
    Step();
    ASSERT_TRUE(Alive(part));
    Jov::Events::PlayFab::OnDailyLoginRewardClaimed.Call();
    Step();
    EXPECT_FALSE(Alive(part));

    part = SkipPartFor(M::ProfileState::Tutorial, M::TutorialState::TalentUp);
    Jov::Events::PlayFab::OnProfileTutorialStateChanged.Call(M::TutorialState::Done);
    Step();
    EXPECT_FALSE(Alive(part));
    EXPECT_FALSE(Jov::UITutorialSkip::Instance);
}

// The profile is taken away before the part is made and put back afterwards, which is why
// SkipPartFor, which writes to the profile, is not used. With no profile the part must wait and
// not remove itself.
TEST_F(TutorialSkipTest, APartEnabledBeforeTheProfileIsReadDecidesAtTheBackendsStartUp) {
    const auto profile = manager->pfProfile.profileGeneral;
    manager->pfProfile.profileGeneral = nullptr;
    engine::GameObject* holder = NewObject("TutorialSkip");
    holder->Add<Jov::UITutorialSkip>();
    const engine::Ref<engine::GameObject> part = holder;
    Step();
    ASSERT_TRUE(Alive(part)) << "nothing read, nothing decided";
    // Restored before the event is raised, so the cached profile and the event's argument both say
    // Done when the part decides.
    manager->pfProfile.profileGeneral = profile;
    profile->ProfileState = M::ProfileState::Done;
    Jov::Events::PlayFab::OnInitialized.Call(M::ProfileState::Done);
    Step();
    EXPECT_FALSE(Alive(part));
}

// Without a live skip part the select-mission step still shows, and a pro pack bought takes its offer away.
TEST_F(TutorialSkipTest, TheSelectMissionStepWorksWithoutASkipPart) {
    // A finished profile makes the part remove itself, which gives the state this test needs: a
    // part that existed and is gone.
    const engine::Ref<engine::GameObject> part = SkipPartFor(M::ProfileState::Done, M::TutorialState::Done);
    ASSERT_FALSE(Alive(part));
    auto* tutorial = NewObject("TutorialManager")->Add<Jov::TutorialManager>();
    engine::GameObject* holder = NewObject("TutorialSelectMissionPanel");
    holder->SetActive(false);
    auto* step = holder->Add<Jov::TutorialSelectMissionPanel>();
    step->bottomPanel = engine::GameObject::Create("BottomPanel", holder);
    // Hidden beforehand, so finding it active later proves that showing the step opened it. The
    // offer is its child and is left active.
    step->bottomPanel->SetActive(false);
    step->proPackPanel = engine::GameObject::Create("ProPackOffer", step->bottomPanel.get());
    holder->SetActive(true);
    Step();
    // An empty list stands for a player who owns no pro pack, the case in which the offer has to
    // remain.
    manager->pfInventory.inventoryProPackList.clear();
    Jov::Events::UITutorial::ShowSelectMissionPanel.Call();
    EXPECT_EQ(tutorial->currentTutorialLocalState, Jov::TutorialLocalState::SelectMission);
    EXPECT_TRUE(step->bottomPanel->activeSelf());
    EXPECT_TRUE(step->proPackPanel->activeSelf()) << "the offer stays for a player without a pro pack";
    Jov::Events::UIMenu::ProPackBought.Call();
    EXPECT_FALSE(step->proPackPanel->activeSelf());
}

}  // namespace tutorial_skip_test

namespace tutorial_talent_up_test {

namespace UT = Jov::Events::UITutorial;

// The talent-up stretch over the menu scene: its steps lead into the profile page and back out of it.
class TutorialTalentUpTest : public backend_testing::PlayerClientFixture {
protected:
    // Loads the real menu scene and adds the two tutorial steps to it by hand, linked through the
    // chain that holds their panels.
    void SetUp() override {
        PlayerClientFixture::SetUp();
        if (HasFatalFailure()) return;
        LoadScene(content::kMenuScene, content::BuildMenuScene);
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        ASSERT_NE(menu, nullptr);
        ASSERT_TRUE(menu->profilePanel);
        chain = NewObject("TalentUp")->Add<Jov::UITutorialTalentUp>();
        engine::GameObject* settingsStep = NewObject("ProfileSettings");
        chain->tutorialProfileSettingsPanel = settingsStep->Add<engine::PanelGroup>();
        settings = settingsStep->Add<Jov::TutorialOpenProfileSettingsPanel>();
        engine::GameObject* backStep = NewObject("BackMenu");
        // Inactive until its button is assigned, so the step is first enabled with everything in
        // place.
        backStep->SetActive(false);
        chain->tutorialBackMenuPanel = backStep->Add<engine::PanelGroup>();
        back = backStep->Add<Jov::TutorialBackMenuFromTalentPanel>();
        back->backMenuButton = engine::GameObject::Create("BackMenuButton", backStep)->Add<engine::Button>();
        backStep->SetActive(true);
        // This step was added while its object was active and before it had a button. Switching it
        // off, assigning the button and switching it on enables it again with the button there.
        settingsStep->SetActive(false);
        settings->openProfileSettingsButton =
            engine::GameObject::Create("OpenProfileSettingsButton", settingsStep)->Add<engine::Button>();
        settingsStep->SetActive(true);
        Step();
    }

    Jov::UIManagerMenu* menu = nullptr;
    Jov::UITutorialTalentUp* chain = nullptr;
    Jov::TutorialOpenProfileSettingsPanel* settings = nullptr;
    Jov::TutorialBackMenuFromTalentPanel* back = nullptr;
};

// Follows the chain through two presses. The first closes the settings step and opens the profile
// page at once, so it is checked without stepping; the second closes the back step at once, while
// the page gets a second to go.
TEST_F(TutorialTalentUpTest, TheProfileSettingsButtonOpensTheProfilePageAndTheBackMenuButtonLeavesItForTheShowroomStep) {
    EXPECT_FALSE(menu->profilePanel->activeSelf());
    settings->openProfileSettingsButton->Fire();
    EXPECT_TRUE(menu->profilePanel->activeSelf()) << "in the same click";
    EXPECT_FALSE(chain->tutorialProfileSettingsPanel->gameObject().activeSelf());
    StepSeconds(1);

    back->backMenuButton->Fire();
    EXPECT_FALSE(chain->tutorialBackMenuPanel->gameObject().activeSelf()) << "the truck-buy stretch takes over";
    StepSeconds(1);
    // Asks for the hierarchy and not the page's own flag, so a page hidden through its parent
    // counts as closed too.
    EXPECT_FALSE(menu->profilePanel->activeInHierarchy()) << "the profile page is closed";
    EXPECT_EQ(menu->lastPanel, Jov::MainMenuPanel::kMainMenu);
}

}  // namespace tutorial_talent_up_test
