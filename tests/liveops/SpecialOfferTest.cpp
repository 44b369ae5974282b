// The special offer as the menu scene builds it: its two variants, the question asked on leaving, the running
// lights of its menu button and its cards' tags.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "content/scenes/MenuLuckyWheelOffer.h"
#include "content/support/MenuCanvas.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/SpecialOfferAreYouSurePopUpPanel.h"
#include "liveops/SpecialOfferButtonAnimation.h"
#include "liveops/SpecialOfferItem.h"
#include "liveops/SpecialOfferPanel.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "support/EngineTest.h"
#include "support/Tap.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/UIManagerMenu.h"

namespace special_offer_test {

namespace M = MAVO3::Server::Domain::Models;
using Jov::SpecialOfferPanel;
using testing_support::Tap;

// The offer purchases the bus carries, as id and price.
class PurchasesHeard : public engine::Component {
public:
    // Each purchase becomes one string of id, currency number and amount, so a single comparison
    // covers all three. The Voldo offer reads "zanvo_bundle_so_voldo_world 4 1799", where 4 is the
    // numeric value of CurrencyCode::RM.
    void OnEnabled() override {
        _hooks.AddLinked(this, Jov::Events::UICommon::PurchaseSpecialOffer, [this](const std::string& id, M::JovCurrency& price) {
            purchases.push_back(id + " " + std::to_string(static_cast<int>(price.CurrencyCode)) + " " + std::to_string(price.Amount));
        });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }
    std::vector<std::string> purchases;

private:
    Jov::EventHooks _hooks;
};

// The menu's canvas with the offer as the scene builds it, a backend client holding the store's two offers,
// and the bus's purchases heard.
class SpecialOfferTest : public testing_support::EngineTest {
protected:
    // The store's offers are in place before the canvas is built and the panel is looked up. The
    // test bodies can still empty the list later, and the next purchase follows the change.
    void SetUp() override {
        EngineTest::SetUp();
        backend = NewObject("Backend")->Add<Jov::PlayFabManager>();
        // Only the first element names std::pair; it settles the type and the second is converted
        // to it. The price is deduced as int, hence the cast below. The local offer hides the
        // fixture's member of the same name, which is set further down.
        for (const auto& [id, price] : {std::pair{"zanvo_bundle_so_scania_world", 1999}, {"zanvo_bundle_so_voldo_world", 1799}}) {
            auto offer = std::make_shared<M::EconomyBundle<M::IEconomyItem>>();
            offer->PurchaseItemId = id;
            offer->SalePrice = std::make_shared<M::JovCurrency>(M::JovCurrency{M::CurrencyCode::RM, static_cast<std::uint32_t>(price)});
            backend->pfEconomy.specialOfferList.push_back(offer);
        }
        const menu_canvas_testing::MenuCanvas built = menu_canvas_testing::BuildMenuCanvas(*engine::Scenes::Active());
        content::BuildLuckyWheelAndOffer(*built.menu, *built.mainMenu, built.canvas);
        menu = built.menu;
        heard = NewObject("Heard")->Add<PurchasesHeard>();
        Step();
        offer = &menu->SpecialOfferPanel->gameObject();
        panel = offer->Get<SpecialOfferPanel>();
    }

    void Open() {
        menu->OpenSpecialOffer();
        StepSeconds(0.6);
    }
    // The device's back key, held for one frame.
    void PressBack() {
        // The key has to stay down across a Step, since a press and release without a frame
        // between them would leave no frame in which it is held. The half second after the release
        // gives the question or the closing time to finish.
        engine::Input::Test::PressKey(engine::Key::Escape);
        Step();
        engine::Input::Test::ReleaseKey(engine::Key::Escape);
        StepSeconds(0.5);
    }
    // areYouSurePopUpPanel is the group that fades, so the question's component is fetched from
    // the same object. The result is dereferenced unchecked, which requires that the scene builder
    // put the component there.
    const Jov::SpecialOfferAreYouSurePopUpPanel& Question() const {
        return *panel->areYouSurePopUpPanel->gameObject().Get<Jov::SpecialOfferAreYouSurePopUpPanel>();
    }

    Jov::PlayFabManager* backend = nullptr;
    Jov::UIManagerMenu* menu = nullptr;
    engine::GameObject* offer = nullptr;
    SpecialOfferPanel* panel = nullptr;
    PurchasesHeard* heard = nullptr;
};

TEST_F(SpecialOfferTest, EachVariantNamesItsTruckAndBuysItsOwnEntryThroughTheStore) {
    // Checked before the first Open, so the panel must already have registered itself when the
    // scene is built.
    EXPECT_EQ(SpecialOfferPanel::Instance.get(), panel);
    struct Case {
        bool american;
        const char* name;
        const char* bought;
    };
    // The American variant buys the second entry of the store's list and the other buys the first,
    // so the entry has to be picked by its id and not by its position.
    for (const Case& c : {Case{true, "VOLDO FM", "zanvo_bundle_so_voldo_world 4 1799"},
                          Case{false, "SACANIA R620", "zanvo_bundle_so_scania_world 4 1999"}}) {
        SCOPED_TRACE(c.name);
        // The flag is set before Open because the name is written as the panel opens. The same
        // panel serves both cases, so the second one also checks that nothing of the first
        // remains.
        panel->isAmericanTruck = c.american;
        heard->purchases.clear();
        Open();
        EXPECT_EQ(panel->carNameText->text(), c.name);
        ASSERT_TRUE(Tap(panel->buyButton));
        EXPECT_EQ(heard->purchases, std::vector<std::string>{c.bought});
        // Closes through the menu and so goes round the question that the back button would ask.
        menu->CloseSpecialOffer();
        Step();
    }
    // No store entry for the variant: the buy raises nothing.
    backend->pfEconomy.specialOfferList.clear();
    heard->purchases.clear();
    // The offer must still open and its button still take the tap when the store has no entry.
    // Only the purchase event stays away.
    Open();
    ASSERT_TRUE(Tap(panel->buyButton));
    EXPECT_TRUE(heard->purchases.empty());
}

TEST_F(SpecialOfferTest, LeavingAsksFirstAndTheQuestionEitherClosesTheOfferOrBuysIt) {
    panel->isAmericanTruck = true;
    Open();
    ASSERT_TRUE(offer->activeSelf());
    ASSERT_TRUE(menu->specialOfferObject) << "the offer's 3D presentation";
    EXPECT_EQ(menu->lastPanel, SpecialOfferPanel::kOfferPage);

    // The back button asks; under the question the offer's own buttons take no touch.
    ASSERT_TRUE(Tap(panel->backButton));
    StepSeconds(0.5);
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_GE(panel->areYouSurePopUpPanel->opacity(), 1);
    // Tap reports false because the question covers the button. The single purchase expected two
    // lines down confirms that this refused tap bought nothing.
    EXPECT_FALSE(Tap(panel->buyButton));
    ASSERT_TRUE(Tap(Question().buyButton));
    EXPECT_EQ(heard->purchases, std::vector<std::string>{"zanvo_bundle_so_voldo_world 4 1799"}) << "the same purchase";

    // Buying leaves the question open, so its close button can still be tapped. That button closes
    // the whole offer and not just the question: the page goes, the 3D presentation is released
    // and the menu returns to its main page.
    ASSERT_TRUE(Tap(Question().closeButton));
    StepSeconds(0.5);
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_FALSE(menu->specialOfferObject);
    EXPECT_EQ(menu->lastPanel, "mainMenu");

    // The back key asks first too, and a second press leaves.
    Open();
    PressBack();
    EXPECT_GE(panel->areYouSurePopUpPanel->opacity(), 1);
    EXPECT_TRUE(offer->activeSelf());
    PressBack();
    EXPECT_FALSE(offer->activeSelf());
}

TEST_F(SpecialOfferTest, TheButtonsLightsComeOnOneByOneAndGoOutTogether) {
    engine::GameObject* button = NewObject("SpecialOfferButton");
    std::vector<engine::Image*> lights;
    for (const char* name : {"Light0", "Light1"}) {
        auto* light = engine::GameObject::Create(name, button)->Add<engine::Image>();
        // Only the alpha is set to zero, so the lights start dark and keep their colour. Without
        // it, a light that the animation has not reached yet could not be told from one already
        // lit.
        light->setColor(light->color().WithAlpha(0));
        lights.push_back(light);
    }
    auto* running = button->Add<Jov::SpecialOfferButtonAnimation>();
    // The list is filled after the component is added but before the first frame is stepped, so
    // the round starts with both lights known.
    for (engine::Image* light : lights) running->lightImageList.emplace_back(light);
    // The two limits leave a gap: a light at alpha 0.5 is neither on nor off. That is why the
    // light that is halfway through its fade is tested with a negated off rather than with on.
    const auto on = [&](std::size_t i) { return lights[i]->color().a > 0.99f; };
    const auto off = [&](std::size_t i) { return lights[i]->color().a < 0.01f; };
    // Light 0 comes on at 0.35 s and again at 0.7 s, light 1 by 1.05 s; then both go out together and light 0
    // starts the next round 0.2 s later.
    StepSeconds(0.4);
    EXPECT_TRUE(on(0));
    EXPECT_TRUE(off(1));
    StepSeconds(0.6);
    EXPECT_TRUE(on(0));
    EXPECT_FALSE(off(1)) << "light 1 coming on";
    StepSeconds(0.2);
    EXPECT_TRUE(off(0) && off(1));
    StepSeconds(0.25);
    EXPECT_TRUE(on(0));
    EXPECT_TRUE(off(1));
    // Without lights nothing runs.
    NewObject("Unlit")->Add<Jov::SpecialOfferButtonAnimation>();
    StepSeconds(1);
}

TEST_F(SpecialOfferTest, ACardShowsTheDiscountForABoostAndTheTimeForADriverAndBothForBoth) {
    Jov::SpecialOfferItem* card = offer->FindBelow<Jov::SpecialOfferItem>(true);
    ASSERT_TRUE(card);
    // The id contains both "boost" and "driver", so this one call has to bring up both tags, the
    // discount of %75 and the time of 7 DAYS. Neither may switch the other off.
    card->SetContentItem("offer_boost_driver_pack");
    EXPECT_TRUE(card->tagUpImage->gameObject().activeSelf());
    EXPECT_EQ(card->tagDiscountText->text(), "%75");
    EXPECT_TRUE(card->tagDiscountText->gameObject().activeSelf());
    EXPECT_EQ(card->tagTimeCountText->text(), "7");
    EXPECT_EQ(card->tagTimeText->text(), "DAYS");
    EXPECT_TRUE(card->tagTimeText->gameObject().activeSelf());
}

}  // namespace special_offer_test
