#pragma once

#include "models/Nullable.h"
#include "models/content/DeviceType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct VersionCode;

// The minimum app versions of one device kind.
struct VersionData {
    VersionData();
    // Sets the device kind only; both version codes stay absent.
    explicit VersionData(Models::DeviceType deviceType) : DeviceType(deviceType) {}

    Models::DeviceType DeviceType = Models::DeviceType::None;
    Shared<VersionCode> lastForceVersion;  // older apps must update
    Shared<VersionCode> lastOptionalVersion;  // older apps are offered an update

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("DeviceType", &VersionData::DeviceType),
                          JsonKey("lastForceVersion", &VersionData::lastForceVersion),
                          JsonKey("lastOptionalVersion", &VersionData::lastOptionalVersion));
    }
};
MODELS_JSON_RECORD(VersionData);

}  // namespace MAVO3::Server::Domain::Models
