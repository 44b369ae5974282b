/*
 * Polls the gameplay UI, the ad manager and the physics world, and turns differences since the
 * last call into printable lines. TakeLines compares fresh readings with the members that hold the
 * previous ones, so it has to be called repeatedly and each reading is stored as the next
 * baseline. Gravity is compared before the UI is looked up; the other readings need a live UI.
 */
#include "content/play/FreeRoamReadout.h"

#include <cstdio>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "liveops/MediationManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace content::play {

namespace {

// %g drops trailing zeros and keeps six significant digits, so a float -9.81 prints as "-9.81" and
// not with its rounding tail.
std::string GravityText() {
    const engine::Vector3 g = engine::Physics::gravity();
    char text[96];
    std::snprintf(text, sizeof text, "Gravity: %g, %g, %g", static_cast<double>(g.x), static_cast<double>(g.y),
                  static_cast<double>(g.z));
    return text;
}

// Whether the stability switch's caption reads on; `was` while neither caption is up.
bool StabilityShownOn(const Jov::UIManagerGamePlay& ui, bool was) {
    if (ui.espOnText && ui.espOnText->activeSelf()) return true;
    if (ui.espOffText && ui.espOffText->activeSelf()) return false;
    return was;
}

}  // namespace

std::vector<std::string> FreeRoamReadout::TakeLines() {
    std::vector<std::string> lines;
    // The gravity is the world's, also after the game scene: it must be normal again there.
    if (const std::string gravity = GravityText(); gravity != _gravity) {
        // The text is never empty once read, so an empty _gravity marks the first call, which only
        // sets the baseline.
        if (!_gravity.empty()) lines.push_back(gravity);
        _gravity = gravity;
    }
    Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    // A new UI instance starts from fresh baselines; otherwise the old screen's phone or offer
    // would be compared with the new one's. The switch's baseline is read from the new UI itself,
    // so its initial position is not told as a change.
    if (ui != _ui.get()) {
        _ui = ui;
        _phoneShown = false;
        _offer.clear();
        _espOn = ui ? StabilityShownOn(*ui, true) : true;
    }
    if (!ui) return lines;

    const bool phone = ui->phoneParent && ui->phoneParent->activeSelf();
    if (phone != _phoneShown) lines.push_back(phone ? "Phone shown" : "Phone hidden");
    _phoneShown = phone;

    const int asked = Jov::MediationManager::Instance ? Jov::MediationManager::Instance->interstitialRequests : 0;
    // -1 means no count has been read yet, so requests made before the first reading are not told.
    if (_interstitials >= 0 && asked > _interstitials) lines.push_back("Interstitial asked");
    _interstitials = asked;

    if (const bool on = StabilityShownOn(*ui, _espOn); on != _espOn) {
        lines.push_back(on ? "Stability control: on" : "Stability control: off");
        _espOn = on;
    }

    std::string offer;
    if (ui->propertyBuyPanel && ui->propertyBuyPanel->activeSelf() && ui->propertyText)
        offer = "Property offer: " + ui->propertyText->text() + ", buy " +
                (ui->propertyBuyButton && ui->propertyBuyButton->interactable() ? "on" : "off");
    if (!offer.empty() && offer != _offer) lines.push_back(offer);
    // Stored even when empty, so an offer that closes and reopens with the same text is told
    // again.
    _offer = offer;
    return lines;
}

}  // namespace content::play
