/*
 * Groups the display options into four nested records, each with its own defaults and JSON keys.
 * The outer record holds them through shared pointers that its constructor fills, so its JSON is
 * one object with a nested object per group. Copying the outer record shares the groups between
 * both copies.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/settings/FPSType.h"
#include "models/settings/OnOffType.h"
#include "models/settings/QualityType.h"

namespace MAVO3::Server::Domain::Models {

// Player data "DisplaySettings", written back by the pause menu. Of these only ButtonSize changes what the game
// does; the rest is carried for the backend.
struct DisplaySettings {
    // Within DisplaySettings this name hides the namespace's own GeneralSettings, a different
    // record with camera, unit and gear options.
    struct GeneralSettings {
        QualityType QualitySettings = QualityType::Normal;
        QualityType EnvironmentSettings = QualityType::Normal;
        QualityType ShadowsSettings = QualityType::Normal;
        // Nothing in this record limits the value: a stored 1.4 stays 1.4 here and becomes 1 only
        // where the driving screen clamps it.
        float ButtonSize = 1.0f;  // size of the on-screen driving controls; the driving screen clamps it to 0.5-1

        static constexpr auto JsonFields() {
            return JsonSchema(JsonKey("QualitySettings", &GeneralSettings::QualitySettings),
                              JsonKey("EnvironmentSettings", &GeneralSettings::EnvironmentSettings),
                              JsonKey("ShadowsSettings", &GeneralSettings::ShadowsSettings),
                              JsonKey("ButtonSize", &GeneralSettings::ButtonSize));
        }
    };

    struct PerformanceSettings {
        int FSPFOV = 60;  // field-of-view figure (the key is spelled FSPFOV)
        // Qualified with Models:: because the field has the same name as its type.
        Models::FPSType FPSType = Models::FPSType::Normal;
        // On is the zero value of OnOffType, so a zeroed field would also mean on; the switches in
        // these groups all default to it.
        OnOffType AntiAliasing = OnOffType::On;

        static constexpr auto JsonFields() {
            return JsonSchema(JsonKey("FSPFOV", &PerformanceSettings::FSPFOV),
                              JsonKey("FPSType", &PerformanceSettings::FPSType),
                              JsonKey("AntiAliasing", &PerformanceSettings::AntiAliasing));
        }
    };

    struct LanguageSettings {
        // A text code and not an enum, so the type itself does not restrict it to known languages.
        Text ActiveLanguageCode = "EN";
        OnOffType ProfanityFilter = OnOffType::On;
        OnOffType Effects = OnOffType::On;
        OnOffType Vibration = OnOffType::On;

        static constexpr auto JsonFields() {
            return JsonSchema(JsonKey("ActiveLanguageCode", &LanguageSettings::ActiveLanguageCode),
                              JsonKey("ProfanityFilter", &LanguageSettings::ProfanityFilter),
                              JsonKey("Effects", &LanguageSettings::Effects),
                              JsonKey("Vibration", &LanguageSettings::Vibration));
        }
    };

    struct OtherSettings {
        QualityType TrafficIntensity = QualityType::Normal;
        OnOffType Mirrors = OnOffType::On;
        OnOffType Navigation = OnOffType::On;

        static constexpr auto JsonFields() {
            return JsonSchema(JsonKey("TrafficIntensity", &OtherSettings::TrafficIntensity),
                              JsonKey("Mirrors", &OtherSettings::Mirrors),
                              JsonKey("Navigation", &OtherSettings::Navigation));
        }
    };

    // Defined in the .cpp, where it allocates all four groups with the defaults written above.
    DisplaySettings();

    // The key strings for the groups start in lower case, unlike those inside them.
    Shared<GeneralSettings> generalSettings;
    Shared<PerformanceSettings> performanceSettings;
    Shared<LanguageSettings> languageSettings;
    Shared<OtherSettings> otherSettings;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("generalSettings", &DisplaySettings::generalSettings),
                          JsonKey("performanceSettings", &DisplaySettings::performanceSettings),
                          JsonKey("languageSettings", &DisplaySettings::languageSettings),
                          JsonKey("otherSettings", &DisplaySettings::otherSettings));
    }
};
// The groups are registered as records one by one, matching the codec lines in the .cpp.
MODELS_JSON_RECORD(DisplaySettings::GeneralSettings);
MODELS_JSON_RECORD(DisplaySettings::PerformanceSettings);
MODELS_JSON_RECORD(DisplaySettings::LanguageSettings);
MODELS_JSON_RECORD(DisplaySettings::OtherSettings);
MODELS_JSON_RECORD(DisplaySettings);

}  // namespace MAVO3::Server::Domain::Models
