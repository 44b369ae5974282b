// The score pop-ups and records of the gameplay UI manager: jumps, drifts, the speed record, cash and diamond
// banners. Until their screens exist, what world code calls is recorded.
#include "ui/gameplay/UIManagerGamePlay.h"

#include <string>

namespace Jov {

void UIManagerGamePlay::JumpedScore() { Record("JumpedScore"); }
void UIManagerGamePlay::DriftingScore() { Record("DriftingScore"); }
void UIManagerGamePlay::StartedScore() { Record("StartedScore"); }
void UIManagerGamePlay::FinishedJumpScore() { Record("FinishedJumpScore"); }
void UIManagerGamePlay::FinalizeDrifting() { Record("FinalizeDrifting"); }
void UIManagerGamePlay::FinishedScore() { Record("FinishedScore"); }
void UIManagerGamePlay::DisableScorePopup() { Record("DisableScorePopup"); }
void UIManagerGamePlay::CashPlus(int cashToAdd) { Record("CashPlus " + std::to_string(cashToAdd)); }
void UIManagerGamePlay::SaveCash() { Record("SaveCash"); }
void UIManagerGamePlay::DiamondCollected() { Record("DiamondCollected"); }

// Per-frame steps of the family.
void UIManagerGamePlay::SpeedRecordStep() {}
void UIManagerGamePlay::ScoringStep() {}

}  // namespace Jov
