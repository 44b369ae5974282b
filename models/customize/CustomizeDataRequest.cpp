/*
 * Expands the buy list's codec with its element types complete. The fifteen lists use ten part
 * types that the header only forward-declares, so a list of a new type needs its header included
 * here too.
 */
#include "models/customize/CustomizeDataRequest.h"

#include "models/customize/CustomizeAccessoryData.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeHornData.h"
#include "models/customize/CustomizeInteriorData.h"
#include "models/customize/CustomizeLedData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizeRimData.h"
#include "models/customize/CustomizeVinylData.h"
#include "models/customize/CustomizeWindowTintData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

MODELS_JSON_CODEC(CustomizeDataRequest);

}  // namespace MAVO3::Server::Domain::Models
