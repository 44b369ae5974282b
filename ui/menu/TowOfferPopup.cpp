#include "ui/menu/TowOfferPopup.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PanelGroup.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

void TowOfferPopup::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<TowOfferPopup&>(copy);
    using engine::CopyField;
    CopyField(to.watchButton, watchButton, map);
    CopyField(to.payButton, payButton, map);
}

void TowOfferPopup::HideWithPopUpEffect() {
    PanelActivator::DeActivePopUpWithEffect(gameObject().Get<engine::PanelGroup>(), kPopUpSeconds, 0);
}

}  // namespace Jov
