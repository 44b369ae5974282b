/*
 * Checks that rows filled into the menu's lists land where a finger can reach them. Each case
 * finds its panel in a built scene and passes the panel's list, template and content parent to
 * Fill, which shows the screen and makes three rows. ExpectEachRowReached then taps the buttons
 * and checks that the rows stay on the screen and clear of each other. Menu pages are restarted
 * and loaded for each case, while the start-up screens share one load.
 */
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "content/Content.h"
#include "content/scenes/MenuCharacterPage.h"
#include "content/scenes/MenuMailFollowUs.h"
#include "content/scenes/MenuProfilePages.h"
#include "content/scenes/TravelScreens.h"
#include "content/support/MenuCanvas.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Rect.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/AchievementItem.h"
#include "ui/menu/AchievementsPanel.h"
#include "ui/menu/CharacterButton.h"
#include "ui/menu/CharacterPanel.h"
#include "ui/menu/CharacterSelectionButton.h"
#include "ui/menu/CharacterSelectionPanel.h"
#include "ui/menu/CharacterSkillItem.h"
#include "ui/menu/CitySelectionButton.h"
#include "ui/menu/CountrySelectionButton.h"
#include "ui/menu/FastTravelSelectTruckButton.h"
#include "ui/menu/FastTravelSelectTruckPanel.h"
#include "ui/menu/FirstGarageMapPanel.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/LeaderboardItem.h"
#include "ui/menu/LeaderboardPanel.h"
#include "ui/menu/MailPanel.h"
#include "ui/menu/MailSelectionButton.h"
#include "ui/menu/ProfileTruckSelectionButton.h"
#include "ui/menu/ProfileTrucksSelectionPanel.h"
#include "ui/menu/TruckSelectionButton.h"
#include "ui/menu/TrucksSelectionPanel.h"

namespace list_screens_test {

using engine::GameObject;
using engine::Ref;

// One row of a filled list, and the control on it a finger presses (none: the row shows, it takes no press).
struct Row {
    // Both pointers are borrowed from the scene, so a Row is good only until the next restart or
    // load.
    GameObject* row;
    const engine::Component* button;
};

// Every screen that fills a list at run time, built by its scene builder and filled with three rows from its own
// template under its own content parent, as the screen's fill does.
class ListScreensTest : public testing_support::EngineTest {
protected:
    // Three rows of the list on its screen shown, the rows it had before hidden first; `button` names the row's
    // button, if it has one.
    template <class Item, class Button = std::nullptr_t>
    static std::vector<Row> Fill(std::vector<Ref<Item>>& list, const Ref<Item>& source,
                                 const Ref<engine::Transform>& parent, Button button = nullptr) {
        // Shown first: a screen coming up rebuilds its list, which would take the rows made here away.
        if (parent) Reveal(parent->gameObject());
        // Rows from an earlier fill would otherwise still be showing among the three under test.
        Jov::ItemList::HideAll(list);
        std::vector<Row> rows;
        for (std::size_t j = 0; j < 3; ++j) {
            Item* item = Jov::ItemList::At(list, j, source, parent);
            // A row that cannot be made ends the fill early, and the short result then fails the
            // count of three in ExpectEachRowReached.
            if (!item) return rows;
            item->gameObject().SetActive(true);
            // The branch has to be chosen at compile time, because std::invoke does not compile
            // with a null pointer constant. When a member pointer is given, it is applied to the
            // item and the reference found there is unwrapped to a plain pointer.
            if constexpr (std::is_same_v<Button, std::nullptr_t>)
                rows.push_back({&item->gameObject(), nullptr});
            else
                rows.push_back({&item->gameObject(), std::invoke(button, *item).get()});
        }
        return rows;
    }

    // The screen a row is on shown, as its panel shows it: every object above on, every group above opaque and
    // taking touches.
    static void Reveal(GameObject& row) {
        // Starts at the object itself and climbs until there is no parent. One inactive ancestor
        // would hide the row, and one group that takes no input would swallow or refuse the tap,
        // so the whole chain is opened. Nothing is switched off again.
        for (GameObject* o = &row; o; o = o->parent()) {
            o->SetActive(true);
            for (engine::PanelGroup* group : o->GetAll<engine::PanelGroup>()) {
                group->setOpacity(1);
                group->setInteractable(true);
                group->setBlocksInput(true);
            }
        }
    }

    // The two overloads differ only in the builder's type, so a case can pass either kind of page
    // builder under the same name.
    void LoadMenuPages(menu_canvas_testing::PagesBuilder build) {
        LoadScene("ListScene", menu_canvas_testing::MenuPagesScene(build));
        Step();
    }
    void LoadMenuPages(menu_canvas_testing::PagesAndWorldBuilder build) {
        LoadScene("ListScene", menu_canvas_testing::MenuPagesScene(build));
        Step();
    }
    template <class T>
    static T& Find() {
        T* found = engine::World::FindFirst<T>(true);
        EXPECT_NE(found, nullptr);
        return *found;
    }

    // Names what lies under the control's centre, for the failure message of a missed tap. It is
    // evaluated only when the expectation fails, so it costs nothing in a passing run.
    static std::string HitName(const engine::Component& control) {
        const auto* rect = control.gameObject().Get<engine::RectTransform>();
        if (!rect) return "nothing: the button has no rect transform";
        const GameObject* hit = engine::EventSystem::Current().HitAt(rect->ScreenRect().center());
        return hit ? hit->name() : "nothing";
    }

    // Each row's button answers a finger at its centre; rows without a button stand apart, inside the screen.
    static void ExpectEachRowReached(const std::vector<Row>& rows) {
        // A failed assertion leaves only this helper, so the calling test goes on to its next
        // case.
        ASSERT_EQ(rows.size(), 3u);
        std::vector<engine::Rect> placed;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE("row " + std::to_string(i));
            // Only the tap depends on a button. The place, bounds and overlap checks below run for
            // rows of both kinds.
            if (rows[i].button) {
                EXPECT_TRUE(testing_support::Tap(rows[i].button))
                    << "a finger on the row's button lands on " << HitName(*rows[i].button);
            }
            const auto* layout = rows[i].row->Get<engine::RectTransform>();
            ASSERT_NE(layout, nullptr) << "a row has a place of its own";
            const engine::Rect rect = layout->ScreenRect();
            // The limits are those of a 1920 by 1080 screen, and a row may touch its edges.
            EXPECT_GE(rect.xMin(), 0);
            EXPECT_GE(rect.yMin(), 0);
            EXPECT_LE(rect.xMax(), 1920);
            EXPECT_LE(rect.yMax(), 1080);
            // Two rectangles overlap when they cross on both axes. The comparisons are strict, so
            // rows may share an edge: spans 0 to 100 and 100 to 200 do not cross, since 100 < 100
            // is false.
            for (const engine::Rect& other : placed)
                EXPECT_FALSE(rect.xMin() < other.xMax() && other.xMin() < rect.xMax() && rect.yMin() < other.yMax() &&
                             other.yMin() < rect.yMax())
                    << "no row over another";
            // Added after the comparison, so a row is not held against itself; three rows give 0 +
            // 1 + 2 = 3 comparisons.
            placed.push_back(rect);
        }
    }
};

TEST_F(ListScreensTest, MenuListsPutEveryRowWhereAFingerReachesIt) {
    struct Case {
        const char* name;
        std::function<void()> load;
        std::function<std::vector<Row>()> fill;
    };
    // The load lambdas capture the fixture because loading is a member call. The fill lambdas need
    // no capture, as Find and Fill are static, and they must run after the load because they look
    // the panel up in the world.
    const std::vector<Case> cases = {
        {"mail", [this] { LoadMenuPages(content::BuildMailAndFollowUs); },
         [] {
             auto& page = Find<Jov::MailPanel>();
             return Fill(page.mailSelectionButtonList, page.mailSelectionButton, page.mailContentParent,
                         &Jov::MailSelectionButton::selectButton);
         }},
        {"fast-travel trucks", [this] { LoadMenuPages(content::BuildMenuTravelScreens); },
         [] {
             auto& page = Find<Jov::FastTravelSelectTruckPanel>();
             return Fill(page.fastTravelSelectTruckButtonList, page.fastTravelSelectTruckButton,
                         page.fastTravelSelectTruckButtonContentParent,
                         &Jov::FastTravelSelectTruckButton::selectButton);
         }},
        {"profile trucks", [this] { LoadMenuPages(content::BuildProfilePages); },
         [] {
             auto& page = Find<Jov::ProfileTrucksSelectionPanel>();
             return Fill(page.trucksSelectionButtonList, page.truckSelectionButton, page.truckContentParent,
                         &Jov::ProfileTruckSelectionButton::selectButton);
         }},
        {"achievements", [this] { LoadMenuPages(content::BuildProfilePages); },
         [] {
             auto& page = Find<Jov::AchievementsPanel>();
             // No button member is passed here, so these rows are checked for their place alone.
             return Fill(page.achievementItemList, page.achievementTemplate, page.achievementContentParent);
         }},
        {"leaderboard", [this] { LoadMenuPages(content::BuildProfilePages); },
         [] {
             auto& page = Find<Jov::LeaderboardPanel>();
             // The rows go into a list of the test's own, which starts empty, so there is nothing
             // to hide first. The returned pointers lead to the row objects and not into this
             // vector, which ends with the lambda.
             std::vector<Ref<Jov::LeaderboardItem>> rows;
             return Fill(rows, page.leaderboardTemplate, page.leaderboardContentParent);
         }},
        {"character cards", [this] { LoadMenuPages(content::BuildCharacterPage); },
         [] {
             auto& page = Find<Jov::CharacterPanel>();
             return Fill(page.characterItemList, page.characterTemplate, page.characterContentParent,
                         &Jov::CharacterButton::frontSelectButton);
         }},
        {"a card's skills", [this] { LoadMenuPages(content::BuildCharacterPage); },
         [] {
             // The skills list belongs to a card, not to the panel, so one card has to be made
             // from the template first. Its own skill list, template and parent are then filled,
             // and the rows checked are the skills.
             auto& page = Find<Jov::CharacterPanel>();
             std::vector<Ref<Jov::CharacterButton>> cards;
             Jov::CharacterButton& card =
                 *Jov::ItemList::At(cards, 0, page.characterTemplate, page.characterContentParent);
             card.gameObject().SetActive(true);
             return Fill(card.characterSkillItemList, card.characterSkillTemplate, card.characterSkillContentParent);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Several cases build the same pages, such as the three on the profile pages. Starting
        // over before the load keeps rows and opened screens of one case out of the next.
        RestartRuntime();
        c.load();
        ExpectEachRowReached(c.fill());
    }
}

// The scene is loaded once for all four lists, so screens opened by an earlier case are not closed
// by the test. Each later list must still be reachable after them; countries and cities even share
// one panel, and the cities come last.
TEST_F(ListScreensTest, StartUpPickListsPutEveryRowWhereAFingerReachesIt) {
    // The content is registered first, because the start-up scene is then loaded by its name.
    content::RegisterAll();
    engine::Scenes::Load(content::kStartupScene);
    Step();
    struct Case {
        const char* name;
        std::function<std::vector<Row>()> fill;
    };
    const std::vector<Case> cases = {
        {"characters",
         [] {
             auto& page = Find<Jov::CharacterSelectionPanel>();
             return Fill(page.characterSelectionButtonList, page.characterSelectionButton,
                         page.characterSelectionButtonContentParent, &Jov::CharacterSelectionButton::selectButton);
         }},
        {"trucks",
         [] {
             auto& page = Find<Jov::TrucksSelectionPanel>();
             return Fill(page.trucksSelectionButtonList, page.truckSelectionButton, page.truckContentParent,
                         &Jov::TruckSelectionButton::selectButton);
         }},
        {"countries",
         [] {
             auto& page = Find<Jov::FirstGarageMapPanel>();
             return Fill(page.countryItemList, page.countryTemplate, page.countryContentParent,
                         &Jov::CountrySelectionButton::selectButton);
         }},
        {"cities",
         [] {
             auto& page = Find<Jov::FirstGarageMapPanel>();
             return Fill(page.cityItemList, page.cityTemplate, page.cityContentParent,
                         &Jov::CitySelectionButton::selectButton);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectEachRowReached(c.fill());
    }
}

}  // namespace list_screens_test
