#pragma once

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct EconomyCashData;

// A currency pack of the catalogue, as a store entry or prize list holds it; it has no item id.
struct EconomyCash : IEconomyItem {
    EconomyCash();
    void SetData(Text name, Shared<EconomyCashData> data);

    Text CashName = "";  // the catalogue item's display name
    Shared<EconomyCashData> economyCashData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("CashName", &EconomyCash::CashName),
                          JsonKey("economyCashData", &EconomyCash::economyCashData));
    }
};
MODELS_JSON_RECORD(EconomyCash);

}  // namespace MAVO3::Server::Domain::Models
