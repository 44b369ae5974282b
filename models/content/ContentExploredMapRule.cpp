/*
 * Computes the explored-area total and defines the record's JSON codec.
 */
#include "models/content/ContentExploredMapRule.h"

#include <cstdint>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

float ContentExploredMapRule::GetTotalExploredArea() const {
    // The cast widens before multiplying: 100000 times 50000 gives 5000000000, beyond a 32-bit
    // int.
    return static_cast<float>(static_cast<std::int64_t>(MaxExploredGrid) * MaxExploredArea);
}

MODELS_JSON_CODEC(ContentExploredMapRule);

}  // namespace MAVO3::Server::Domain::Models
