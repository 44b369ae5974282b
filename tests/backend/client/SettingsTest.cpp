/*
 * Runs the client's settings part against the fixture's backend and checks what reaches the
 * account, what is read back and which events are raised. A test takes a part from StartClient,
 * changes its records in place, calls an update method and steps frames until the listener has
 * heard the result. Stored and Store go past the part and talk to the service directly, so the
 * account can be checked or prepared without the code under test. Answers arrive over later
 * frames, so an expectation about one has to follow StepUntil or a few plain steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/PF_Settings.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::GetUserDataRequest;
using platform::backend::GetUserDataResult;
using platform::backend::PlayFabError;
using platform::backend::PlayFabErrorCode;
using platform::backend::PlayFabSdk;
using platform::backend::UpdateUserDataRequest;
using platform::backend::UpdateUserDataResult;

// Makes the part's results visible to the tests. The subscriptions name this object and a method,
// so OnDisabled has to take off exactly the pairs that OnEnabled put on, or the events would go on
// calling a listener that is disabled.
class SettingsHeard : public engine::Component {
public:
    std::vector<std::string> errors;  // the custom data of each error
    int soundSaved = 0;

    void OnEnabled() override {
        Jov::Events::PlayFab::OnPlayFabError += {this, &SettingsHeard::OnError};
        Jov::Events::UIMenu::SoundSettingsSaved += {this, &SettingsHeard::OnSoundSaved};
    }
    void OnDisabled() override {
        Jov::Events::PlayFab::OnPlayFabError -= {this, &SettingsHeard::OnError};
        Jov::Events::UIMenu::SoundSettingsSaved -= {this, &SettingsHeard::OnSoundSaved};
    }
    // For a stored value that does not read, CustomData holds the name of its key, which is how a
    // test tells which record failed.
    void OnError(PlayFabError& error) { errors.push_back(error.CustomData); }
    void OnSoundSaved() { ++soundSaved; }
};

class SettingsTest : public backend_testing::FunctionFixture {
protected:
    SettingsTest() {
        heard = NewObject("Heard")->Add<SettingsHeard>();
        Step();
    }

    // A client start: a new sign-in of the same device and a new settings part that reads its keys.
    std::unique_ptr<Jov::PF_Settings> StartClient() {
        // The device id stays the same, so a second call in one test reaches the same account and
        // reads what the first client saved.
        PlayFabSdk::Current().ForgetAuthentication();
        SignIn(kDevice);
        auto settings = std::make_unique<Jov::PF_Settings>();
        settings->Init(nullptr);
        EXPECT_FALSE(settings->IsInitialized()) << "ready only once the read answered";
        // Waits for either end of the read. A bad record raises an error and leaves the part not
        // ready, so waiting for readiness alone would run out of time there. Callers that need a
        // ready part assert it themselves.
        EXPECT_TRUE(StepUntil([&] { return settings->IsInitialized() || !heard->errors.empty(); }));
        return settings;
    }

    // What the account holds, straight from the service.
    std::map<std::string, std::string> Stored() {
        // The map sorts by key, so the stored names can be compared with a fixed alphabetical list
        // whatever order the service answers in.
        std::map<std::string, std::string> values;
        for (const auto& [key, record] : Sdk<GetUserDataRequest, GetUserDataResult>("GetUserData", {}).Data)
            values[key] = record.Value;
        return values;
    }
    // Sends just the given keys. The read-back test relies on records saved earlier staying in the
    // account beside the one added here.
    void Store(const std::map<std::string, std::string>& values) {
        UpdateUserDataRequest request;
        for (const auto& [key, value] : values) request.Data[key] = value;
        Sdk<UpdateUserDataRequest, UpdateUserDataResult>("UpdateUserData", request);
    }

    static constexpr const char* kDevice = "settings-device";
    SettingsHeard* heard = nullptr;
};

TEST_F(SettingsTest, AFreshAccountReadsTheDefaultsAndReportsReady) {
    auto settings = StartClient();
    ASSERT_TRUE(settings->IsInitialized());
    // One call for four records: they come from a single read, not from one request each.
    EXPECT_EQ(PlayFabSdk::Current().CallCount("GetUserData"), 1);
    const M::GeneralSettings general;
    ASSERT_TRUE(settings->generalSettings && settings->generalSettings->cameraSettings);
    // Comparing the written JSON covers the written fields at once, nested records included. The
    // three lines below hand Write the pointer itself, which has to give the same text as the
    // plain record.
    EXPECT_EQ(M::ModelJson::Write(*settings->generalSettings), M::ModelJson::Write(general));
    EXPECT_EQ(M::ModelJson::Write(settings->displaySettings), M::ModelJson::Write(M::DisplaySettings{}));
    EXPECT_EQ(M::ModelJson::Write(settings->soundSettings), M::ModelJson::Write(M::SoundSettings{}));
    EXPECT_EQ(M::ModelJson::Write(settings->controlSettings), M::ModelJson::Write(M::ControlSettings{}));
    EXPECT_TRUE(heard->errors.empty());
}

TEST_F(SettingsTest, ProfileCreationStoresExactlyTheThreeWrittenKeys) {
    auto settings = StartClient();
    settings->CreateProfile();
    EXPECT_EQ(PlayFabSdk::Current().CallCount("UpdateUserData"), 3) << "sent without waiting for one another";
    ASSERT_TRUE(StepUntil([&] { return heard->soundSaved == 1; }));
    // The sound save is the one save that is announced. The extra frames let the other two answers
    // arrive, and would also bring a late error to light.
    Step(3);
    std::vector<std::string> keys;
    for (const auto& [key, value] : Stored()) keys.push_back(key);
    // There is no DisplaySettings here: creating a profile does not write the display record.
    EXPECT_EQ(keys, (std::vector<std::string>{"ControlSettings", "GeneralSettings", "SoundSettings"}));
    EXPECT_EQ(log().Count("UpdateGeneralSettings: "), 1);
    EXPECT_EQ(log().Count("UpdateSoundSettings: "), 1);
    EXPECT_EQ(log().Count("UpdateControlSettings: "), 1);
    EXPECT_TRUE(heard->errors.empty());
}

TEST_F(SettingsTest, ChangedRecordsAreReadBackAtTheNextStartAndOnlyTheSoundSaveIsAnnounced) {
    auto settings = StartClient();
    settings->generalSettings->SpeedUnit = M::SpeedUnit::MPH;
    settings->generalSettings->cameraSettings->CameraSensitivity = 0.25f;
    settings->controlSettings->ControlType = M::ControlType::Tilt;
    settings->UpdateGeneralSettings();
    settings->UpdateControlSettings();
    // No event marks the end of these two saves, so a fixed number of frames has to do.
    Step(5);
    EXPECT_EQ(heard->soundSaved, 0) << "general and control saves announce nothing";
    settings->soundSettings->RadioSound = 0.5f;
    settings->UpdateSoundSettings();
    ASSERT_TRUE(StepUntil([&] { return heard->soundSaved == 1; }));

    // An account that holds a display record reads it back.
    M::DisplaySettings display;
    display.generalSettings->ButtonSize = 0.75f;
    // With this the account holds all four keys, so the next start replaces the defaults of all
    // four records.
    Store({{"DisplaySettings", M::ModelJson::Write(display)}});

    auto next = StartClient();
    ASSERT_TRUE(next->IsInitialized());
    EXPECT_EQ(next->generalSettings->SpeedUnit, M::SpeedUnit::MPH);
    EXPECT_FLOAT_EQ(next->generalSettings->cameraSettings->CameraSensitivity, 0.25f);
    EXPECT_EQ(next->controlSettings->ControlType, M::ControlType::Tilt);
    EXPECT_FLOAT_EQ(next->soundSettings->RadioSound, 0.5f);
    EXPECT_FLOAT_EQ(next->soundSettings->GeneralSound, 1.0f) << "saved whole: the other volumes keep theirs";
    EXPECT_FLOAT_EQ(next->displaySettings->generalSettings->ButtonSize, 0.75f);
    EXPECT_TRUE(heard->errors.empty());
}

TEST_F(SettingsTest, AStoredValueThatDoesNotReadIsReportedKeepsItsDefaultAndHoldsTheStartUp) {
    // Store needs a signed-in account. StartClient signs the same device in again afterwards and
    // so finds these values.
    SignIn(kDevice);
    M::SoundSettings sound;
    sound.EffectsSound = 0.1f;
    // The first value is valid JSON whose SpeedUnit has the wrong shape, an array. The second is
    // sound and shows whether reading goes on after the bad one.
    Store({{"GeneralSettings", R"({"SpeedUnit": ["not", "a", "unit"]})"}, {"SoundSettings", M::ModelJson::Write(sound)}});

    auto settings = StartClient();
    // StartClient returned at the first error; these frames would reveal a second error or a late
    // change to ready.
    Step(5);
    EXPECT_EQ(heard->errors, std::vector<std::string>{"GeneralSettings"});
    EXPECT_FALSE(settings->IsInitialized());
    EXPECT_EQ(settings->generalSettings->SpeedUnit, M::GeneralSettings{}.SpeedUnit);
    EXPECT_FLOAT_EQ(settings->soundSettings->EffectsSound, 0.1f) << "the keys after it are still read";
    EXPECT_EQ(log().Count("GeneralSettings", engine::LogType::Error), 1);
}

TEST_F(SettingsTest, AFailedReadIsReportedAndLeavesThePartNotReady) {
    // Built by hand, because StartClient would sign in first.
    Jov::PF_Settings settings;
    settings.Init(nullptr);  // not signed in: the service refuses
    ASSERT_TRUE(StepUntil([&] { return heard->errors.size() == 1; }));
    Step(5);
    EXPECT_FALSE(settings.IsInitialized());
}

TEST_F(SettingsTest, AFailedWriteIsReportedAndTheChangedRecordStaysInThePart) {
    auto settings = StartClient();
    PlayFabError refused;
    refused.ErrorCode = PlayFabErrorCode::ServiceUnavailable;
    refused.ErrorName = "ServiceUnavailable";
    // The refusal is set for one call, so it must come before the save it should hit, and the
    // later save goes through untouched.
    PlayFabSdk::Current().FailNextCall("UpdateUserData", refused);
    settings->soundSettings->GeneralSound = 0.3f;
    settings->UpdateSoundSettings();
    ASSERT_TRUE(StepUntil([&] { return heard->errors.size() == 1; }));
    Step(3);
    EXPECT_EQ(heard->soundSaved, 0);
    EXPECT_FLOAT_EQ(settings->soundSettings->GeneralSound, 0.3f) << "the game keeps using the new value";
    // The account is new and its first sound save was refused, so the key is missing altogether
    // and not merely out of date.
    EXPECT_EQ(Stored().count("SoundSettings"), 0u);

    // A later save of the same record writes it after all.
    settings->UpdateSoundSettings();
    ASSERT_TRUE(StepUntil([&] { return heard->soundSaved == 1; }));
    EXPECT_EQ(Stored().count("SoundSettings"), 1u);
}

}  // namespace
