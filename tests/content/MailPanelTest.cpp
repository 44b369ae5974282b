/*
 * Drives the mail page through its rows, its back button and the menu events, over a mail cache
 * the tests fill by hand. The fixture sets up strings, backend and listener on a root that
 * outlives the scene load, then builds the page. A typical test adds mail, calls Open, taps rows
 * and reads the page's state. Opening unread mail collects ids in readList, and leaving raises
 * them as one batch, which ReadBatches records. The last test covers the mail icon, which needs no
 * open page.
 */
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "models/profile/JovNews.h"
#include "models/profile/ProfileNews.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "content/scenes/MenuMailFollowUs.h"
#include "content/support/MenuCanvas.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/menu/MailIconAnimation.h"
#include "ui/menu/MailPanel.h"
#include "ui/menu/MailSelectionButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace mail_page_test {

namespace M = MAVO3::Server::Domain::Models;
using engine::GameObject;
using testing_support::Tap;

// Shared by the table's registration and the manager's tableReference, which must name the same
// table.
constexpr const char* kTable = "MailText";

// Each read batch the page raises.
class ReadBatches : public engine::Component {
public:
    // The same object and method pair is added and removed, so the listener is off the event
    // whenever the component is disabled.
    void OnEnabled() override { Jov::Events::UIMenu::MailRead += {this, &ReadBatches::OnRead}; }
    void OnDisabled() override { Jov::Events::UIMenu::MailRead -= {this, &ReadBatches::OnRead}; }
    std::vector<std::vector<std::string>> batches;

private:
    // Copied, so a recorded batch keeps its ids whatever happens to the raiser's list afterwards.
    void OnRead(std::vector<std::string>& ids) { batches.push_back(ids); }
};

// The mail page as the menu scene builds it, on the menu's canvas over the backend client's mail cache and a
// small string table. The main menu's buttons, which the way back brings back, are built with the main menu.
class MailPanelTest : public testing_support::EngineTest {
protected:
    MailPanelTest() {
        engine::Localization::RegisterLocale("en", "en");
        engine::Localization::RegisterTable(kTable, "en", R"({"subject_truck": "New truck", "text_truck": "Your {Truck ID} is ready, {Truck ID}!",
                                                               "sender_garage": "Garage", "text_plain": "Drive safe"})");
        GameObject* root = NewObject("Root");
        // Has to come before LoadScene, or the load would take the backend, the texts and the
        // listener away with the old scene.
        engine::World::KeepAcrossLoads(root);
        backend = root->Add<Jov::PlayFabManager>();
        texts = root->Add<Jov::LocalizationManager>();
        texts->tableReference = kTable;
        heard = root->Add<ReadBatches>();
        // Mail appends to this object's list, so it must exist before a test adds its first
        // message.
        backend->pfProfile.profileNews = std::make_shared<M::ProfileNews>();

        LoadScene("MailScene", menu_canvas_testing::MenuPagesScene(content::BuildMailAndFollowUs));
        Step();
        menu = Jov::UIManagerMenu::Instance.get();
        page = menu->mailPanel->Get<Jov::MailPanel>();
        // An object made here takes the place of the menu's buttons. It starts switched off, so
        // that the way back can be seen switching it on.
        menu->mainParent = GameObject::Create("MainParent", &Jov::MainMenuPanel::Instance->gameObject());
        menu->mainParent->SetActive(false);
        // The localization settings arrive some frames later, and texts are looked up only after
        // that. This is an EXPECT because a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(StepUntil([&] { return texts->localizationSettings; }));
    }

    // Returns the very object put in the cache, so a test can watch the page change its state. The
    // subject and sender are the same for each message; only the id, the state and the body key
    // differ.
    std::shared_ptr<M::JovNews> Mail(const std::string& id, M::NewsState state, const std::string& text = "text_plain") {
        auto news = std::make_shared<M::JovNews>();
        news->NewsId = id;
        news->NewsState = state;
        news->TitleId = "subject_truck";
        news->SenderId = "sender_garage";
        news->MessageId = text;
        backend->pfProfile.profileNews->newsList->push_back(news);
        return news;
    }

    // The top bar's mail button: the page switched on, then its show event; the page has faded in.
    void Open() {
        page->gameObject().SetActive(true);
        Jov::Events::UIMenu::ShowMailPanel.Call();
        StepSeconds(0.5);
    }

    // Lists the shown rows in list order as name and state, for example "u1 unread". Empty
    // references and hidden rows are left out, since the list may keep rows that are not in use.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const auto& row : page->mailSelectionButtonList)
            if (row && row->gameObject().activeSelf())
                rows.push_back(row->gameObject().name() + (row->ShowsRead() ? " read" : " unread"));
        return rows;
    }

    // Finds a row by the news id it carries as its name. Unlike Rows it does not ask whether the
    // row is shown, and it gives null when no row has the id.
    Jov::MailSelectionButton* Row(const std::string& id) const {
        for (const auto& row : page->mailSelectionButtonList)
            if (row && row->gameObject().name() == id) return row.get();
        return nullptr;
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::LocalizationManager* texts = nullptr;
    ReadBatches* heard = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    Jov::MailPanel* page = nullptr;
};

// The mail goes in as r1, u1, r2, u2, u3 and must come out as u1, u2, u3, r1, r2: split by state,
// with the cache order kept inside each group.
TEST_F(MailPanelTest, UnreadMessagesComeFirstInCacheOrderThenTheReadOnesWithTheirTexts) {
    Mail("r1", M::NewsState::Read);
    Mail("u1", M::NewsState::Unread);
    Mail("r2", M::NewsState::Read);
    Mail("u2", M::NewsState::Unread);
    Mail("u3", M::NewsState::Unread);
    Open();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"u1 unread", "u2 unread", "u3 unread", "r1 read", "r2 read"}));
    // A row has separate labels for its unread and read looks, so each text is read from the label
    // that fits the row's state.
    EXPECT_EQ(Row("u1")->mailSubjectUnread->text(), "New truck");
    EXPECT_EQ(Row("r1")->mailSenderRead->text(), "Garage");
}

TEST_F(MailPanelTest, AnUnreadMessageOpenedTwiceIsReportedOnceAndAReadOneNotAtAll) {
    const auto unread = Mail("u1", M::NewsState::Unread);
    Mail("r1", M::NewsState::Read);
    Open();
    ASSERT_TRUE(Tap(Row("u1")->selectButton));
    ASSERT_TRUE(Tap(Row("u1")->selectButton));
    ASSERT_TRUE(Tap(Row("r1")->selectButton));
    Step(2);
    // Three taps leave one id: the second tap on u1 finds it already read, and r1 was read from
    // the start.
    EXPECT_EQ(page->readList, std::vector<std::string>{"u1"});
    EXPECT_EQ(unread->NewsState, M::NewsState::Read) << "read in the cache at once";
    EXPECT_TRUE(Row("u1")->ShowsRead()) << "the opened row shows read where it stands";
    EXPECT_EQ(Rows().front(), "u1 read");

    // Leaving hands over the collected ids, then empties the list and the subject, so the next
    // visit starts clear.
    ASSERT_TRUE(Tap(page->backButton));
    ASSERT_EQ(heard->batches.size(), 1u);
    EXPECT_EQ(heard->batches[0], std::vector<std::string>{"u1"});
    EXPECT_TRUE(page->readList.empty());
    EXPECT_EQ(page->subjectText->text(), "");
}

TEST_F(MailPanelTest, LeavingWithoutOpeningAnythingRaisesAnEmptyBatchAndNoBackendCall) {
    Mail("u1", M::NewsState::Unread);
    Open();
    // Counted after the page is open, so that calls made up to then do not matter and only the
    // leaving is measured.
    const int calls = platform::backend::PlayFabSdk::Current().CallCount("ExecuteFunction");
    ASSERT_TRUE(Tap(page->backButton));
    Step(2);
    ASSERT_EQ(heard->batches.size(), 1u);
    EXPECT_TRUE(heard->batches[0].empty());
    EXPECT_EQ(platform::backend::PlayFabSdk::Current().CallCount("ExecuteFunction"), calls);
}

// The messages are raised straight through the MailSelected event, without a row or a cache entry.
// They are marked read, so opening them is not about reporting but only about the text shown.
TEST_F(MailPanelTest, TheTruckOfTheCustomDataTakesThePlaceholderAndAMessageWithoutKeepsItsText) {
    struct Case {
        const char* what;
        const char* text;
        M::Map<M::Text> customData;
        std::string shown;
    };
    // In the first case both placeholders become truck_daf_xf_018, the first value of the ordered
    // map, and the second value x is not used. Absent and empty custom data are separate cases
    // because the field is optional, and both leave the braces standing.
    const std::vector<Case> cases = {
        {"the first value fills every placeholder", "text_truck",
         M::OrderedMap<M::Text>{{"TruckId", "truck_daf_xf_018"}, {"Other", "x"}},
         "Your truck_daf_xf_018 is ready, truck_daf_xf_018!"},
        {"no custom data", "text_truck", std::nullopt, "Your {Truck ID} is ready, {Truck ID}!"},
        {"empty custom data", "text_truck", M::OrderedMap<M::Text>{}, "Your {Truck ID} is ready, {Truck ID}!"},
        {"a text without a placeholder", "text_plain", M::OrderedMap<M::Text>{{"TruckId", "truck_a"}}, "Drive safe"},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        M::JovNews news;
        news.NewsId = "n";
        news.NewsState = M::NewsState::Read;
        news.TitleId = "subject_truck";
        news.MessageId = c.text;
        news.CustomData = c.customData;
        Jov::Events::UIMenu::MailSelected.Call(news);
        Step(3);
        EXPECT_EQ(page->subjectText->text(), "New truck");
        EXPECT_EQ(page->messageText->text(), c.shown);
    }
    EXPECT_FALSE(log().Contains("Mail:")) << "a player build keeps mail out of the log";
}

TEST_F(MailPanelTest, TheBackKeyActsOnlyWhileThePageIsVisibleAndReturnsWhereThePlayerCameFrom) {
    Open();
    // Hides the page through its group, then calls the back handler directly, because a tap could
    // not reach a hidden button.
    Jov::PanelActivator::DeActivePanel(page->canvasGroup);
    page->BackButtonClick();
    EXPECT_TRUE(heard->batches.empty()) << "a hidden page ignores the back key";

    struct Case {
        const char* firstLocked;
        const char* lastLocked;
        const char* lastPanel;
        const char* lastLockedAfter;
    };
    // The panel returned to is firstLocked if it is set, otherwise lastLocked, otherwise mainMenu.
    // So upgrade with shopPanel gives upgrade, while an empty first entry with shopPanel gives
    // shopPanel. The last locked panel stays as it was in each case.
    const Case cases[] = {
        {"", "", "mainMenu", ""},
        {"", "shopPanel", "shopPanel", "shopPanel"},
        {"customize", "", "customize", ""},
        {"upgrade", "shopPanel", "upgrade", "shopPanel"},
        {"avatar", "old", "avatar", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLocked + std::string("/") + c.lastLocked);
        // Opened again for each case, since the previous way back switched the page off.
        Open();
        menu->firstLockedPanel = c.firstLocked;
        menu->lastLockedPanel = c.lastLocked;
        // Set to the mail page itself, so an expected panel can only be there if the back click
        // wrote it.
        menu->lastPanel = "mailPanel";
        page->BackButtonClick();
        EXPECT_EQ(menu->lastPanel, c.lastPanel);
        EXPECT_EQ(menu->lastLockedPanel, c.lastLockedAfter);
        EXPECT_FALSE(page->gameObject().activeSelf()) << "the page goes until the next visit";
        EXPECT_EQ(page->canvasGroup->opacity(), 0.f);
        EXPECT_TRUE(menu->mainParent->activeSelf()) << "the menu's buttons come back";
    }
    // One batch for each case, five in all; the press on the hidden page at the top added none.
    EXPECT_EQ(heard->batches.size(), std::size(cases));
}

TEST_F(MailPanelTest, TheMailIconWigglesOverAndOverWhileUnreadMailWaitsAndStaysStillWithout) {
    // Builds an icon with its images and timing filled in before the next Step, in which the
    // component starts and reads them.
    const auto icon = [this](const char* name) {
        GameObject* button = NewObject(name);
        auto* wiggle = button->Add<Jov::MailIconAnimation>();
        wiggle->mailImage = button->Add<engine::Image>();
        wiggle->mailImageHead = GameObject::Create("Head", button)->Add<engine::Image>();
        wiggle->duration = 0.25f;
        wiggle->rotateValue = 30;
        return wiggle;
    };
    // Made while the cache is still empty. The second icon is made after the mail is added,
    // because the decision is taken at an icon's start.
    Jov::MailIconAnimation* still = icon("Still");
    Step();
    EXPECT_FALSE(still->Running()) << "no unread mail at its start";

    Mail("u1", M::NewsState::Unread);
    Jov::MailIconAnimation* wiggle = icon("Wiggle");
    Step();
    ASSERT_TRUE(wiggle->Running());
    engine::Transform& head = wiggle->mailImageHead->transform();
    // The looks at the flap fall at about 0.45, 0.55 and 0.95 seconds. The last comes two
    // durations of 0.25 after the first, so it meets the flap open again.
    StepSeconds(0.25 + 0.2);
    EXPECT_GT(head.localEulerAngles().x, 5.f) << "the flap tips open after the shake";
    StepSeconds(0.1);
    EXPECT_LT(head.localEulerAngles().x, 1.f) << "and is back at its start for the next cycle";
    StepSeconds(0.4);
    EXPECT_GT(head.localEulerAngles().x, 5.f) << "the next cycle tips it again";
}

}  // namespace mail_page_test
