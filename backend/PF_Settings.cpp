/*
 * Loads the player's four settings records from PlayFab user data and writes them back one key at
 * a time. Init starts a single read for all four keys, and the part turns ready only when its
 * answer parses completely. The update methods send the current record through WriteRecord.
 * Answers arrive in callbacks, and service errors go to PF::Frame.
 */
#include "backend/PF_Settings.h"

#include "backend/PF_Azure.h"
#include "backend/StoredRecord.h"
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

using namespace platform::backend;
namespace M = MAVO3::Server::Domain::Models;

namespace {

constexpr PF::StoredText kSettings{"Settings", "InvalidUserData"};

// Writes one record whole under its key; `onSaved` runs with the answer's text.
template <class R>
void WriteRecord(const char* key, const M::Shared<R>& record, std::function<void(const std::string&)> onSaved) {
    // The record becomes text before the request is sent, so later edits to it aren't part of this
    // save. A null record is written as a default one. On an error onSaved doesn't run.
    UpdateUserDataRequest request;
    request.Data[key] = M::ModelJson::Write(record ? *record : R{});
    PlayFabClientAPI::UpdateUserData(
        request, [onSaved = std::move(onSaved)](const UpdateUserDataResult& result) { onSaved(Json(result).dump()); },
        [](const PlayFabError& error) { PF::Frame::RaiseServiceError(error); });
}

}  // namespace

// Starts with default records, so saving or ToJson has objects to work on before the first read is
// answered.
PF_Settings::PF_Settings()
    : generalSettings(std::make_shared<M::GeneralSettings>()),
      displaySettings(std::make_shared<M::DisplaySettings>()),
      soundSettings(std::make_shared<M::SoundSettings>()),
      controlSettings(std::make_shared<M::ControlSettings>()) {}

void PF_Settings::Init(PlayFabManager* pm) {
    playFabManager = pm;
    GetSettingsData();
}

void PF_Settings::GetSettingsData() {
    GetUserDataRequest request;
    request.Keys = std::vector<std::string>{kGeneralSettingsKey, kDisplaySettingsKey, kSoundSettingsKey, kControlSettingsKey};
    // The success callback uses this, so the part must still exist when the answer arrives.
    PlayFabClientAPI::GetUserData(
        request,
        [this](const GetUserDataResult& result) {
            // Each key is read on its own, so one bad value costs only its own record. Any bad value keeps
            // the part not ready: the start-up holds rather than run on settings the player never chose.
            bool allRead = PF::ReadKey(kSettings, result.Data, kGeneralSettingsKey, generalSettings);
            // ReadKey stands before && on purpose: with allRead first, a bad general record would
            // skip the remaining reads.
            allRead = PF::ReadKey(kSettings, result.Data, kDisplaySettingsKey, displaySettings) && allRead;
            allRead = PF::ReadKey(kSettings, result.Data, kSoundSettingsKey, soundSettings) && allRead;
            allRead = PF::ReadKey(kSettings, result.Data, kControlSettingsKey, controlSettings) && allRead;
            if (allRead) _isInitialized = true;
        },
        [](const PlayFabError& error) { PF::Frame::RaiseServiceError(error); });
}

void PF_Settings::UpdateGeneralSettings() {
    WriteRecord(kGeneralSettingsKey, generalSettings,
                [](const std::string& answer) { engine::Log::Info("UpdateGeneralSettings: " + answer); });
}

void PF_Settings::UpdateSoundSettings() {
    WriteRecord(kSoundSettingsKey, soundSettings, [](const std::string& answer) {
        // Raised only once the service has accepted the save, so listeners aren't told about a
        // failed one.
        Events::UIMenu::SoundSettingsSaved.Call();
        engine::Log::Info("UpdateSoundSettings: " + answer);
    });
}

void PF_Settings::UpdateControlSettings() {
    WriteRecord(kControlSettingsKey, controlSettings,
                [](const std::string& answer) { engine::Log::Info("UpdateControlSettings: " + answer); });
}

void PF_Settings::UpdateDisplaySettings() {
    WriteRecord(kDisplaySettingsKey, displaySettings,
                [](const std::string& answer) { engine::Log::Info("UpdateDisplaySettings: " + answer); });
}

// Sends three separate requests without waiting between them, so one can fail while the others are
// stored. Display settings aren't written here.
void PF_Settings::CreateProfile() {
    UpdateGeneralSettings();
    UpdateSoundSettings();
    UpdateControlSettings();
}

// The records are embedded as JSON objects, and the field names are literals independent of the
// storage key constants.
std::string PF_Settings::ToJson() const {
    return std::string("{\"generalSettings\":") + M::ModelJson::Write(generalSettings) +
           ",\"displaySettings\":" + M::ModelJson::Write(displaySettings) +
           ",\"soundSettings\":" + M::ModelJson::Write(soundSettings) +
           ",\"controlSettings\":" + M::ModelJson::Write(controlSettings) + "}";
}

}  // namespace Jov
