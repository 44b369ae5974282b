/*
 * Counts sweep requests in a system of the current runtime and returns an operation that a
 * callback posted for the next frame completes; no asset is touched.
 */
#include "engine/resources/UnusedAssets.h"

#include "engine/Runtime.h"

namespace engine {
namespace {

class UnusedAssetSweeps {
public:
    explicit UnusedAssetSweeps(Runtime&) {}
    int count = 0;
};

}  // namespace

Operation UnusedAssets::Free() {
    Runtime& runtime = Runtime::Current();
    ++runtime.System<UnusedAssetSweeps>().count;
    Operation operation;
    runtime.PostNextFrame([operation]() mutable { operation.Complete(); });
    return operation;
}

int UnusedAssets::FreeCount() { return Runtime::Current().System<UnusedAssetSweeps>().count; }

}  // namespace engine
