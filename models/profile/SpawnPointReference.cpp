/*
 * Gives each spawn point its own position and angle vectors, both zero at first and never one
 * shared object, and supplies the codec.
 */
#include "models/profile/SpawnPointReference.h"

#include <memory>

#include "models/json/JsonCodec.h"
#include "models/values/SerializeVector3.h"

namespace MAVO3::Server::Domain::Models {

SpawnPointReference::SpawnPointReference()
    : spawnPointPosition(std::make_shared<Models::SerializeVector3>()),
      spawnPointEuler(std::make_shared<Models::SerializeVector3>()) {}

MODELS_JSON_CODEC(SpawnPointReference);

}  // namespace MAVO3::Server::Domain::Models
