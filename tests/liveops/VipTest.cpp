// The VIP page and its fill screen as the menu scene builds them, over the local service whose first level costs
// DM 1,000: the bar, the texts and the level pages, the fill screen's bounds, its balance check and the fill,
// the level reached, and the top level where there is nothing to fill.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/PlayerClientFixture.h"
#include "content/scenes/MenuDailyLoginVip.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "liveops/VipFillPanel.h"
#include "liveops/VipPrizeItem.h"
#include "liveops/VipRootPanel.h"
#include "models/content/ContentVIP.h"
#include "models/content/VIPRuleData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileStatistics.h"
#include "models/profile/ProfileVIP.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace vip_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::VipRootPanel;
using testing_support::Tap;
using Json = platform::backend::service::Json;

// The bar has ten segments, so at this price one segment costs 100 diamonds. The figures in the
// tests follow from it: three segments filled are 300, and the remaining seven cost 700.
constexpr std::uint32_t kLevelOnePrice = 1000;

// Title data is kept as text, so the entry is parsed, changed and written back; a change to the
// parsed copy alone would be lost. Only the first rule is touched, and the later levels keep their
// own prices. The entry must hold at least one rule with a fillCurrency.
void EditSeed(backend_testing::SeedContent& seed) {
    for (auto& [key, text] : seed.titleData) {
        if (key != "VipData") continue;
        Json vip = Json::parse(text);
        vip["vipRuleDataList"][0]["fillCurrency"]["Amount"] = kLevelOnePrice;
        text = vip.dump();
    }
}

// What the fill screen raises.
class FillAsked : public engine::Component {
public:
    // Both events go into one list, so their order can be checked as well. The number after "fill"
    // is the segment to fill up to, not the number added: from 3 filled, "fill 6" ends at 600 of
    // 1000.
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::UIMenu::ShowErrorVipFill, [this] { asked.push_back("error"); });
        _hooks.AddLinked(this, Jov::Events::UIMenu::VipFill, [this](int rate) { asked.push_back("fill " + std::to_string(rate)); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<std::string> asked;

private:
    Jov::EventHooks _hooks;
};

// A signed-in player with the service's VIP content in the cache, three segments of VIP 1 filled, and the screen
// as the menu scene builds it.
class VipTest : public backend_testing::PlayerClientFixture {
protected:
    VipTest() : PlayerClientFixture(&EditSeed) {}

    void SetUp() override {
        PlayerClientFixture::SetUp();
        // The cache is read from the service's own seed after EditSeed has changed it, so the
        // client and the service agree on the price. Both the lookup and the read result are used
        // unchecked, so the entry has to exist and parse.
        manager->pfContent.contentVip = M::ModelJson::Read<M::ContentVIP>(*service().seed().FindTitleData("VipData")).Value();
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        content::BuildDailyLoginAndVip(*built.menu, *built.mainMenu, built.canvas);
        menu = built.menu;
        asked = NewObject("Asked")->Add<FillAsked>();
        Step();
        root = menu->vipPanel->Get<VipRootPanel>();
        fill = root->vipFillPanel->gameObject().Get<Jov::VipFillPanel>();
        // The three segments are filled through the real event and the service's answer, so the
        // profile and the service start out alike. A mismatch is fatal here, and the test body
        // then does not run.
        ASSERT_EQ(Answered([] { Jov::Events::UIMenu::VipFill.Call(3); }), (Calls{"balances", "vip", "close(false)"}));
        // The recorder was already listening during the fill above and holds "fill 3", which would
        // otherwise stand at the head of each test's list.
        asked->asked.clear();
    }

    void Open() {
        menu->OpenVipPanel();
        StepSeconds(1);
    }
    // Needs the page to be open already, because the button that leads to the fill screen is on
    // it.
    void OpenFill() {
        ASSERT_TRUE(Tap(root->fillButton));
        StepSeconds(1);
    }
    // Sets the service's balance and the client's cached count together. The fill screen decides
    // from the cache, without a request, while the service charges its own balance; setting one
    // alone would let the two disagree.
    void Diamonds(int count) {
        SetBalance("DM", count);
        manager->pfInventory.virtualCurrency->DiamondCount = count;
    }
    // The prize lines of the page shown, with their marks.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        // Hidden items are left over from fuller pages and are skipped. Each mark is appended with
        // a leading space to whatever the text is, so a cash text ending in a space reads "50000
        // locked" with two, and a line without text is just " locked".
        for (const auto& item : root->vipPrizeItemList)
            if (item->gameObject().activeSelf())
                lines.push_back(item->explanationText->text() + (item->tickImage->gameObject().activeSelf() ? " ticked" : "") +
                                (item->lockedImage->gameObject().activeSelf() ? " locked" : ""));
        return lines;
    }

    Jov::UIManagerMenu* menu = nullptr;
    VipRootPanel* root = nullptr;
    Jov::VipFillPanel* fill = nullptr;
    FillAsked* asked = nullptr;
};

TEST_F(VipTest, ThePageShowsTheBarWhatTheRestCostsAndAPagePerLevel) {
    Open();
    EXPECT_EQ(root->currentVipLevelText->text(), "0");
    // Three of ten segments at 1000 give 300 and a fill of 0.3, which leaves the 700 that the
    // explanation names.
    EXPECT_EQ(root->fillText->text(), "300 /1000");
    EXPECT_FLOAT_EQ(root->fillImage->fill(), 0.3f);
    // The field is typed as plain text, so the cast is needed to reach the coloured runs. It gives
    // null for a text that is not rich, and the assertion stops the test before that is used.
    const auto* explanation = dynamic_cast<const engine::RichText*>(root->vipExplanationText.get());
    ASSERT_NE(explanation, nullptr);
    EXPECT_EQ(explanation->ShownText(), "FILL 700 diamond, become VIP 1");
    // Colour channels run from 0 to 1, so the bytes are divided by 255; 0xE4 is 228 and gives
    // about 0.894.
    const engine::Color highlight{0xE4 / 255.f, 0xB5 / 255.f, 0x03 / 255.f, 1};
    std::vector<std::string> highlighted;
    for (const auto& run : explanation->Runs())
        if (run.color == highlight) highlighted.push_back(run.text);
    EXPECT_EQ(highlighted, (std::vector<std::string>{"700", "VIP 1"}));
    EXPECT_FALSE(root->maxVipText->gameObject().activeSelf());
    EXPECT_TRUE(root->fillButton->gameObject().activeSelf());

    // Page 0 has no prizes; the arrows stop at 0 and at the top level.
    EXPECT_TRUE(root->vipNoPrize->activeSelf());
    EXPECT_TRUE(Lines().empty());
    EXPECT_FALSE(root->leftButton->interactable());
    EXPECT_TRUE(root->rightButton->interactable());
    for (int page = 1; page <= 5; ++page) ASSERT_TRUE(Tap(root->rightButton)) << page;
    EXPECT_EQ(root->currentVipLevelPage, 5);
    EXPECT_EQ(root->vipLevelBonusText->text(), "VIP 5 BONUS");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"50000  locked", " locked"})) << "the cash, then the character";
    for (int page = 6; page <= 10; ++page) ASSERT_TRUE(Tap(root->rightButton)) << page;
    EXPECT_FALSE(root->rightButton->interactable());
    // PageSelect takes a step and not a page number. It is called directly because the right arrow
    // is disabled on page 10 and can't be tapped, so this checks the limit inside the method as
    // well as the one on the button.
    root->PageSelect(1);
    EXPECT_EQ(root->currentVipLevelPage, 10) << "no page past the top level";
}

TEST_F(VipTest, TheFillScreenKeepsItsBoundsAndChecksTheDiamondsBeforeItAsks) {
    Open();
    OpenFill();
    EXPECT_GE(root->vipFillPanel->opacity(), 1.f);
    // The screen opens at what is already filled, so nothing is owed yet. The amount is the number
    // of segments above 3 times 100.
    EXPECT_EQ(fill->increaseRate, 3);
    EXPECT_EQ(fill->amountText->text(), "0");
    ASSERT_TRUE(Tap(fill->decreaseButton));
    EXPECT_EQ(fill->increaseRate, 3) << "not below what is filled";
    // Nine presses from 3 would reach 12, so the last two must have no effect although the button
    // still takes them. The four steps down that follow then give 6; a count that had run on
    // unseen would give 8.
    for (int press = 0; press < 9; ++press) ASSERT_TRUE(Tap(fill->increaseButton));
    EXPECT_EQ(fill->increaseRate, 10) << "not above ten";
    EXPECT_EQ(fill->amountText->text(), "700");
    for (int press = 0; press < 4; ++press) ASSERT_TRUE(Tap(fill->decreaseButton));
    EXPECT_EQ(fill->increaseRate, 6);
    EXPECT_EQ(fill->amountText->text(), "300");
    EXPECT_FLOAT_EQ(fill->fillImage->fill(), 0.6f);
    EXPECT_EQ(fill->Cost(), 300);

    // One diamond short of the cost of 300. The check happens on the client: the error is raised
    // and no request is sent.
    Diamonds(299);
    EXPECT_EQ(Sent([&] { ASSERT_TRUE(Tap(fill->fillButton)); }), 0);
    EXPECT_EQ(asked->asked, std::vector<std::string>{"error"});

    // A balance equal to the cost is enough. It is spent to the last diamond, and the cached count
    // at the end shows that the answer was carried back to the client.
    Diamonds(300);
    EXPECT_EQ(Answered([&] { ASSERT_TRUE(Tap(fill->fillButton)); }), (Calls{"balances", "vip", "close(false)"}));
    EXPECT_EQ(asked->asked, (std::vector<std::string>{"error", "fill 6"}));
    StepSeconds(1);
    EXPECT_GE(root->basePanel->opacity(), 1.f) << "the page comes back";
    EXPECT_EQ(root->fillText->text(), "600 /1000");
    EXPECT_FLOAT_EQ(root->fillImage->fill(), 0.6f);
    EXPECT_EQ(manager->pfInventory.virtualCurrency->DiamondCount, 0);
}

TEST_F(VipTest, AFullBarRaisesTheLevelGrantsItsPrizesAndTicksItsLines) {
    Open();
    // The prize is measured as a difference, so the test does not depend on the cash the player
    // starts with.
    const int cash = Cash();
    OpenFill();
    // Seven presses lead from 3 to 10 and cost 700. A full bar raises the level and starts again
    // from zero against VIP 2's own price, the 150 that EditSeed left alone.
    for (int press = 0; press < 7; ++press) ASSERT_TRUE(Tap(fill->increaseButton));
    EXPECT_EQ(Answered([&] { ASSERT_TRUE(Tap(fill->fillButton)); }), (Calls{"balances", "vip", "close(false)"}));
    StepSeconds(1);
    EXPECT_EQ(root->currentVipLevelText->text(), "1");
    EXPECT_EQ(Cash(), cash + 50000) << "level 1's prize";
    EXPECT_EQ(root->fillText->text(), "0 /150") << "towards VIP 2";
    EXPECT_EQ(root->currentVipLevelPage, 1) << "the player's level's page";
    EXPECT_EQ(Lines(), std::vector<std::string>{"50000  ticked"});
    ASSERT_TRUE(Tap(root->rightButton));
    EXPECT_EQ(Lines(), std::vector<std::string>{"50000  locked"});
}

// At the top level, with no rule for the next level, or with a level priced at nothing, the page shows what
// it can and the fill screen never opens on a price it does not have.
TEST_F(VipTest, WithNothingToFillTheBarGivesWayAndTheFillScreenStaysShut) {
    struct Case {
        const char* name;
        std::function<void(M::ContentVIP&, M::ProfileStatistics&)> edit;
        bool fillable;
        float bar;
    };
    // The player starts at level 0, so the first rule is the one for the next level; erasing it
    // leaves no price to fill towards. A price of zero still counts as fillable, but 300 of it
    // can't be expressed as a share, so the bar has to show 0.
    const Case cases[] = {
        {"the top level", [](M::ContentVIP&, M::ProfileStatistics& s) { s.VIPLevel = 10; }, false, 0},
        {"no rule for the next level",
         [](M::ContentVIP& c, M::ProfileStatistics&) { c.vipRuleDataList->erase(c.vipRuleDataList->begin()); }, false, 0},
        {"a next level priced at nothing",
         [](M::ContentVIP& c, M::ProfileStatistics&) { c.vipRuleDataList->front()->fillCurrency->Amount = 0; }, true, 0},
    };
    const M::ContentVIP shipped = *manager->pfContent.contentVip;
    const M::ProfileStatistics player = *manager->pfProfile.profileStatistics;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Copying the content copies only pointers to its rules, so the list is rebuilt with rules
        // of its own, and the first rule gets its own currency, which one edit changes. Without
        // this the edits would reach the shared originals. The other rules still share their
        // currencies and must not be edited.
        auto content = std::make_shared<M::ContentVIP>(shipped);
        content->vipRuleDataList.emplace();
        for (const auto& rule : *shipped.vipRuleDataList) content->vipRuleDataList->push_back(std::make_shared<M::VIPRuleData>(*rule));
        content->vipRuleDataList->front()->fillCurrency = std::make_shared<M::JovCurrency>(*shipped.vipRuleDataList->front()->fillCurrency);
        auto statistics = std::make_shared<M::ProfileStatistics>(player);
        c.edit(*content, *statistics);
        manager->pfContent.contentVip = content;
        manager->pfProfile.profileStatistics = statistics;
        Open();
        EXPECT_EQ(root->fillButton->gameObject().activeSelf(), c.fillable);
        EXPECT_EQ(root->maxVipText->gameObject().activeSelf(), !c.fillable);
        EXPECT_EQ(root->vipBarField->gameObject().activeSelf(), c.fillable);
        EXPECT_EQ(root->vipExplanationText->gameObject().activeSelf(), c.fillable);
        if (c.fillable) {
            EXPECT_FLOAT_EQ(root->fillImage->fill(), c.bar);
        }
        // The fill screen is asked for by the event and by a direct call, so neither way may open
        // it when there is nothing to fill.
        Jov::Events::UIMenu::ShowVipFillPanel.Call();
        root->ShowVipFillPanel();
        StepSeconds(1);
        if (!c.fillable) {
            EXPECT_LE(root->vipFillPanel->opacity(), 0.f);
        }
        // Returns to the base page, so the next case opens from there even if the fill screen came
        // up.
        root->ShowBasePanel();
        StepSeconds(1);
    }
}

}  // namespace vip_test
