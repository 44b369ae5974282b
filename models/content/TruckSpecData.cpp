/*
 * Expands the JSON codec macro for the seven-field truck data sheet.
 */
#include "models/content/TruckSpecData.h"

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(TruckSpecData);

}  // namespace MAVO3::Server::Domain::Models
