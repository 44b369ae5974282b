/*
 * Fills the public strings of SdkSettings from a JSON file, with Load reading the text and Parse
 * checking and storing it.
 */
#include "platform/settings/SdkSettings.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/Log.h"
#include "engine/detail/AtomicFile.h"

namespace platform {

bool SdkSettings::Load(const std::filesystem::path& file) {
    std::string error;
    const auto text = engine::detail::AtomicFile::Read(file, error);
    if (!text) {
        // No text and no error message is reported as a missing file; otherwise the reader's own
        // message is logged.
        engine::Log::Error("SdkSettings: " + (error.empty() ? file.string() + " is missing" : error));
        return false;
    }
    return Parse(*text, file.string());
}

bool SdkSettings::Parse(const std::string& text, const std::string& source) {
    // The parser's message would quote the text, which holds the keys: only the source is named.
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, bad syntax yields a discarded value, which is not an object, so this
    // one test covers both that and a wrong top-level type.
    if (!json.is_object()) {
        engine::Log::Error("SdkSettings: " + source + " is not a JSON object");
        return false;
    }
    bool ok = true;
    // Each key is paired with the member it fills; a new setting needs a pair here as well as a
    // member.
    for (auto [key, target] : {std::pair{"adAppKey", &adAppKey}, std::pair{"bannerAdUnitId", &bannerAdUnitId},
                               std::pair{"interstitialAdUnitId", &interstitialAdUnitId},
                               std::pair{"rewardedAdUnitId", &rewardedAdUnitId},
                               std::pair{"analyticsProjectToken", &analyticsProjectToken},
                               std::pair{"pushAppId", &pushAppId}}) {
        const auto value = json.find(key);
        if (value == json.end() || !value->is_string()) {
            engine::Log::Error("SdkSettings: " + source + ": \"" + key + "\" is missing or not a string");
            ok = false;
            // Going on lets one pass report every bad key; the skipped member keeps its earlier
            // value.
            continue;
        }
        *target = value->get<std::string>();
    }
    return ok;
}

}  // namespace platform
