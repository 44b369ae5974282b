#pragma once

#include <memory>

#include "platform/backend/embedded/EmbeddedTransport.h"
#include "platform/backend/service/BackendService.h"

namespace engine {
class Runtime;
}

namespace platform::backend::embedded {

// Starts the local service and connects the run's SDK to it. The game's default keeps its database in the
// run's data folder ("backend.sqlite3"), its generated keys beside it, and answers from a worker thread.
std::shared_ptr<service::BackendService> InstallEmbeddedBackend(engine::Runtime& runtime,
                                                                service::ServiceOptions options,
                                                                EmbeddedTransport::Mode mode);

// The options of the game's own install for a data folder (an empty folder: in memory, nothing generated).
service::ServiceOptions GameServiceOptions(const std::filesystem::path& dataFolder);

}  // namespace platform::backend::embedded
