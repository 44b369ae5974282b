/*
 * Builds a paint item, fills in its name and data record, and defines its JSON codec.
 */
#include "models/economy/EconomyPaint.h"

#include <memory>
#include <optional>
#include <utility>

#include "models/economy/EconomyPaintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

EconomyPaint::EconomyPaint() : economyPaintData(std::make_shared<Models::EconomyPaintData>()) {}

EconomyPaint::EconomyPaint(Text itemId) : Item(std::move(itemId)), PaintName(std::nullopt) {}

// Overwrites whatever a constructor set, so a null record clears the default one.
void EconomyPaint::SetData(Text name, Shared<EconomyPaintData> data) {
    PaintName = std::move(name);
    economyPaintData = std::move(data);
}

MODELS_JSON_CODEC(EconomyPaint);

}  // namespace MAVO3::Server::Domain::Models
