#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Runtime;
}

namespace platform {

// The deployment's SDK keys and ids, read from the game's settings file. One per engine runtime:
// engine::Runtime::Current().System<SdkSettings>(). The values are never logged or shown: a file that does
// not read is reported by its name and the names of the keys only.
class SdkSettings {
public:
    explicit SdkSettings(engine::Runtime&) {}
    SdkSettings(const SdkSettings&) = delete;
    SdkSettings& operator=(const SdkSettings&) = delete;

    // The file is a JSON object with the keys below, each a string. False (logged) when it is missing or
    // malformed; whatever read stays set.
    bool Load(const std::filesystem::path& file);
    // The same from the file's text; `source` names it in log lines.
    bool Parse(const std::string& text, const std::string& source);

    std::string adAppKey;              // "adAppKey"
    std::string bannerAdUnitId;        // "bannerAdUnitId"
    std::string interstitialAdUnitId;  // "interstitialAdUnitId"
    std::string rewardedAdUnitId;      // "rewardedAdUnitId"
    std::string analyticsProjectToken; // "analyticsProjectToken"
    std::string pushAppId;             // "pushAppId"
};

}  // namespace platform
