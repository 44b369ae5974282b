#pragma once

#include <string>
#include <vector>

namespace engine {
class Runtime;
}

namespace Jov {

// Configuration fixed together with the catalogue, one per run:
// engine::Runtime::Current().System<CatalogueSettings>(). A deployment whose catalogue names other products
// sets them before the backend client starts.
struct CatalogueSettings {
    explicit CatalogueSettings(engine::Runtime&) {}

    // The special-offer bundles sold from the special-offer screen: their grant closes that screen.
    std::vector<std::string> specialOfferBundleIds{"zanvo_bundle_so_scania_world", "zanvo_bundle_so_voldo_world"};

    static CatalogueSettings& Current();
};

}  // namespace Jov
