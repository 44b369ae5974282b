/*
 * Builds two full-screen pages under the menu canvas, the lucky wheel and the special offer, and
 * hands them to the menu through public fields. BuildLuckyWheelAndOffer is the way in: it
 * registers the sprites and the offer's template, calls one builder for each screen, and last adds
 * animations to two main menu buttons. The builders create objects, add the page's component and
 * fill in its references, so the order inside them is parent first, then parts. The main menu's
 * two buttons must be set before the call, or their animations are left out.
 */
#include "content/scenes/MenuLuckyWheelOffer.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "content/scenes/MenuPictures.h"
#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/LuckyWheelButtonAnimation.h"
#include "liveops/LuckyWheelCongratulationsPanel.h"
#include "liveops/LuckyWheelManager.h"
#include "liveops/LuckyWheelPanel.h"
#include "liveops/SpecialOfferAreYouSurePopUpPanel.h"
#include "liveops/SpecialOfferButtonAnimation.h"
#include "liveops/SpecialOfferItem.h"
#include "liveops/SpecialOfferPanel.h"
#include "liveops/WheelPieRewardItem.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content {
namespace {

using engine::GameObject;
using menu_widgets::HiddenScreen;
using menu_widgets::PageButton;
using menu_widgets::Decoration;
using menu_widgets::Placed;
using menu_widgets::TextAt;

// The peg angles in BuildWheel are written for eight slices: 360 / 8 = 45 degrees for a slice and
// 22.5 for half of one. Another count here would change how many pegs are made but not their
// spacing, so the two have to change together.
constexpr int kSlices = 8;
// The pegs lie at this distance from the centre, and the pointer's height is reckoned from it. The
// slice template's height of 330 is the same length written out, so a new radius has to be carried
// over there by hand.
constexpr float kWheelRadius = 330;
// The wheel's centre on the screen, and the pointer above its top.
constexpr engine::Vector3 kWheelCentre{-300, 0, 0};
constexpr float kPointerAbove = 40;
constexpr int kOfferLights = 5;

// The pictures the wheel, its pop-up and the offer show: the currencies, the seed's prizes and the offers.
constexpr const char* kSpriteKeys[] = {"CM",
                                       "DM",
                                       "TC",
                                       Jov::LuckyWheelPanel::kBigRewardSpriteKey,
                                       "truck_mercedes_axor_classic_009",
                                       "character_lucky_000",
                                       "character_lucky_001",
                                       "zanvo_bundle_so_voldo_world",
                                       "zanvo_bundle_so_voldo_world_name",
                                       "zanvo_bundle_so_scania_world",
                                       "zanvo_bundle_so_scania_world_name"};




// A full-screen picture under the rest of a screen, so that a press meets the screen and not what lies below.
void Cover(GameObject* screen) { Placed("Background", screen, {}, {1920, 1080})->Add<engine::Image>(); }

// The slice template, pointing up from the wheel's centre; its picture and text are turned by the screen.
Jov::WheelPieRewardItem* BuildSliceTemplate(GameObject* wheel) {
    // The template's origin is the wheel's centre. The background is centred 165 up and is 330
    // tall, so it reaches from 0 at the hub to 330 at the rim, with the prize picture at 230 and
    // the count at 150 on the same line. A slice turned about its origin therefore keeps its point
    // on the hub.
    GameObject* slice = Placed("WheelPieRewardItem", wheel, {}, {260, 330});
    auto* item = slice->Add<Jov::WheelPieRewardItem>();
    item->backgroundImage = Decoration("BackgroundImage", slice, {0, 165}, {260, 330});
    item->itemImage = Decoration("ItemImage", slice, {0, 230}, {90, 90});
    item->itemCountText = TextAt("ItemCountText", slice, {0, 150});
    item->ownedText = TextAt("OwnedText", slice, {0, 90}, "Owned");
    // The owned label is switched off by itself, before the whole template is, so that a slice
    // made from the template and switched on still starts without it.
    item->ownedText->gameObject().SetActive(false);
    slice->SetActive(false);
    return item;
}

// What has to turn is a child of the wheel and what has to keep still is a child of the screen.
// The pegs and the slice template follow the wheel's transform, while the big reward picture and
// the pointer are lined up with its centre but do not share its rotation. The page and the
// LuckyWheelManager are given the same transform, one as the parent of the slices and the other as
// its Circle.
void BuildWheel(Jov::LuckyWheelPanel& page, GameObject* screen) {
    GameObject* wheel = Placed("Wheel", screen, {kWheelCentre.x, kWheelCentre.y}, {700, 700});
    wheel->transform().setLocalPosition(kWheelCentre);
    Decoration("WheelImage", wheel, {}, {700, 700});
    page.wheelPieParent = &wheel->transform();
    page.wheelPieRewardItem = BuildSliceTemplate(wheel);
    // The pegs on the rim, between the slices; the pointer leans as they pass.
    for (int peg = 0; peg < kSlices; ++peg) {
        // Angles run clockwise from the top, because x takes the sine and y the cosine. Peg 0 at
        // 22.5 degrees lands at about (126, 305), peg 1 at 67.5 degrees at about (305, 126) and
        // peg 7 at 337.5 degrees at about (-126, 305). Starting half a slice in puts the pegs on
        // the borders when a slice is centred at the top.
        const double angle = (22.5 + 45.0 * peg) * std::numbers::pi / 180;
        const std::string name = "Peg" + std::to_string(peg);
        GameObject* pin = GameObject::Create(name.c_str(), wheel);
        pin->transform().setLocalPosition({static_cast<float>(kWheelRadius * std::sin(angle)),
                                           static_cast<float>(kWheelRadius * std::cos(angle)), 0});
        page.objectsToMeasure.emplace_back(&pin->transform());
    }
    page.bigRewardImage = Decoration("BigRewardImage", screen, {kWheelCentre.x, kWheelCentre.y}, {160, 160});
    // The pointer belongs to the screen, so the wheel's centre has to be worked in here: x is -300
    // and y is 330 + 40 = 370. The centre's own y is 0 and is not part of the sum, so a wheel
    // moved up or down needs it added here and on the next line.
    engine::Image* pointer = Decoration("ArrowPivot", screen, {kWheelCentre.x, kWheelRadius + kPointerAbove}, {60, 90});
    pointer->transform().setLocalPosition({kWheelCentre.x, kWheelRadius + kPointerAbove, 0});
    page.arrowPivot = &pointer->transform();

    auto* turner = wheel->Add<Jov::LuckyWheelManager>();
    turner->Circle = &wheel->transform();
    turner->Curve = engine::Curve{{0, 0, 0, 2.5f}, {1, 1, 0, 0}};
    // The sound manager plays the spin clip for an ad spin and nothing for a paid one; the wheel's own source
    // is left without a clip, so no spin is heard twice.
    turner->spinAudioSource = wheel->Add<engine::AudioSource>();
    page.luckyWheelManager = turner;
}

// The three ways to spin stand in one column at x 500, 160 apart and 120 tall, which leaves 40
// between them. All three are left switched on here. The remaining spins, the price and the
// countdown time are created without a text and are reached through the page's fields.
void BuildButtons(Jov::LuckyWheelPanel& page, GameObject* screen) {
    using menu_widgets::PageButton;
    page.spinNowVideoButton = PageButton<Jov::JovUIButton>("SpinAd", screen, {500, 200}, {400, 120});
    TextAt("SpinAdText", &page.spinNowVideoButton->gameObject(), {}, "Spin free with a video");
    // The filter has the button's own size, 400 by 120, but a Decoration is no raycast target. A
    // press goes through it to the button, so showing the filter does not by itself stop a spin.
    page.spinNowVideoButtonFilter = Decoration("SpinAdFilter", &page.spinNowVideoButton->gameObject(), {}, {400, 120});
    page.spinNowIAPFreeButton = PageButton<Jov::JovUIButton>("SpinTicket", screen, {500, 40}, {400, 120});
    TextAt("SpinTicketText", &page.spinNowIAPFreeButton->gameObject(), {-60, 0}, "Spin");
    page.remainingSpinText = TextAt("RemainingSpinText", &page.spinNowIAPFreeButton->gameObject(), {120, 0});
    page.spinNowIAPBuyButton = PageButton<Jov::JovUIButton>("BuySpins", screen, {500, -120}, {400, 120});
    TextAt("BuySpinsText", &page.spinNowIAPBuyButton->gameObject(), {0, 25}, "20 spins");
    page.spinRealMoneyText = TextAt("SpinRealMoneyText", &page.spinNowIAPBuyButton->gameObject(), {0, -25});
    GameObject* countdown = Placed("CountdownField", screen, {500, 320}, {400, 80});
    // The page holds the rect of the whole field, and the label and the time are its children, so
    // one switch shows or hides both.
    page.countdownField = countdown->Get<engine::RectTransform>();
    TextAt("CountdownLabel", countdown, {0, 25}, "Next free spin in");
    page.countdownText = TextAt("CountdownText", countdown, {0, -15});
    countdown->SetActive(false);
    page.backButton = PageButton("Back", screen, {-850, 450}, {150, 100});
}

// The pop-up is a child of the wheel screen and cannot be seen while that screen is off. The page
// is given the pop-up's group, not its component. The cover goes in before the title, the picture
// and the button, so that it lies beneath them.
void BuildCongratulations(Jov::LuckyWheelPanel& page, GameObject* screen) {
    GameObject* popup = HiddenScreen("LuckyWheelCongratulationsPanel", screen);
    auto* congratulations = popup->Add<Jov::LuckyWheelCongratulationsPanel>();
    congratulations->canvasGroup = popup->Get<engine::PanelGroup>();
    Cover(popup);
    TextAt("TitleText", popup, {0, 220}, "Congratulations!");
    congratulations->rewardImage = Decoration("RewardImage", popup, {0, 60}, {200, 200});
    congratulations->rewardCountText = TextAt("RewardCountText", popup, {0, -100});
    congratulations->closeButton = PageButton("CloseCongratulations", popup, {0, -220}, {300, 100});
    page.congratulationsPanel = congratulations->canvasGroup;
}

void BuildLuckyWheel(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("LuckyWheelPanel", canvas);
    Cover(screen);
    auto* page = screen->Add<Jov::LuckyWheelPanel>();
    page->canvasGroup = screen->Get<engine::PanelGroup>();
    BuildWheel(*page, screen);
    BuildButtons(*page, screen);
    BuildCongratulations(*page, screen);
    // One screen is handed out in two forms. menu.luckyWheelPanel is the object, which can be
    // switched on and off, while menu.LuckyPanel and mainMenu.luckyWheelPanel are its PanelGroup.
    // The two fields named luckyWheelPanel are therefore not interchangeable.
    menu.luckyWheelPanel = screen;
    menu.LuckyPanel = page->canvasGroup;
    mainMenu.luckyWheelPanel = page->canvasGroup;
    screen->SetActive(false);
}

// The tag texts are siblings of the tag pictures and not their children, so switching off a
// picture would leave its text standing. That is why the five tag parts are switched off one by
// one. The two time texts sit at x 260 and 300, on either side of the tag base's centre at 280.
Jov::SpecialOfferItem* BuildCard(const char* name, GameObject* parent, engine::Vector2 at) {
    GameObject* card = Placed(name, parent, at, {700, 500});
    auto* item = card->Add<Jov::SpecialOfferItem>();
    item->offerImage = Decoration("OfferImage", card, {0, 40}, {600, 340});
    item->offerNameImage = Decoration("OfferNameImage", card, {0, -180}, {400, 80});
    item->tagUpImage = Decoration("TagUpImage", card, {280, 200}, {120, 60});
    item->tagBaseImage = Decoration("TagBaseImage", card, {280, 160}, {120, 60});
    item->tagDiscountText = TextAt("TagDiscountText", card, {280, 200});
    item->tagTimeCountText = TextAt("TagTimeCountText", card, {260, 160});
    item->tagTimeText = TextAt("TagTimeText", card, {300, 160});
    // The tags show only for the items that carry them.
    item->tagUpImage->gameObject().SetActive(false);
    item->tagBaseImage->gameObject().SetActive(false);
    item->tagDiscountText->gameObject().SetActive(false);
    item->tagTimeCountText->gameObject().SetActive(false);
    item->tagTimeText->gameObject().SetActive(false);
    return item;
}

void BuildConfirmation(Jov::SpecialOfferPanel& offer, GameObject* screen) {
    GameObject* popup = HiddenScreen("AreYouSurePopUpPanel", screen);
    Cover(popup);
    TextAt("QuestionText", popup, {0, 150}, "Leave this offer? It will not come again soon.");
    auto* question = popup->Add<Jov::SpecialOfferAreYouSurePopUpPanel>();
    question->buyButton = PageButton<Jov::JovUIButton>("Buy", popup, {-200, -120}, {300, 110});
    question->closeButton = PageButton<Jov::JovUIButton>("Close", popup, {200, -120}, {300, 110});
    offer.areYouSurePopUpPanel = popup->Get<engine::PanelGroup>();
}

void BuildSpecialOffer(Jov::UIManagerMenu& menu, GameObject* canvas) {
    GameObject* screen = HiddenScreen("SpecialOfferPanel", canvas);
    // The offer opens by switching its object on and fading it in: it takes touches whenever it is on.
    auto* group = screen->Get<engine::PanelGroup>();
    group->setInteractable(true);
    group->setBlocksInput(true);
    Cover(screen);
    auto* offer = screen->Add<Jov::SpecialOfferPanel>();
    offer->canvasGroup = group;
    // The scene's variant: the American truck.
    offer->isAmericanTruck = true;
    // The texts, cards and buttons get a group of their own, apart from the screen's. A change to
    // this group leaves the background and the confirmation pop-up alone, since both hang on the
    // screen itself.
    GameObject* content = Placed("OfferContent", screen, {}, {1920, 1080});
    offer->offerContent = content->Add<engine::PanelGroup>();
    offer->carNameText = TextAt("CarNameText", content, {0, 420});
    TextAt("DiscountText", content, {500, 300}, "-50%");
    TextAt("TimeLeftText", content, {0, 360}, "Only for a short time");
    // Both cards take the same spot, so one of them has to be switched off. With isAmericanTruck
    // true the choice below picks the european card, and VoldoCard is the one left on.
    Jov::SpecialOfferItem* american = BuildCard("VoldoCard", content, {0, 40});
    Jov::SpecialOfferItem* european = BuildCard("ScaniaCard", content, {0, 40});
    (offer->isAmericanTruck ? european : american)->gameObject().SetActive(false);
    offer->buyButton = PageButton<Jov::JovUIButton>("Buy", content, {0, -380}, {400, 120});
    offer->backButton = PageButton<Jov::JovUIButton>("Back", content, {-850, 450}, {150, 100});
    BuildConfirmation(*offer, screen);
    menu.SpecialOfferPanel = group;
    screen->SetActive(false);
}

// The offer's 3D presentation: the truck's stand and its light, made each time the offer opens.
GameObject* BuildSpecialOfferParent() {
    // This function is registered as a template's maker, so it takes no arguments and returns a
    // root with its children attached. Positions are relative to that root: the stand is 6 along
    // z, and the light is 4 up, 2 to the side and at z 4.
    GameObject* root = GameObject::Create(Jov::UIManagerMenu::kSpecialOfferTemplate);
    GameObject::Create("OfferTruckStand", root)->transform().setLocalPosition({0, 0, 6});
    GameObject::Create("OfferLight", root)->transform().setLocalPosition({2, 4, 4});
    return root;
}

// A button that is not set is passed over silently. The icon, the sparkle and the lights are
// children of their button, so they move and switch off with it.
void BuildButtonLights(Jov::MainMenuPanel& mainMenu) {
    if (mainMenu.luckyWheelButton) {
        GameObject& button = mainMenu.luckyWheelButton->gameObject();
        auto* spin = button.Add<Jov::LuckyWheelButtonAnimation>();
        spin->luckyWheelImage = Decoration("WheelIcon", &button, {-60, 0}, {70, 70});
        spin->curve = engine::Curve::EaseInOut(0, 0, 1, 1);
        spin->particle = GameObject::Create("Sparkle", &button)->Add<engine::ParticleSystem>();
    }
    if (mainMenu.specialOfferButton) {
        GameObject& button = mainMenu.specialOfferButton->gameObject();
        auto* lights = button.Add<Jov::SpecialOfferButtonAnimation>();
        for (int light = 0; light < kOfferLights; ++light) {
            const std::string name = "Light" + std::to_string(light);
            // The five lights land at x -80, -40, 0, 40 and 80, a row centred on the button. The
            // start is half of (5 - 1) * 40, so a different kOfferLights needs a different start
            // to stay centred.
            engine::Image* image = Decoration(name.c_str(), &button, {-80.f + 40.f * light, 40}, {20, 20});
            // The colour is kept and the alpha goes to 0, so the lights are unseen until something
            // raises it.
            image->setColor(image->color().WithAlpha(0));
            lights->lightImageList.emplace_back(image);
        }
    }
}

}  // namespace

void BuildLuckyWheelAndOffer(Jov::UIManagerMenu& menu, Jov::MainMenuPanel& mainMenu, GameObject* canvas) {
    // Keys already in the catalogue are skipped, so a repeated call leaves them as they are. The
    // maker registered for a key keeps the pointer and not a copy of the text, so the strings in
    // kSpriteKeys have to live as long as the catalogue may call it.
    menu_widgets::RegisterSprites(kSpriteKeys);
    // The maker is registered when nothing is found under the name, so building the menu again
    // does not register it a second time.
    if (!engine::BuiltIn::Load<engine::Template>(Jov::UIManagerMenu::kSpecialOfferTemplate))
        engine::BuiltIn::RegisterTemplate(Jov::UIManagerMenu::kSpecialOfferTemplate, &BuildSpecialOfferParent);
    BuildLuckyWheel(menu, mainMenu, canvas);
    BuildSpecialOffer(menu, canvas);
    BuildButtonLights(mainMenu);
}

}  // namespace content
