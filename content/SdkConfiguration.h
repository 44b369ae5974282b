#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Reads the deployment's SDK settings (content/settings/sdk.json) into the run's platform::SdkSettings and
// sets the analytics client up from them, as the device does before the game starts. Call once per run.
void ConfigureSdks(engine::Runtime& runtime);

}  // namespace content
