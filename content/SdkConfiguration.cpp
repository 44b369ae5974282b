/*
 * Loads the SDK settings from the content folder first, since the analytics setup that follows
 * takes its project token from the loaded values.
 */
#include "content/SdkConfiguration.h"

#include <filesystem>

#include "engine/Runtime.h"
#include "platform/analytics/Analytics.h"
#include "platform/settings/SdkSettings.h"

namespace content {

void ConfigureSdks(engine::Runtime& runtime) {
    auto& settings = runtime.System<platform::SdkSettings>();
    settings.Load(std::filesystem::path(TRUCK_CONTENT_DIR) / "settings" / "sdk.json");
    runtime.System<platform::analytics::Analytics>().Setup(settings.analyticsProjectToken);
}

}  // namespace content
