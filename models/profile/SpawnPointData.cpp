/*
 * Creates separate spawn points for the character and the truck, so neither pointer is null after
 * construction, and supplies the codec.
 */
#include "models/profile/SpawnPointData.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/profile/SpawnPointReference.h"

namespace MAVO3::Server::Domain::Models {

SpawnPointData::SpawnPointData()
    : characterLastPoint(std::make_shared<Models::SpawnPointReference>()),
      truckLastPoint(std::make_shared<Models::SpawnPointReference>()) {}

MODELS_JSON_CODEC(SpawnPointData);

}  // namespace MAVO3::Server::Domain::Models
