/*
 * Builds the options for a local backend service and connects that service to the runtime's
 * PlayFabSdk through an EmbeddedTransport.
 */
#include "platform/backend/embedded/EmbeddedBackend.h"

#include "engine/Runtime.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace platform::backend::embedded {

service::ServiceOptions GameServiceOptions(const std::filesystem::path& dataFolder) {
    service::ServiceOptions options;
    // An empty folder leaves both paths at their defaults; a folder "run" gives the database path
    // "run/backend.sqlite3".
    if (!dataFolder.empty()) {
        options.databasePath = (dataFolder / "backend.sqlite3").string();
        options.dataFolder = dataFolder;
    }
    return options;
}

std::shared_ptr<service::BackendService> InstallEmbeddedBackend(engine::Runtime& runtime,
                                                                service::ServiceOptions options,
                                                                EmbeddedTransport::Mode mode) {
    auto service = std::make_shared<service::BackendService>(std::move(options));
    runtime.System<PlayFabSdk>().SetTransport(std::make_shared<EmbeddedTransport>(service, mode));
    // The caller gets the same instance the transport was given, not a second service.
    return service;
}

}  // namespace platform::backend::embedded
