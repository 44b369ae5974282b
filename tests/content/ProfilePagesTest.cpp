/*
 * Seeds the backend client's caches, builds the profile pages in a scene of their own, then raises
 * menu events or fires buttons and compares what the widgets show. The fixture's constructor fills
 * the caches before it loads the scene, and its helpers change single cache entries or read a page
 * back as plain values. A changed cache reaches the screen when the matching show event is raised
 * again, so the tests write first and call second. Texts, rows and slots are read straight after
 * the call, while fades need simulated time. What the pages ask of others is counted by a
 * listening component beside the backend client.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuProfilePages.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "models/content/AchievementData.h"
#include "models/content/ContentAchievement.h"
#include "models/content/ExperienceRule.h"
#include "models/content/LevelRule.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/ProfileAchievement.h"
#include "models/profile/ProfileAchievementData.h"
#include "models/profile/ProfileGeneral.h"
#include "models/profile/ProfileStatistics.h"
#include "models/settings/GeneralSettings.h"
#include "content/support/ExperienceRules.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/AchievementItem.h"
#include "ui/menu/AchievementsPanel.h"
#include "ui/menu/FriendsRootPanel.h"
#include "ui/menu/HighlightLook.h"
#include "ui/menu/LeaderboardItem.h"
#include "ui/menu/LeaderboardPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/NewAchievementPopUpPanel.h"
#include "ui/menu/ProfilePanel.h"
#include "ui/menu/ProfileRootPanel.h"
#include "ui/menu/ProfileTruckSelectionButton.h"
#include "ui/menu/ProfileTrucksSelectionPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace profile_pages_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using Type = M::AchievementType;

// What the pages raise for others to answer.
class PagesHeard : public engine::Component {
public:
    // Both counters start at zero with each fixture, so the tests can compare exact numbers of
    // events instead of differences.
    int achievementSaves = 0;
    int mainMenuShows = 0;
    // The events are static and outlive this component. Each subscription made here therefore has
    // its removal in OnDisabled with the same object and method, or a later call could reach a
    // destroyed listener.
    void OnEnabled() override {
        Jov::Events::UIMenu::UpgradeProfileAchievement += {this, &PagesHeard::OnSave};
        Jov::Events::UIMenu::ShowMainMenuPanel += {this, &PagesHeard::OnMainMenu};
    }
    void OnDisabled() override {
        Jov::Events::UIMenu::UpgradeProfileAchievement -= {this, &PagesHeard::OnSave};
        Jov::Events::UIMenu::ShowMainMenuPanel -= {this, &PagesHeard::OnMainMenu};
    }

private:
    void OnSave() { ++achievementSaves; }
    void OnMainMenu() { ++mainMenuShows; }
};

// The menu's profile pages as the menu scene builds them, over the backend client's caches: a player "me"
// named Alex, three achievements in the content (KingOfOnline, ManOfAction, Modifier) and none reached yet.
class ProfilePagesTest : public testing_support::EngineTest {
protected:
    // googletest builds a new fixture for each test, so the caches and the scene start out the
    // same every time and a test may change them freely.
    ProfilePagesTest() {
        GameObject* services = NewObject("Services");
        // The services must survive the LoadScene below, because backend and heard point to
        // components on this object and would dangle if the load removed it.
        engine::World::KeepAcrossLoads(services);
        backend = services->Add<Jov::PlayFabManager>();
        services->Add<Jov::UIManager>();
        heard = services->Add<PagesHeard>();
        // This id marks the player's own entries. The leaderboard test uses it again for the row
        // it expects to be lit.
        backend->pfAuthentication.PlayFabId = "me";
        backend->pfAuthentication.DisplayName = "Alex";
        backend->pfProfile.profileGeneral = std::make_shared<M::ProfileGeneral>();
        backend->pfProfile.profileStatistics = std::make_shared<M::ProfileStatistics>();
        backend->pfProfile.profileAchievement = std::make_shared<M::ProfileAchievement>();
        backend->pfContent.contentAchievement = std::make_shared<M::ContentAchievement>();
        // The order matters: the achievements page lists its items in this order, and the tests
        // address them by index, with ManOfAction at 1.
        for (Type type : {Type::KingOfOnline, Type::ManOfAction, Type::Modifier}) {
            auto data = std::make_shared<M::AchievementData>();
            data->achievementType = type;
            backend->pfContent.contentAchievement->achievementDataList->push_back(data);
        }
        // The last of the data goes in before the scene loads, so whatever the pages read during
        // their first frames is already there.
        SeedRules({{0, 50, 100}});

        LoadScene("ProfilePagesScene", [](engine::Scene& built) {
            GameObject* canvas = built.CreateRoot("MenuCanvas");
            canvas->Add<engine::Canvas>();
            canvas->Add<engine::RectTransform>();
            auto* menu = canvas->Add<Jov::UIManagerMenu>();
            auto* mainMenu = GameObject::Create("MainMenuPanel", canvas)->Add<Jov::MainMenuPanel>();
            // The builder gets both the menu and the main menu panel, so both must exist on the
            // canvas before it is called.
            content::BuildProfilePages(*menu, *mainMenu, canvas);
        });
        // Frames run before the menu is looked up through its static Instance, which gives the new
        // components time to start.
        Step(3);
        menu = Jov::UIManagerMenu::Instance.get();
        // The root component sits on the profile panel itself and the four page components below
        // it. The pop-up has a separate panel, so opening the profile page does not open it.
        root = menu->profilePanel->Get<Jov::ProfileRootPanel>();
        card = menu->profilePanel->FindBelow<Jov::ProfilePanel>(true);
        achievementsPage = menu->profilePanel->FindBelow<Jov::AchievementsPanel>(true);
        boards = menu->profilePanel->FindBelow<Jov::LeaderboardPanel>(true);
        trucks = menu->profilePanel->FindBelow<Jov::ProfileTrucksSelectionPanel>(true);
        popUp = menu->achievementPanel->Get<Jov::NewAchievementPopUpPanel>();
    }

    // Replaces the whole rule set instead of adding to it, so an empty list gives the case with no
    // rules at all.
    void SeedRules(const std::vector<std::tuple<int, int, int>>& rules) {
        backend->pfContent.experienceRule = testing_support::ExperienceRules(rules);
    }
    // Appends without looking at the content or at earlier entries. A test can thus add a type the
    // content lacks, and the order of the calls becomes the order seen by the pop-up and by
    // ShowedFlags.
    void Reach(Type type, bool showed = false) {
        auto entry = std::make_shared<M::ProfileAchievementData>();
        entry->achievementType = type;
        entry->Showed = showed;
        backend->pfProfile.profileAchievement->profileAchievementDataList->push_back(entry);
    }
    // The top bar's profile button: the page opens over the menu and has faded in.
    void Open() {
        menu->OpenProfilePanel();
        // Half a second lets the fade run to its end. The back key is ignored while the page's
        // opacity is still zero, so tests that press it depend on this wait.
        StepSeconds(0.5);
    }
    // Press and release are both injected before a frame runs, then two frames give the page the
    // chance to react.
    void PressBackKey() {
        engine::Input::Test::PressKey(engine::Key::Escape);
        engine::Input::Test::ReleaseKey(engine::Key::Escape);
        Step(2);
    }
    // The leaderboard tab of the open page.
    void OpenBoards() {
        Open();
        // No frames are stepped after the button, so the rows of the first board have to be in
        // place when Fire returns.
        card->leaderBoardButton->Fire();
    }
    // The rows of the board shown: "<rank> <name shown> <value>", with " [you]" for a lit row.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& child : boards->leaderboardContentParent->gameObject().children()) {
            const auto* row = child->Get<Jov::LeaderboardItem>();
            // A row counts as lit only when its active background is on and its filter is off. A
            // row with just one of the two switched reads as not lit.
            const bool lit = row->ActiveBackground->gameObject().activeSelf() && !row->filter->gameObject().activeSelf();
            rows.push_back(row->rankNumber->text() + " " + row->NameText->ShownText() + " " +
                           row->ExplanationText->text() + (lit ? " [you]" : ""));
        }
        return rows;
    }
    // The position counts from zero while the board shows ranks from one: position 0 appears as
    // "1" and position 1 as "2".
    static Jov::LeaderBoardMember Member(const std::string& id, const std::string& name, int value, int position) {
        return Jov::LeaderBoardMember{id, name, value, position};
    }
    // Which pop-up slots are on.
    std::vector<bool> Slots() const {
        std::vector<bool> on;
        // The result has one entry per slot, used or not, and the tests expect five.
        for (const auto& slot : popUp->achievementObjects) on.push_back(slot->activeSelf());
        return on;
    }
    // One flag per reached achievement, in the order of the Reach calls, so an index here can be
    // matched with the call that made the entry.
    std::vector<bool> ShowedFlags() const {
        std::vector<bool> flags;
        for (const auto& entry : *backend->pfProfile.profileAchievement->profileAchievementDataList)
            flags.push_back(entry->Showed);
        return flags;
    }
    // With withItem false the entry has a purchase id but no truck inside, which is the case the
    // truck list has to skip.
    void AddCatalogueTruck(const std::string& itemId, bool withItem = true) {
        auto entry = std::make_shared<M::EconomyItem<M::EconomyTruck>>();
        entry->PurchaseItemId = itemId;
        if (withItem) entry->AddEconomyItem(std::make_shared<M::EconomyTruck>(itemId));
        backend->pfEconomy.truckList.push_back(entry);
    }

    // None of these pointers own anything. The first two belong to the kept services object, the
    // others to the loaded scene, so a test that loaded another scene would have to look them up
    // again.
    Jov::PlayFabManager* backend = nullptr;
    PagesHeard* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::ProfileRootPanel* root = nullptr;
    Jov::ProfilePanel* card = nullptr;
    Jov::AchievementsPanel* achievementsPage = nullptr;
    Jov::LeaderboardPanel* boards = nullptr;
    Jov::ProfileTrucksSelectionPanel* trucks = nullptr;
    Jov::NewAchievementPopUpPanel* popUp = nullptr;
};

// ---- the company card ----

TEST_F(ProfilePagesTest, TheCardShowsTheLevelWalksProgressWithinTheCoveredLevels) {
    struct Row {
        const char* what;
        std::vector<std::tuple<int, int, int>> rules;
        int experience;
        std::string level;
        std::string progress;
        float fill;
    };
    // The expected values fit a level n that costs n times the rule's third number. With 250
    // experience, level 1 takes 100 and leaves 150 of level 2's 200, a fill of 0.75. With levels
    // covered up to 3, the costs add up to 600, so 12500 is far beyond them and the bar stays at
    // 300 of 300.
    const Row rows[] = {
        {"150 of level 2's 200", {{0, 50, 100}}, 250, "2", "150 / 200", 0.75f},
        {"nothing yet is level 1", {{0, 50, 100}}, 0, "1", "0 / 100", 0.f},
        {"beyond every covered level: the last one, full", {{0, 3, 100}}, 12500, "3", "300 / 300", 1.f},
        {"no rules: level 0", {}, 500, "0", "0 / 0", 0.f},
        {"a level that costs nothing has an empty bar", {{0, 5, 0}}, 40, "5", "0 / 0", 0.f},
    };
    Open();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Rules and experience both have to be written before the event, since the card works out
        // level and progress when it is shown. The page stays open throughout, so each row also
        // proves that old values are replaced.
        SeedRules(row.rules);
        backend->pfProfile.profileStatistics->Experience = row.experience;
        Jov::Events::UIMenu::ShowProfilePanel.Call();
        EXPECT_EQ(card->levelExpText->text(), row.progress);
        EXPECT_FLOAT_EQ(card->levelExpBar->fill(), row.fill);
        // Slot 0 is enough here because every level in the table, from 0 to 5, belongs to the
        // lowest badge.
        EXPECT_EQ(card->profileLevelText[0]->text(), row.level);
    }
}

TEST_F(ProfilePagesTest, OnlyTheBadgeOfTheLevelsBandShowsWithTheLevel) {
    // The pairs sit on the edges of the bands: 20 is the last level of badge 0 and 21 the first of
    // badge 1. The top badge starts at 100, not at 101, so a plain division into twenties, (100 -
    // 1) / 20 = 4, would pick the wrong one.
    const std::tuple<int, std::size_t> rows[] = {{1, 0}, {20, 0}, {21, 1}, {40, 1}, {61, 3}, {99, 4}, {100, 5}, {250, 5}};
    for (const auto& [level, badge] : rows) {
        SCOPED_TRACE(level);
        // Called directly, without opening the page. The check reads activeSelf, which does not
        // depend on whether the parents are active.
        card->SetLevelBadge(level);
        for (std::size_t i = 0; i < card->levelBadges.size(); ++i)
            EXPECT_EQ(card->levelBadges[i]->gameObject().activeSelf(), i == badge) << "badge " << i;
        EXPECT_EQ(card->profileLevelText[badge]->text(), std::to_string(level));
    }
}

TEST_F(ProfilePagesTest, TheCardCountsWhatThePlayerHasAndShowsTheNameAsWritten) {
    // The name holds colour markup and a four-byte UTF-8 character. Both must come out as typed,
    // so a player cannot style the card through the name.
    backend->pfAuthentication.DisplayName = "<color=#FF0000>Alex</color> \xF0\x9F\x9A\x9A";
    // One entry is already seen and one is not. Both count as reached, which gives 2 of the
    // content's 3.
    Reach(Type::ManOfAction, true);
    Reach(Type::Modifier);
    backend->pfInventory.truckList.push_back(std::make_shared<M::InventoryTruck>());
    // Two catalogue trucks against one owned truck make the expected "1/2".
    AddCatalogueTruck("truck_a");
    AddCatalogueTruck("truck_b");
    // The selected driver is not in the inventory: the picture stays empty.
    backend->pfProfile.profileGeneral->CharacterId = "gone";
    backend->pfInventory.characterList.push_back(std::make_shared<M::InventoryCharacter>("char_0", "inst_0"));
    backend->pfAchievement.achievementStatistics.TotalDistance = 1234;
    Open();
    EXPECT_EQ(card->nameText->ShownText(), "<color=#FF0000>Alex</color> \xF0\x9F\x9A\x9A");
    EXPECT_EQ(card->iDText->text(), "me");
    EXPECT_EQ(card->achievementsText->text(), "2/3");
    EXPECT_EQ(card->truckCountText->text(), "1/2");
    EXPECT_EQ(card->totalDistanceText->text(), "1234 KM");
    EXPECT_EQ(card->characterPictureImage->sprite(), nullptr);
    EXPECT_TRUE(card->achievementsPanel->activeSelf());
    EXPECT_FALSE(card->leaderBoardPanel->activeSelf());

    // A player who reads miles gets the distance in miles.
    backend->pfSettings.generalSettings = std::make_shared<M::GeneralSettings>();
    backend->pfSettings.generalSettings->SpeedUnit = M::SpeedUnit::MPH;
    // A changed unit alone does not redraw the card, so the event is raised again. The expected
    // value fits a factor of 0.62: 1234 * 0.62 = 765.08, shown as 765, whereas 0.6214 would give
    // 766.
    Jov::Events::UIMenu::ShowProfilePanel.Call();
    EXPECT_EQ(card->totalDistanceText->text(), "765 MPH");
}

// ---- the page around it ----

TEST_F(ProfilePagesTest, TheBackKeyActsAsTheBackButtonOnlyWhileThePageCanBeSeen) {
    // Switches the object on without OpenProfilePanel, so no fade starts and the page is active
    // but still fully transparent. lastPanel is set by hand to show that the ignored key leaves it
    // alone.
    menu->profilePanel->SetActive(true);
    menu->lastPanel = "profilePanel";
    Step();
    ASSERT_EQ(menu->ProfileRootPanel->opacity(), 0.f);
    PressBackKey();
    EXPECT_TRUE(menu->profilePanel->activeSelf()) << "an unseen page ignores the key";
    EXPECT_EQ(menu->lastPanel, "profilePanel");

    Open();
    EXPECT_TRUE(root->backgroundParticle->activeSelf());
    PressBackKey();
    EXPECT_FALSE(menu->profilePanel->activeSelf());
    EXPECT_FALSE(root->backgroundParticle->activeSelf());
    EXPECT_EQ(menu->lastPanel, "mainMenu");
}

TEST_F(ProfilePagesTest, TheTabsSwitchTheSubPagesAndTheCardsContent) {
    Open();
    EXPECT_EQ(root->AchievementsPanel->opacity(), 1.f) << "the page opens on the achievements";
    root->TalentsButton->Fire();
    // The root's tabs cross-fade between sub-pages, so time has to pass before the opacities are
    // final. The card's own two buttons further down switch objects on and off at once and need no
    // wait.
    StepSeconds(0.3);
    EXPECT_EQ(root->TalentsPanel->opacity(), 1.f);
    EXPECT_EQ(root->AchievementsPanel->opacity(), 0.f);
    EXPECT_TRUE(root->talentButtonActive->gameObject().activeSelf());
    EXPECT_FALSE(root->achievementsButtonActive->gameObject().activeSelf());

    card->leaderBoardButton->Fire();
    EXPECT_TRUE(card->leaderBoardPanel->activeSelf());
    EXPECT_FALSE(card->achievementsPanel->activeSelf());
    // The order of the button's children matters: child 1 is expected on for the chosen tab, and
    // child 0 for the one not chosen.
    EXPECT_TRUE(card->leaderBoardButton->gameObject().Child(1)->activeSelf());
    EXPECT_TRUE(card->achievementsButton->gameObject().Child(0)->activeSelf());
    card->achievementsButton->Fire();
    EXPECT_FALSE(card->leaderBoardPanel->activeSelf());
    EXPECT_TRUE(card->achievementsPanel->activeSelf());
}

TEST_F(ProfilePagesTest, PickingAFavouriteTruckHighlightsItAloneAndStoresIt) {
    AddCatalogueTruck("truck_a");
    // The entry without an item stands between two full ones, so the skip must not shift or drop
    // truck_b, which is expected at index 1.
    AddCatalogueTruck("truck_empty", false);
    AddCatalogueTruck("truck_b");
    Open();
    menu->profilePanel->ChildNamed("FavoriteTruckButton")->Get<engine::Button>()->Fire();
    StepSeconds(0.3);
    EXPECT_EQ(root->TruckSelectPanel->opacity(), 1.f) << "the card's favourite truck opens the list";
    ASSERT_EQ(trucks->trucksSelectionButtonList.size(), 2u) << "an entry without an item takes no row";
    Jov::ProfileTruckSelectionButton* a = trucks->trucksSelectionButtonList[0].get();
    Jov::ProfileTruckSelectionButton* b = trucks->trucksSelectionButtonList[1].get();
    EXPECT_EQ(a->ItemId, "truck_a");
    EXPECT_EQ(b->ItemId, "truck_b");
    // The first tap gives the second something to undo. With a single tap, a highlight that stayed
    // on two trucks would go unnoticed.
    EXPECT_TRUE(testing_support::Tap(a->selectButton));
    EXPECT_TRUE(testing_support::Tap(b->selectButton));
    EXPECT_FALSE(a->backgroundImageActive->gameObject().activeSelf());
    EXPECT_TRUE(b->backgroundImageActive->gameObject().activeSelf());
    // The choice is already stored by the tap, before the confirm button is fired. Confirming is
    // only expected to fade the list out.
    EXPECT_EQ(backend->pfProfile.profileGeneral->FavoriteTuckId, "truck_b");

    trucks->confirmButton->Fire();
    StepSeconds(0.3);
    EXPECT_EQ(root->TruckSelectPanel->opacity(), 0.f);

    // Shown again, the list reuses its items.
    Jov::Events::UIMenu::ShowTruckSelectionPanel.Call(true);
    EXPECT_EQ(trucks->trucksSelectionButtonList.size(), 2u);
}

// ---- achievements ----

TEST_F(ProfilePagesTest, TheAchievementsPageLightsOnlyReachedAchievementsOfTheContent) {
    Open();
    ASSERT_EQ(achievementsPage->achievementItemList.size(), 3u);
    // Nothing is reached yet, so every item must have its dim look before the test lights one of
    // them.
    for (const auto& item : achievementsPage->achievementItemList) {
        SCOPED_TRACE(item->ItemId);
        EXPECT_TRUE(item->filter->gameObject().activeSelf());
        EXPECT_FALSE(item->achievementImageActiveBackground->gameObject().activeSelf());
        EXPECT_EQ(item->achievementNameBackground->color(), Jov::HighlightLook::kDimName.ToColor());
    }

    Reach(Type::ManOfAction, true);
    Reach(Type::LuckyDriver);  // not in the content
    // Raising the event again updates the existing items in place of adding new ones, hence still
    // three. Only index 1 may change, and its neighbours are checked for that reason.
    Jov::Events::UIMenu::ShowAchievementsPanel.Call(true);
    ASSERT_EQ(achievementsPage->achievementItemList.size(), 3u) << "a reached type without content adds nothing";
    const auto& items = achievementsPage->achievementItemList;
    EXPECT_EQ(items[1]->ItemId, "ManOfAction");
    EXPECT_EQ(items[1]->gameObject().name(), "ManOfAction");
    EXPECT_FALSE(items[1]->filter->gameObject().activeSelf());
    EXPECT_EQ(items[1]->achievementExplanationBackground->color(), Jov::HighlightLook::kLitExplanation.ToColor());
    EXPECT_TRUE(items[0]->filter->gameObject().activeSelf());
    EXPECT_TRUE(items[2]->filter->gameObject().activeSelf());
}

TEST_F(ProfilePagesTest, ThePopUpShowsTheUnseenOnceAndSavesTheMarks) {
    // This one was seen before, so it must take no slot. The two unseen entries after it fill
    // slots 0 and 1, and the slots do not follow the positions in the list.
    Reach(Type::KingOfOnline, true);
    Reach(Type::LuckyDriver);  // not in the content: the pop-up shows it all the same
    Reach(Type::Modifier);
    menu->achievementPanel->SetActive(true);
    Jov::Events::UIMenu::ShowNewAchievementPopUpPanel.Call();
    EXPECT_EQ(Slots(), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(ShowedFlags(), (std::vector<bool>{true, true, true}));
    // Two marks were set but only one save is raised, so the save covers the whole showing, not
    // each achievement.
    EXPECT_EQ(heard->achievementSaves, 1);

    Jov::Events::UIMenu::ShowNewAchievementPopUpPanel.Call();
    EXPECT_EQ(Slots(), (std::vector<bool>(5, false))) << "everything is seen now";

    popUp->closeButton->Fire();
    EXPECT_FALSE(menu->achievementPanel->activeSelf());
}

TEST_F(ProfilePagesTest, MoreUnseenThanSlotsShowsTheFirstAndKeepsTheRestForTheNextVisit) {
    // Eight distinct types, cast from the values 1 to 8, against five slots. The first showing
    // takes entries 0 to 4 and the second the remaining three, in list order.
    for (int i = 0; i < 8; ++i) Reach(static_cast<Type>(1 + i));
    menu->achievementPanel->SetActive(true);
    Jov::Events::UIMenu::ShowNewAchievementPopUpPanel.Call();
    EXPECT_EQ(Slots(), (std::vector<bool>(5, true)));
    // Only entries that got a slot may be marked. Marking all eight here would lose the last
    // three, as the pop-up skips whatever has been seen.
    EXPECT_EQ(ShowedFlags(), (std::vector<bool>{true, true, true, true, true, false, false, false}));
    EXPECT_EQ(heard->achievementSaves, 1);

    Jov::Events::UIMenu::ShowNewAchievementPopUpPanel.Call();
    EXPECT_EQ(Slots(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(ShowedFlags(), (std::vector<bool>(8, true)));
    EXPECT_EQ(heard->achievementSaves, 2);
}

// ---- leaderboards and friends ----

TEST_F(ProfilePagesTest, EachBoardShowsItsCachedListWithItsUnitAndThePlayersRowLit) {
    auto& lists = backend->pfLeaderboard;
    // The rival's name carries markup to check that a board prints it literally. The speed record
    // list is left empty on purpose, to give a board without rows.
    lists.SelfWorthList = {Member("rival", "<color=#FF0000>Big</color>", 1234567, 0), Member("me", "Alex", 390000, 1)};
    lists.ExperienceList = {Member("me", "Alex", 1500, 0)};
    lists.BestDriftList = {Member("rival", "Big", 800, 0), Member("me", "Alex", 20, 1)};
    lists.BestJumpList = {Member("me", "Alex", 35, 0)};
    OpenBoards();
    EXPECT_EQ(boards->shownBoard(), Jov::LeaderboardPanel::Board::SelfWorth);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1 <color=#FF0000>Big</color> $1,234,567", "2 Alex $390,000 [you]"}));

    struct Row {
        engine::Button* tab;
        std::vector<std::string> rows;
    };
    // The order of the tabs is part of the test. Boards with one, two and no rows follow each
    // other, and the last entry returns to the first board, so both clearing and refilling are
    // covered.
    const Row rows[] = {
        {boards->experienceListButton.get(), {"1 Alex 1500 Exp [you]"}},
        {boards->bestDriftListButton.get(), {"1 Big 800 Drift Point", "2 Alex 20 Drift Point [you]"}},
        {boards->bestJumpListButton.get(), {"1 Alex 35 m [you]"}},
        {boards->speedRecordListButton.get(), {}},
        {boards->selfWorthListButton.get(), {"1 <color=#FF0000>Big</color> $1,234,567", "2 Alex $390,000 [you]"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tab->gameObject().name());
        row.tab->Fire();
        EXPECT_EQ(Rows(), row.rows) << "no row of an earlier board is left";
        // All five tabs are compared each time, so the tab chosen before must have gone back to
        // black when the new one turns green.
        for (engine::Button* tab : {boards->selfWorthListButton.get(), boards->experienceListButton.get(),
                                    boards->bestDriftListButton.get(), boards->bestJumpListButton.get(),
                                    boards->speedRecordListButton.get()})
            EXPECT_EQ(tab->gameObject().Get<engine::Image>()->color(),
                      tab == row.tab ? engine::Color::green() : engine::Color::black());
    }
    // A unit the function does not know adds no suffix, and the number stands alone.
    EXPECT_EQ(Jov::LeaderboardItem::ValueText(7, "unknown"), "7");
}

TEST_F(ProfilePagesTest, TheFriendsPageComesOverTheMenuAndItsBackButtonAsksForTheMainMenu) {
    Jov::Events::UIMenu::ShowFriendsPanel.Call();
    StepSeconds(0.3);
    EXPECT_EQ(menu->FriendsPanel->opacity(), 1.f);
    // The button only raises the request. Whether the main menu really appears is not checked
    // here, just that it was asked for exactly once.
    menu->FriendsPanel->gameObject().Get<Jov::FriendsRootPanel>()->backButton->Fire();
    EXPECT_EQ(heard->mainMenuShows, 1);
}

}  // namespace profile_pages_test
