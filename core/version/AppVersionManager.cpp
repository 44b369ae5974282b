/*
 * Holds back start-up when the installed app version is below a minimum named by the title
 * content. CheckVersion reads a force and an optional minimum and ends in one of three ways: it
 * raises the force panel event, raises the optional panel event, or sets _isInitialized. After a
 * panel event the flag is set by the ContinueAppVersion event, which is heard only between
 * AddEvents and RemoveEvents.
 */
#include "core/version/AppVersionManager.h"

#include <array>
#include <charconv>
#include <string_view>
#include <tuple>

#include "backend/PlayFabManager.h"
#include "core/constants/GameConst.h"
#include "core/events/groups/UIInitialize.h"
#include "engine/App.h"
#include "engine/Log.h"
#include "models/content/ContentVersion.h"
#include "models/content/VersionData.h"

namespace Jov {

using MAVO3::Server::Domain::Models::VersionCode;
using MAVO3::Server::Domain::Models::VersionData;

namespace {

// The whole text must be a number: "12" gives 12, while "12b", an empty text or a value too large
// for int gives 0.
int ParsePart(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

bool Below(const VersionCode& installed, const VersionCode& minimum) {
    return std::tie(installed.Major, installed.Minor, installed.SubMinor) <
           std::tie(minimum.Major, minimum.Minor, minimum.SubMinor);
}

}  // namespace

void AppVersionManager::AddEvents() {
    _hooks.Add(Events::UIInitialize::UpdateAppVersion, {this, &AppVersionManager::OnUpdateAppVersion});
    _hooks.Add(Events::UIInitialize::ContinueAppVersion, {this, &AppVersionManager::OnContinueAppVersion});
}

void AppVersionManager::RemoveEvents() {
    _hooks.RemoveAll();
}

VersionCode AppVersionManager::GetLocalVersionCode() {
    std::array<int, 3> parts{};
    std::string_view text = engine::App::Version();
    // Each turn cuts one part off the front, so "1.10" gives 1, 10 and 0; a fourth part is not
    // read.
    for (int& part : parts) {
        const auto dot = text.find('.');
        part = ParsePart(text.substr(0, dot));
        if (dot == std::string_view::npos) break;
        text.remove_prefix(dot + 1);
    }
    VersionCode code;
    code.Major = parts[0];
    code.Minor = parts[1];
    code.SubMinor = parts[2];
    return code;
}

int AppVersionManager::GetVersionValue(const VersionCode& version) {
    return version.Major * 1000 + version.Minor * 100 + version.SubMinor;
}

// Compared part by part: a folded number would make 1.10.0 and 2.0.0 the same version.
bool AppVersionManager::IsLastVersion(const VersionCode& version) const {
    return !Below(currentVersionCode, version);
}

void AppVersionManager::CheckVersion() {
    currentVersionCode = GetLocalVersionCode();
    const VersionData* android = nullptr;
    if (PlayFabManager::Instance && PlayFabManager::Instance->pfContent.contentVersion)
        android = PlayFabManager::Instance->pfContent.contentVersion->androidVersionData.get();
    const VersionCode* force = android ? android->lastForceVersion.get() : nullptr;
    const VersionCode* optional = android ? android->lastOptionalVersion.get() : nullptr;
    // A missing minimum skips only its own check below, so the other one still applies.
    if (!force || !optional)
        engine::Log::Warning("CheckVersion: the title content names no app version for Android; no version gate");
    // The force check comes first: a version below both minimums raises the force panel alone, and
    // the early return leaves _isInitialized as it was.
    if (force && !IsLastVersion(*force)) {
        Events::UIInitialize::ShowAppVersionForcePanel.Call();
        return;
    }
    if (optional && !IsLastVersion(*optional)) {
        Events::UIInitialize::ShowAppVersionOptionalPanel.Call();
        return;
    }
    _isInitialized = true;
}

void AppVersionManager::OnUpdateAppVersion() { engine::App::OpenUrl(GameConst::JOV_PLAY_STORE_LINK); }

}  // namespace Jov
