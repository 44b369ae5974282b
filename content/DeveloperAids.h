#pragma once

namespace content {

// In developer builds only: the game's debug options with the console, the developer test scene, and the
// console's action that adds that scene over the one on show. Calling it again changes nothing.
void RegisterDeveloperAids();

inline constexpr const char* kOpenDeveloperTestSceneAction = "OpenDeveloperTestScene";

}  // namespace content
