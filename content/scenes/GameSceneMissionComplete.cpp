/*
 * Lays out the mission-complete screen and wires it to two components on the same object: the
 * panel, which gets the texts, pictures and buttons to fill, and the animations, which get the
 * parts that move. Each sliding part is created at its final place on one axis and far outside the
 * screen on the other, so the reveal has only one coordinate to change. The reward rows come from
 * a table of member pointers, which fills both components in one loop. All of it is built while
 * the screen is inactive.
 */
#include "content/scenes/GameSceneMissionComplete.h"

#include "content/scenes/MenuWidgets.h"
#include "engine/GameObject.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/MissionCompleteAnimations.h"
#include "gameplay/MissionCompletePanel.h"

namespace content {

namespace {

using engine::GameObject;
using engine::Vector2;
using menu_widgets::PageButton;
using menu_widgets::Placed;
using Panel = Jov::MissionCompletePanel;

// Where the sliding parts wait before the reveal: left of the screen for the background and the rows, below it
// for the banner and the buttons, above it for the top strip.
constexpr float kOffLeft = -2400;
constexpr float kBelow = -1400;
// The top strip lies a further 440 up inside its parent, so it waits at 1840 and comes to rest at
// 440.
constexpr float kAbove = 1400;
constexpr Vector2 kScreenSize{1920, 1080};

engine::Text* Label(const char* name, GameObject* parent, Vector2 at, Vector2 size = {220, 60}) {
    return Placed(name, parent, at, size)->Add<engine::Text>();
}

engine::Image* Picture(const char* name, GameObject* parent, Vector2 at, Vector2 size = {60, 60}) {
    return Placed(name, parent, at, size)->Add<engine::Image>();
}

// One reward row: its value, price, price picture, the dashes shown in place of empty values, and its
// experience.
struct RowParts {
    const char* name;
    // Pointers to members, not to objects: the table is constant and shared, and BuildRows applies
    // each entry to the panel it is given.
    engine::Ref<engine::Text> Panel::*value;
    engine::Ref<engine::Text> Panel::*price;
    engine::Ref<engine::Image> Panel::*priceImage;
    engine::Ref<engine::Image> Panel::*valueHyphen;
    engine::Ref<engine::Image> Panel::*priceHyphen;
    engine::Ref<engine::Text> Panel::*experience;
    // The one entry that belongs to the animations component, because the row slides as a whole
    // while the panel fills what is in it.
    engine::Ref<GameObject> Jov::MissionCompleteAnimations::*row;
};

// The order here is the order on the screen, from top to bottom. A row added to the table pushes
// the sum row down by one step.
const RowParts kRows[] = {
    {"BaseRewardRow", &Panel::baseRewardDistance, &Panel::baseRewardPrice, &Panel::baseRewardPriceImage,
     &Panel::baseRewardDistanceHypenImage, &Panel::baseRewardPriceHypenImage, &Panel::baseRewardXP,
     &Jov::MissionCompleteAnimations::baseRewardRow},
    {"TalentBonusRow", &Panel::talentBonusLevel, &Panel::talentBonusPrice, &Panel::talentPriceImage,
     &Panel::talentBonusLevelHypenImage, &Panel::talentBonusPriceHypenImage, &Panel::talentBonusXP,
     &Jov::MissionCompleteAnimations::talentBonusRow},
    {"TruckPassRow", &Panel::truckPassLevel, &Panel::truckPassPrice, &Panel::truckPassPriceImage,
     &Panel::truckPassLevelHypenImage, &Panel::truckPassPriceHypenImage, &Panel::truckPassXP,
     &Jov::MissionCompleteAnimations::truckPassRow},
    {"CharacterBonusRow", &Panel::characterBonusLevel, &Panel::characterBonusPrice, &Panel::characterBonusPriceImage,
     &Panel::characterBonusLevelHypenImage, &Panel::characterBonusPriceHypenImage, &Panel::characterBonusXP,
     &Jov::MissionCompleteAnimations::characterBonusRow},
    {"BoostBonusRow", &Panel::boostBonusLevel, &Panel::boostBonusPrice, &Panel::boostBonusPriceImage,
     &Panel::boostBonusLevelHypenImage, &Panel::boostBonusPriceHypenImage, &Panel::boostBonusXP,
     &Jov::MissionCompleteAnimations::boostBonusRow},
    {"PenaltiesRow", &Panel::penaltiesLevel, &Panel::penaltiesPrice, &Panel::penaltiesPriceImage,
     &Panel::penaltiesLevelHypenImage, &Panel::penaltiesPriceHypenImage, &Panel::penaltiesXP,
     &Jov::MissionCompleteAnimations::penaltiesRow},
    {"DeliveryRow", &Panel::deliveryType, &Panel::deliveryPrice, &Panel::deliveryPriceImage,
     &Panel::deliveryTypeHypenImage, &Panel::deliveryPriceHypenImage, &Panel::deliveryXP,
     &Jov::MissionCompleteAnimations::deliveryRow},
};

constexpr float kFirstRowY = 270;
constexpr float kRowStep = 75;

// The height is already final; only the horizontal position is off the screen, and the reveal
// brings that to 0.
GameObject* Row(const char* name, GameObject* screen, float y) {
    GameObject* row = Placed(name, screen, {kOffLeft, y}, {1300, 70});
    row->Add<engine::Image>();
    return row;
}

// Seven rows go from 270 down to -180 in steps of 75. The texts and pictures are children of their
// row, so they slide in with it and need no animation of their own.
void BuildRows(Panel& panel, Jov::MissionCompleteAnimations& reveal, GameObject* screen) {
    float y = kFirstRowY;
    for (const RowParts& parts : kRows) {
        GameObject* row = Row(parts.name, screen, y);
        reveal.*parts.row = row;
        panel.*parts.value = Label("Value", row, {-300, 0});
        // The dash has the same place as the value it stands in for, and likewise for the price
        // below, so only one of each pair should show at a time.
        panel.*parts.valueHyphen = Picture("ValueHyphen", row, {-300, 0});
        panel.*parts.price = Label("Price", row, {0, 0});
        panel.*parts.priceImage = Picture("PriceImage", row, {-140, 0});
        panel.*parts.priceHyphen = Picture("PriceHyphen", row, {0, 0});
        panel.*parts.experience = Label("XP", row, {450, 0});
        y -= kRowStep;
    }
    // The loop has already stepped past the last reward row, so y is 270 - 7 * 75 = -255 here, the
    // next free place.
    GameObject* sum = Row("SumRow", screen, y);
    reveal.sumRow = sum;
    panel.summaryLevel = Label("Value", sum, {-450, 0});
    // The three prices of the sum row follow the same pattern as the reward rows. Each slot also
    // keeps its parent object, so an unused price can be hidden together with its picture.
    const struct {
        const char* name;
        engine::Ref<GameObject> Panel::*slot;
        engine::Ref<engine::Text> Panel::*text;
        engine::Ref<engine::Image> Panel::*image;
        float x;
    } kSlots[] = {{"RewardPrice1", &Panel::rewardPrice1, &Panel::summaryPriceText1, &Panel::summaryPriceImage1, -220},
                  {"RewardPrice2", &Panel::rewardPrice2, &Panel::summaryPriceText2, &Panel::summaryPriceImage2, 0},
                  {"RewardPrice3", &Panel::rewardPrice3, &Panel::summaryPriceText3, &Panel::summaryPriceImage3, 220}};
    for (const auto& slot : kSlots) {
        GameObject* place = Placed(slot.name, sum, {slot.x, 0}, {200, 60});
        panel.*slot.slot = place;
        panel.*slot.image = Picture("Image", place, {-70, 0});
        // The 140-wide text and the 60-wide picture together take up the slot's 200 units.
        panel.*slot.text = Label("Text", place, {30, 0}, {140, 60});
    }
    panel.summaryXP = Label("XP", sum, {450, 0});
}

void BuildTopStrip(Panel& panel, Jov::MissionCompleteAnimations& reveal, GameObject* screen) {
    // As large as the whole screen and itself without a picture, so the strip inside can be placed
    // in screen coordinates that hold once this parent has come to 0.
    GameObject* top = Placed("TopBackground", screen, {0, kAbove}, kScreenSize);
    reveal.topBackground = top;
    GameObject* strip = Placed("Strip", top, {0, 440}, {1900, 140});
    strip->Add<engine::Image>();
    panel.drivenDistanceVal = Label("DrivenDistanceVal", strip, {-750, 0});
    panel.timeTakenVal = Label("TimeTakenVal", strip, {-500, 0});
    panel.currentLevelText = Label("CurrentLevelText", strip, {-200, 0}, {80, 60});
    panel.currentExpBar = Picture("CurrentExpBar", strip, {150, 0}, {500, 30});
    // Same place and size as the current experience bar, so the two cover each other exactly and
    // can be read on one scale.
    panel.earnExpBar = Picture("EarnExpBar", strip, {150, 0}, {500, 30});
    panel.experienceText = Label("ExperienceText", strip, {150, -40});
    panel.nextLevelText = Label("NextLevelText", strip, {500, 0}, {80, 60});
    reveal.excellentBadge = Picture("ExcellentBadge", strip, {800, 0}, {120, 120});
}

void BuildBanner(Jov::MissionCompleteAnimations& reveal, GameObject* screen) {
    GameObject* banner = Placed("JobCompleteText", screen, {0, kBelow}, {900, 200});
    reveal.jobCompleteText = banner;
    // The two words are separate texts so that each can be animated alone. They lie 400 apart and
    // are 400 wide, so they meet without overlapping.
    reveal.jobText = Label("JobText", banner, {-200, 0}, {400, 160});
    reveal.completeText = Label("CompleteText", banner, {200, 0}, {400, 160});
    reveal.jobText->setText("JOB");
    reveal.completeText->setText("COMPLETE");
}

void BuildButtons(Panel& panel, Jov::MissionCompleteAnimations& reveal, GameObject* screen) {
    GameObject* buttons = Placed("Buttons", screen, {0, kBelow}, {1300, 160});
    reveal.buttons = buttons;
    // Offsets are relative to the sliding parent: the buttons wait at -1400 - 440 = -1840 and come
    // to rest at -440.
    panel._bonusAdButton = PageButton("BonusAdButton", buttons, {-330, -440}, {420, 120});
    panel.acceptButton = PageButton("AcceptButton", buttons, {330, -440}, {420, 120});
}

}  // namespace

// Expects a valid screen object and adds a fresh panel, animations component and set of parts to
// it, so it should be called once per screen.
void BuildMissionCompletePanel(GameObject* screen) {
    // Built switched off, so the screen binds its buttons and the reveal finds the screen once all is wired.
    const bool wasActive = screen->activeSelf();
    screen->SetActive(false);
    auto* panel = screen->Add<Panel>();
    auto* reveal = screen->Add<Jov::MissionCompleteAnimations>();
    // The resting coordinate for the sliding parts. It works for all of them because each is
    // placed with its sliding axis meant to end at 0; a part that rests elsewhere needs a parent
    // that does the sliding, as the strip and the buttons have.
    reveal->endValue = 0;
    reveal->duration = 0.3f;

    // Created before the banner and the rows so that it lies behind them.
    GameObject* background = Placed("MainPanelBackground", screen, {kOffLeft, 0}, {1500, 900});
    background->Add<engine::Image>();
    reveal->mainPanelBackground = background;
    BuildBanner(*reveal, screen);
    BuildRows(*panel, *reveal, screen);
    BuildTopStrip(*panel, *reveal, screen);
    BuildButtons(*panel, *reveal, screen);

    auto* confetti = GameObject::Create("ConfettiParticle", screen)->Add<engine::ParticleSystem>();
    // Without this, switching the screen on would set off the confetti at once; the reveal holds
    // the particle system and decides when it plays.
    confetti->playOnAwake = false;
    reveal->_confettiParticle = confetti;
    // Puts back the state the screen came in with, so a hidden screen stays hidden after the
    // build.
    screen->SetActive(wasActive);
}

}  // namespace content
