// The free-roam extras of the gameplay UI manager: property purchase, gravity zones, truck resets, ESP, time
// scale and the in-game phone. Until their screens exist, what world code calls is recorded.
#include "ui/gameplay/UIManagerGamePlay.h"

namespace Jov {

void UIManagerGamePlay::PropertyTriggerEnter() { Record("PropertyTriggerEnter"); }
void UIManagerGamePlay::PropertyTriggerExit() { Record("PropertyTriggerExit"); }
void UIManagerGamePlay::PropertyBuyButton() { Record("PropertyBuyButton"); }
void UIManagerGamePlay::PropertyBoughtSuccess() { ++propertyBoughtSuccessCalls; }
void UIManagerGamePlay::EnterNoGravityZone() { Record("EnterNoGravityZone"); }
void UIManagerGamePlay::ExitNoGravityZone() { Record("ExitNoGravityZone"); }
// Scheduled every 5 s from the start; the poses are kept with the truck resets.
void UIManagerGamePlay::SaveCarPosition() {}
void UIManagerGamePlay::ResetCarButton() { Record("ResetCarButton"); }
void UIManagerGamePlay::RestartCar() { Record("RestartCar"); }
void UIManagerGamePlay::ESPButton() { Record("ESPButton"); }
void UIManagerGamePlay::TimeScaleButton() { Record("TimeScaleButton"); }
void UIManagerGamePlay::TimeScaleSliderOnValueChanged() { Record("TimeScaleSliderOnValueChanged"); }
void UIManagerGamePlay::Repair() { Record("Repair"); }
void UIManagerGamePlay::PhoneButton() { Record("PhoneButton"); }
void UIManagerGamePlay::PhoneCloseButton() { Record("PhoneCloseButton"); }
void UIManagerGamePlay::SendButton() { Record("SendButton"); }

}  // namespace Jov
