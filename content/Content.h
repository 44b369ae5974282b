#pragma once

namespace content {

// Registers everything the game's data provides with the engine: scenes, templates, assets. Call once
// before the first scene loads; calling it again changes nothing.
void RegisterAll();

// The name of the scene the game opens first.
inline constexpr const char* kStartupScene = "Initialize";

}  // namespace content
