/*
 * Expands Violation's codec with ViolationPenalty, its list element, as a complete type.
 */
#include "models/content/Violation.h"

#include "models/content/ViolationPenalty.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(Violation);

}  // namespace MAVO3::Server::Domain::Models
