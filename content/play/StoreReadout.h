#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {
class IAPListener;
}

namespace content::play {

// Store purchases as the script runner shows them, naming the product and the transaction only:
//   "Store purchase: <product id>", then "Store purchase completed: transaction <id>",
//   "Store purchase failed: <reason>" or "Store purchase deferred";
//   for a receipt handed to the backend "Receipt validated: <product id>" or
//   "Receipt refused: <product id> (<error name>)".
// Lives across scene loads with the runner.
class StoreReadout : public engine::Component, public Readout {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    std::vector<std::string> TakeLines() override;

private:
    void Listen();

    std::vector<std::string> _lines;
    Jov::EventHooks _bus;
    Jov::EventHooks _listenerHooks;
    engine::Ref<Jov::IAPListener> _listener;
    std::vector<std::string> _receiptsOut;  // product ids handed over, oldest first
    std::set<std::string> _deferredShown;
};

}  // namespace content::play
