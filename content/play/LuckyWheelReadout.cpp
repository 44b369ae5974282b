/*
 * Tells the script runner what the lucky wheel and the special offer show, by comparing each
 * screen with what was told before. Texts such as the buttons and balances are told when they
 * differ, while events such as the congratulations are told once, as a flag goes from false to
 * true. Once the wheel page is no longer fully shown, its memory is wiped, so the next showing is
 * told from the start.
 */
#include "content/play/LuckyWheelReadout.h"

#include <cmath>

#include "content/play/TextOf.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "liveops/LuckyWheelCongratulationsPanel.h"
#include "liveops/LuckyWheelPanel.h"
#include "liveops/SpecialOfferPanel.h"
#include "liveops/WheelPieRewardItem.h"
#include "ui/framework/JovUIButton.h"
#include "ui/menu/TopBarWithProfilePanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace content::play {

namespace {

// Full opacity is required, so nothing is told while a group is still fading in.
bool FullyShown(const engine::PanelGroup* group) {
    return group && group->gameObject().activeInHierarchy() && group->opacity() >= 1;
}

const Jov::LuckyWheelPanel* Wheel() {
    const Jov::UIManagerMenu* menu = Jov::UIManagerMenu::Instance.get();
    return menu && menu->luckyWheelPanel ? menu->luckyWheelPanel->Get<Jov::LuckyWheelPanel>() : nullptr;
}

template <class Widget>
bool Shown(const engine::Ref<Widget>& widget) {
    // Looks at the widget's own switch, not its parents'; TakeLines has already checked that the
    // page itself is on show.
    return widget && widget->gameObject().activeSelf();
}

std::string ButtonsLine(const Jov::LuckyWheelPanel& page) {
    std::string line;
    const auto add = [&line](const std::string& part) { line += (line.empty() ? "" : ", ") + part; };
    // The ad button stays on the page while it cannot be pressed, and is then told as "waiting".
    if (Shown(page.spinNowVideoButton))
        add(std::string("ad spin ") + (page.spinNowVideoButton->interactable() ? "free" : "waiting"));
    if (Shown(page.spinNowIAPFreeButton)) add("tickets " + TextOf(page.remainingSpinText));
    if (Shown(page.spinNowIAPBuyButton)) add("buy " + TextOf(page.spinRealMoneyText));
    return "Lucky wheel buttons: " + (line.empty() ? std::string("none") : line);
}

}  // namespace

// A slice points up from the wheel's centre at its own angle; the one whose angle, counted clockwise from the
// pointer, lies within its 45 degrees is the one the pointer shows.
int LuckyWheelReadout::SliceUnderPointer() {
    const Jov::LuckyWheelPanel* page = Wheel();
    if (!page) return -1;
    for (std::size_t j = 0; j < page->wheelPieRewardItemList.size(); ++j) {
        const auto& slice = page->wheelPieRewardItemList[j];
        if (!slice || !slice->gameObject().activeSelf()) continue;
        const float angle = slice->transform().eulerAngles().z;
        // Turns the slice's anticlockwise angle into a clockwise one from 0 up to 360: an angle of
        // 330 gives 30, and 0 gives 0. Adding 360 and taking the remainder again keeps the result
        // from being negative for angles above 360.
        const float clockwise = std::fmod(std::fmod(360.f - angle, 360.f) + 360.f, 360.f);
        // The 0.01 degrees absorb rounding at the border between slices. A slice at 359.995 counts
        // as standing at 0 and is chosen, while its neighbour at 44.995 is refused, so the two do
        // not both match.
        if (clockwise < Jov::LuckyWheelPanel::kSliceDegrees - 0.01f || clockwise > 359.99f) return static_cast<int>(j);
    }
    return -1;
}

std::vector<std::string> LuckyWheelReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::LuckyWheelPanel* page = Wheel();
    if (!page || !FullyShown(page->canvasGroup.get())) {
        _buttons.clear();
        _balances.clear();
        _countdownTold = false;
        _congratulationsShown = false;
        return lines;
    }
    if (std::string buttons = ButtonsLine(*page); buttons != _buttons) {
        lines.push_back(buttons);
        _buttons = std::move(buttons);
    }
    const bool counting = page->countdownField && page->countdownField->gameObject().activeInHierarchy();
    // The countdown's text keeps changing, so a flag rather than the text decides: one line as the
    // field appears, and another only after it has gone and come back.
    if (counting && !_countdownTold) lines.push_back("Lucky wheel: next free spin in " + TextOf(page->countdownText));
    _countdownTold = counting;
    const bool congratulations = FullyShown(page->congratulationsPanel.get());
    if (congratulations && !_congratulationsShown) {
        // The slice is read as the congratulations reach full opacity. With none under the pointer
        // its line is left out, but the prize is still told. The index fits `slices`, as
        // SliceUnderPointer walks the same list.
        const int slice = SliceUnderPointer();
        const auto& slices = page->wheelPieRewardItemList;
        if (slice >= 0)
            lines.push_back("Lucky wheel stopped on slice " + std::to_string(slice) + ": " +
                            slices[static_cast<std::size_t>(slice)]->ItemId);
        // A missing pop-up or picture leaves its part of the line empty; the line itself is still
        // printed.
        const auto* popup = page->congratulationsPanel->gameObject().Get<Jov::LuckyWheelCongratulationsPanel>();
        const engine::Sprite* picture = popup && popup->rewardImage ? popup->rewardImage->sprite() : nullptr;
        lines.push_back("Congratulations: " + (popup ? TextOf(popup->rewardCountText) : std::string{}) + " (" +
                        (picture ? picture->name() : std::string{}) + ")");
    }
    _congratulationsShown = congratulations;
    if (const Jov::TopBarWithProfilePanel* bar = Jov::TopBarWithProfilePanel::Instance.get()) {
        std::string balances = "Balances: cash " + TextOf(bar->cashCountText) + ", diamonds " + TextOf(bar->diamondCountText);
        if (balances != _balances) lines.push_back(balances);
        _balances = std::move(balances);
    }
    return lines;
}

std::vector<std::string> SpecialOfferReadout::TakeLines() {
    std::vector<std::string> lines;
    const Jov::SpecialOfferPanel* offer = Jov::SpecialOfferPanel::Instance.get();
    // Coming in and going use different tests: the offer is shown at full opacity, but closed only
    // when its object is inactive or gone.
    const bool shown = offer && FullyShown(offer->canvasGroup.get());
    const bool open = offer && offer->gameObject().activeInHierarchy();
    if (shown && !_shown) lines.push_back("Special offer: " + TextOf(offer->carNameText));
    if (_shown && !open) lines.push_back("Special offer closed");
    // While the offer fades, it is open but not fully shown, and `_shown` keeps its value. Fading
    // in, it stays false until the offer line is told; fading out, it stays true until the object
    // goes inactive, which tells "closed" once.
    if (shown || !open) _shown = shown;
    // `open` also proves that `offer` is not null, which the lines below rely on.
    const bool asking = open && FullyShown(offer->areYouSurePopUpPanel.get());
    if (asking && !_asking) {
        const engine::GameObject* question = offer->areYouSurePopUpPanel->gameObject().ChildNamed("QuestionText");
        const auto* text = question ? question->Get<engine::Text>() : nullptr;
        lines.push_back("Special offer asks: " + (text ? text->text() : std::string{}));
    }
    _asking = asking;
    return lines;
}

}  // namespace content::play
