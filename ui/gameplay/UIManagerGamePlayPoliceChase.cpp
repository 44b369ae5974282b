// The police chase of the gameplay UI manager: police zones, the chase and its stars, escape and bust.
// Until its screens exist, what world code calls is recorded.
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void UIManagerGamePlay::PoliceCarZoneEntered(engine::GameObject* zone) { Record("PoliceCarZoneEntered " + NameOf(zone)); }
void UIManagerGamePlay::PoliceCarZoneExited(engine::GameObject* zone) { Record("PoliceCarZoneExited " + NameOf(zone)); }
void UIManagerGamePlay::HitCitizen() { Record("HitCitizen"); }
void UIManagerGamePlay::HitCitizenAudio(bool male) { Record(male ? "HitCitizenAudio male" : "HitCitizenAudio female"); }
void UIManagerGamePlay::PoliceChaseStarted() { Record("PoliceChaseStarted"); }
void UIManagerGamePlay::SpawnPoliceSUV(engine::GameObject* point) { Record("SpawnPoliceSUV " + NameOf(point)); }
void UIManagerGamePlay::PoliceStarActivate() { Record("PoliceStarActivate"); }
void UIManagerGamePlay::PoliceEscaped() { Record("PoliceEscaped"); }
void UIManagerGamePlay::PoliceBusted() { Record("PoliceBusted"); }
void UIManagerGamePlay::ResetPoliceValues() { Record("ResetPoliceValues"); }
void UIManagerGamePlay::ContinueEscapedButton() { Record("ContinueEscapedButton"); }
void UIManagerGamePlay::ContinueCaughtButton() { Record("ContinueCaughtButton"); }

// Per-frame step of the family, while a chase runs.
void UIManagerGamePlay::PoliceChaseStep() {}

}  // namespace Jov
