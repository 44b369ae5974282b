#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Registers everything the game's data provides with the engine: scenes, templates, assets. Call once
// before the first scene loads; calling it again changes nothing.
void RegisterAll();

// Starts the local backend service for this run (its database and keys in the run's data folder; in memory
// when the run has none) and connects the backend SDK to it.
void StartBackend(engine::Runtime& runtime);

// The name of the scene the game opens first.
inline constexpr const char* kStartupScene = "Initialize";

}  // namespace content
