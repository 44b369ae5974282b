#include "liveops/PrivacyPolicyPanel.h"

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Jov {

// The scene hands the button over after the panel is added and enabled, so the first listener goes on here.
void PrivacyPolicyPanel::OnStarted() { AddListeners(); }

void PrivacyPolicyPanel::OnEnabled() { AddListeners(); }

void PrivacyPolicyPanel::AddListeners() {
    if (_listening || !agreeButton) return;
    _listening = true;
    agreeButton->onClick.AddListener([this] { Agree(); });
}

void PrivacyPolicyPanel::OnDisabled() {
    if (agreeButton) agreeButton->onClick.RemoveAllListeners();
    _listening = false;
}

void PrivacyPolicyPanel::Agree() {
    Events::UIInitialize::ShowAgeLimitPanel.Call();
    if (agreeImageActive) agreeImageActive->SetActive(true);
}

}  // namespace Jov
