/*
 * Maps keys to asset factories or scene names in one process-wide table. Each registration goes
 * through Add, which checks the entry before storing it, and Find reads the table.
 */
#include "engine/resources/AssetCatalogue.h"

#include <map>
#include <memory>

#include "engine/Log.h"

namespace engine {
namespace {
std::map<std::string, AssetCatalogue::Entry, std::less<>>& Entries() {
    static std::map<std::string, AssetCatalogue::Entry, std::less<>> entries;
    return entries;
}
}  // namespace

void AssetCatalogue::Add(std::string key, Entry entry) {
    if (key.empty() || (!entry.IsScene() && !entry.factory.make)) {
        Log::Error("AssetCatalogue: an entry needs a key and a factory or scene ('" + key + "')");
        return;
    }
    Entries().insert_or_assign(std::move(key), std::move(entry));
}

void AssetCatalogue::RegisterTemplate(std::string key, Template::Builder builder) {
    // The key itself is moved into Register, so the builder needs its own copy of the path for
    // naming templates.
    std::string path = key;
    Register<Template>(std::move(key), [path = std::move(path), builder = std::move(builder)] {
        return std::make_unique<Template>(path, builder);
    });
}

void AssetCatalogue::RegisterScene(std::string key, std::string sceneName) {
    // Checked here because Add would take an empty scene name for an asset without a factory.
    if (sceneName.empty()) {
        Log::Error("AssetCatalogue: the scene key '" + key + "' needs a scene name");
        return;
    }
    Add(std::move(key), Entry{{}, std::move(sceneName)});
}

const AssetCatalogue::Entry* AssetCatalogue::Find(std::string_view key) {
    const auto& entries = Entries();
    const auto it = entries.find(key);
    // The pointer survives additions of other keys; registering the same key again overwrites the
    // entry it points to.
    return it == entries.end() ? nullptr : &it->second;
}

}  // namespace engine
