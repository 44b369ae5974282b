/*
 * Builds the version record of each device kind and defines the JSON codec.
 */
#include "models/content/ContentVersion.h"

#include <memory>

#include "models/content/DeviceType.h"
#include "models/content/VersionData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Three separate records, each tagged with its kind on construction, so a change to one does not
// show in the others.
ContentVersion::ContentVersion()
    : editorVersionData(std::make_shared<Models::VersionData>(Models::DeviceType::Editor)),
      androidVersionData(std::make_shared<Models::VersionData>(Models::DeviceType::Android)),
      appleVersionData(std::make_shared<Models::VersionData>(Models::DeviceType::Apple)) {}

MODELS_JSON_CODEC(ContentVersion);

}  // namespace MAVO3::Server::Domain::Models
