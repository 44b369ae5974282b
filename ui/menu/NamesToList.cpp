/*
 * Parses a JSON text resource into a list of strings at creation. Each failed check logs its own
 * error and returns with the list empty.
 */
#include "ui/menu/NamesToList.h"

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/resources/BuiltIn.h"

namespace Jov {

void NamesToList::OnCreated() {
    Instance = this;
    // The list is a copied field, so a copy may start with names that would otherwise appear
    // twice.
    nameList.clear();
    namesJson = engine::BuiltIn::Load<engine::TextAsset>(kResourcePath);
    if (!namesJson) {
        engine::Log::Error("names.json is not found on Resources folder");
        return;
    }
    if (namesJson->text().empty()) {
        engine::Log::Error("names.json is empty");
        return;
    }
    // A malformed resource leaves the list empty rather than stopping the start-up scene.
    const nlohmann::json parsed = nlohmann::json::parse(namesJson->text(), nullptr, false);
    // A failed parse gives a discarded value, which is no object. The key is tested before it is
    // read, as the constant json must not be indexed with a missing key.
    if (!parsed.is_object() || !parsed.contains("name") || !parsed["name"].is_array()) {
        engine::Log::Error("names.json is not a list of names");
        return;
    }
    for (const auto& name : parsed["name"])
        if (name.is_string()) nameList.push_back(name.get<std::string>());
}

}  // namespace Jov
