#pragma once

#include <filesystem>
#include <memory>

namespace engine {
class Runtime;
}

namespace platform::backend::service {
class BackendService;
}

namespace content {

// Registers everything the game's data provides with the engine: scenes, templates, assets, and in developer
// builds (the app's developer flag set before the call) the developer aids. Call once before the first scene
// loads; calling it again changes nothing.
void RegisterAll();

// Starts the local backend service for this run and connects the backend SDK to it. Its database, key pairs
// and hub secret live in the backend folder (the run's data folder when none is given; in memory when the
// run has neither): games started with one backend folder and each its own data folder are players of one
// backend. The phone sign-in and the platform store sign with the backend folder's keys, the ones the service
// trusts, and the store gets the seed's real-money prices. A data folder that has signed in before must still
// hold its device id (or the copy to put it back from) and the backend folder a sound database: otherwise this
// throws (PlayerFolderError, or the service's StorageError) before anything in either folder is changed. The
// game's service answers from a worker thread; a test may have it answer on the main thread, so the frames its
// answers arrive in do not depend on the machine's speed. Returns the service (null when its seed did not
// load), which tests may call directly.
std::shared_ptr<platform::backend::service::BackendService> StartBackend(engine::Runtime& runtime,
                                                                         bool onWorkerThread = true,
                                                                         std::filesystem::path backendFolder = {});

// The name of the scene the game opens first.
inline constexpr const char* kStartupScene = "Initialize";

}  // namespace content
