// The street events of the gameplay UI manager: the event card, the start sequences, checkpoints, results,
// sprint races, speed cameras and jump-X ramps. Until their screens exist, what world code calls is recorded.
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

// The starters are placed from the mission list with the street events' screens.
void UIManagerGamePlay::EventStarter() {}

void UIManagerGamePlay::OpenEventInfo() { Record("OpenEventInfo"); }
void UIManagerGamePlay::CloseEventInfo() { Record("CloseEventInfo"); }
void UIManagerGamePlay::StartEvent() { Record("StartEvent"); }
void UIManagerGamePlay::MoveCheckpointCollider() { Record("MoveCheckpointCollider"); }
void UIManagerGamePlay::FinishedEvent() { Record("FinishedEvent"); }
void UIManagerGamePlay::FailedEvent() { Record("FailedEvent"); }
void UIManagerGamePlay::SaveEvent() { Record("SaveEvent"); }
void UIManagerGamePlay::ResetCarInputs() { Record("ResetCarInputs"); }
void UIManagerGamePlay::RemoveCloseTrafficVehicles() { Record("RemoveCloseTrafficVehicles"); }
void UIManagerGamePlay::DestroyRacerCars() { Record("DestroyRacerCars"); }
void UIManagerGamePlay::SetDriftExtremeDashboard() { Record("SetDriftExtremeDashboard"); }
void UIManagerGamePlay::TryAgainButton() { Record("TryAgainButton"); }
void UIManagerGamePlay::CancelFailedEventButton() { Record("CancelFailedEventButton"); }
void UIManagerGamePlay::LeaveEventButtonFailed() { Record("LeaveEventButtonFailed"); }
void UIManagerGamePlay::FinishedContinueButton() { Record("FinishedContinueButton"); }
void UIManagerGamePlay::ContinueEvent() { Record("ContinueEvent"); }
void UIManagerGamePlay::CloseFinishedParentPanel() { Record("CloseFinishedParentPanel"); }
void UIManagerGamePlay::LeaveEventButton() { Record("LeaveEventButton"); }
void UIManagerGamePlay::CheckAndLeaveEvents() { Record("CheckAndLeaveEvents"); }
void UIManagerGamePlay::ResetParkourButton() { Record("ResetParkourButton"); }

// Per-frame steps of the family.
void UIManagerGamePlay::WrongWayStep() {}

}  // namespace Jov
