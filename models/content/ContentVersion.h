#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct VersionData;

// Title data "VersionData".
struct ContentVersion {
    ContentVersion();

    // Each starts with its device kind and absent version codes.
    Shared<VersionData> editorVersionData;
    Shared<VersionData> androidVersionData;
    Shared<VersionData> appleVersionData;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("editorVersionData", &ContentVersion::editorVersionData),
                          JsonKey("androidVersionData", &ContentVersion::androidVersionData),
                          JsonKey("appleVersionData", &ContentVersion::appleVersionData));
    }
};
MODELS_JSON_RECORD(ContentVersion);

}  // namespace MAVO3::Server::Domain::Models
