// Checks the backend's seed content the way the service does at start, and writes the generated part of it.
//
//   backendseedcheck [--seed <folder>]            load and check; every error on its own line, exit 1 on any
//   backendseedcheck --write-event-levels <dir>    write <dir>/EventLevelData.json from the street-event rule

#include <filesystem>
#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/backend/service/seed/EventLevels.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace service = platform::backend::service;

int main(int argc, char** argv) {
    CLI::App app{"Checks the backend seed content (content/backend/)"};
    std::string seedFolder = service::DefaultSeedFolder().string();
    std::string eventLevelsFolder;
    app.add_option("--seed", seedFolder, "seed folder to check")->capture_default_str();
    app.add_option("--write-event-levels", eventLevelsFolder,
                   "write EventLevelData.json into this title_data folder and exit");
    CLI11_PARSE(app, argc, argv);

    if (!eventLevelsFolder.empty()) {
        if (const auto error = service::WriteEventLevelData(eventLevelsFolder)) {
            std::cerr << "backendseedcheck: " << *error << "\n";
            return 1;
        }
        std::cout << "wrote " << (std::filesystem::path(eventLevelsFolder) / "EventLevelData.json").string() << "\n";
        return 0;
    }

    const service::SeedLoadResult result = service::LoadSeed(seedFolder);
    if (!result.seed) {
        for (const std::string& error : result.errors) std::cerr << error << "\n";
        std::cerr << "backendseedcheck: " << result.errors.size() << " error(s) in " << seedFolder << "\n";
        return 1;
    }
    const service::SeedContent& seed = *result.seed;
    std::cout << "seed OK: " << seedFolder << "\n"
              << "  " << seed.catalogue.size() << " catalogue items, " << seed.stores.size() << " stores, "
              << seed.dropTables.size() << " drop tables, " << seed.placements.size() << " ad placements, "
              << seed.titleData.size() << " title-data keys\n";
    return 0;
}
