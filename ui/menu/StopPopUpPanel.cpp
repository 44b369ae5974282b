#include "ui/menu/StopPopUpPanel.h"

#include "engine/ui/Button.h"

namespace Jov {

void StopPopUpPanel::OnEnabled() {
    if (sleepButton) sleepButton->onClick.AddListener({this, &StopPopUpPanel::Sleep});
}

void StopPopUpPanel::OnDisabled() {
    if (sleepButton) sleepButton->onClick.RemoveListener({this, &StopPopUpPanel::Sleep});
}

}  // namespace Jov
