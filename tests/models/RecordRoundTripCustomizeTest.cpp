// The records of models/customize/ through the round-trip checks of RecordRoundTrip.h.

#include "RecordRoundTrip.h"

#include "models/customize/CustomizeAccessoryData.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeHornData.h"
#include "models/customize/CustomizeInteriorData.h"
#include "models/customize/CustomizeInventoryAccessoryData.h"
#include "models/customize/CustomizeInventoryBarData.h"
#include "models/customize/CustomizeInventoryBodyKitData.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryHornData.h"
#include "models/customize/CustomizeInventoryInteriorData.h"
#include "models/customize/CustomizeInventoryLedData.h"
#include "models/customize/CustomizeInventoryPaintData.h"
#include "models/customize/CustomizeInventoryRimData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizeInventoryWindowTintData.h"
#include "models/customize/CustomizeLedData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizeRimData.h"
#include "models/customize/CustomizeVinylData.h"
#include "models/customize/CustomizeWindowTintData.h"
#include "models/customize/TruckCustomizeBuyShopListDataRequest.h"
#include "models/customize/TruckCustomizeInventoryShopListDataRequest.h"

// Reached through fields of the records above; the fill and the comparison walk into them.
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVinylData.h"

namespace record_round_trip {

const bool kCustomizeRegistered = RegisterRecords<
    CustomizeAccessoryData, CustomizeBarData, CustomizeBodyKitData, CustomizeDataRequest, CustomizeHornData,
    CustomizeInteriorData, CustomizeInventoryAccessoryData, CustomizeInventoryBarData, CustomizeInventoryBodyKitData,
    CustomizeInventoryDataRequest, CustomizeInventoryHornData, CustomizeInventoryInteriorData,
    CustomizeInventoryLedData, CustomizeInventoryPaintData, CustomizeInventoryRimData, CustomizeInventoryVinylData,
    CustomizeInventoryWindowTintData, CustomizeLedData, CustomizePaintData, CustomizeRimData, CustomizeVinylData,
    CustomizeWindowTintData, TruckCustomizeBuyShopListDataRequest, TruckCustomizeInventoryShopListDataRequest>(__FILE__, __LINE__);

}  // namespace record_round_trip
