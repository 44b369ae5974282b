/*
 * Fills both version codes of a default-built VersionData with separate 0.0.0 objects.
 */
#include "models/content/VersionData.h"

#include <memory>

#include "models/content/VersionCode.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Differs from the constructor that takes a device type, which leaves both pointers absent.
VersionData::VersionData()
    : lastForceVersion(std::make_shared<Models::VersionCode>()),
      lastOptionalVersion(std::make_shared<Models::VersionCode>()) {}

MODELS_JSON_CODEC(VersionData);

}  // namespace MAVO3::Server::Domain::Models
