#pragma once

namespace engine {
class Runtime;
}

namespace content {

// Registers everything the game's data provides with the engine: scenes, templates, assets. Call once
// before the first scene loads; calling it again changes nothing.
void RegisterAll();

// Starts the local backend service for this run (its database and keys in the run's data folder; in memory
// when the run has none) and connects the backend SDK to it. The platform store gets the service's receipt
// key and the seed's real-money prices. A data folder that has signed in before must
// still hold its device id (or the copy to put it back from) and a sound database: otherwise this throws
// (PlayerFolderError, or the service's StorageError) before anything in the folder is changed. The game's service answers from a worker
// thread; a test may have it answer on the main thread, so the frames its answers arrive in do not depend on
// the machine's speed.
void StartBackend(engine::Runtime& runtime, bool onWorkerThread = true);

// The name of the scene the game opens first.
inline constexpr const char* kStartupScene = "Initialize";

}  // namespace content
