/*
 * Checks whether the version gate opens for an installed version and which update panel it asks
 * for. Tests place the minimum versions in the backend client's content, set the installed version
 * and call Init, which decides the outcome at once. Requests for a panel are counted from the bus,
 * and the player's answers are raised on it as events.
 */
#include <memory>
#include <string>

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIInitialize.h"
#include "core/version/AppVersionManager.h"
#include "engine/App.h"
#include "models/content/ContentVersion.h"
#include "models/content/VersionData.h"
#include "support/EngineTest.h"

namespace {

namespace Models = MAVO3::Server::Domain::Models;

Models::Shared<Models::VersionCode> Code(int major, int minor, int patch) {
    auto code = std::make_shared<Models::VersionCode>();
    code->Major = major;
    code->Minor = minor;
    code->SubMinor = patch;
    return code;
}

class Panels : public engine::Component {
public:
    // Counted apart, so a case can show that one panel was requested and the other was not.
    int force = 0, optional = 0;
    void OnEnabled() override {
        Jov::Events::UIInitialize::ShowAppVersionForcePanel += {this, &Panels::OnForce};
        Jov::Events::UIInitialize::ShowAppVersionOptionalPanel += {this, &Panels::OnOptional};
    }
    void OnDisabled() override {
        Jov::Events::UIInitialize::ShowAppVersionForcePanel -= {this, &Panels::OnForce};
        Jov::Events::UIInitialize::ShowAppVersionOptionalPanel -= {this, &Panels::OnOptional};
    }

private:
    void OnForce() { ++force; }
    void OnOptional() { ++optional; }
};

class AppVersionTest : public testing_support::EngineTest {
protected:
    engine::GameObject* root = NewObject("GameManager");
    // The backend client shares the root with the gate and holds the content that the gate's
    // decision depends on.
    Jov::PlayFabManager* backend = root->Add<Jov::PlayFabManager>();
    Jov::AppVersionManager* gate = root->Add<Jov::AppVersionManager>();
    Panels* panels = root->Add<Panels>();

    void SetMinimums(Models::Shared<Models::VersionCode> force, Models::Shared<Models::VersionCode> optional) {
        // The content is replaced as a whole, and a null minimum stays null. Only the Android
        // entry is filled, matching the platform the simulated device reports by default.
        auto content = std::make_shared<Models::ContentVersion>();
        content->androidVersionData->lastForceVersion = std::move(force);
        content->androidVersionData->lastOptionalVersion = std::move(optional);
        backend->pfContent.contentVersion = content;
    }
};

TEST_F(AppVersionTest, GateTable) {
    struct Case {
        const char* installed;
        Models::Shared<Models::VersionCode> force, optional;
        bool opens;
        int forcePanels, optionalPanels;
    };
    // The forced minimum takes precedence: 1.2.2 is below both minimums, yet only the force panel
    // is requested. In the beta row the last part reads as 0, so 1.2.3-beta counts as 1.2.0 and
    // falls below 1.2.1.
    const Case cases[] = {
        {"1.2.4", Code(1, 2, 3), Code(1, 2, 4), true, 0, 0},    // equal to the optional minimum
        {"1.2.3", Code(1, 2, 3), Code(1, 2, 4), false, 0, 1},   // below the optional minimum
        {"1.2.2", Code(1, 2, 3), Code(1, 2, 4), false, 1, 0},   // below the forced minimum
        {"3.0.0", Code(1, 2, 3), Code(1, 2, 4), true, 0, 0},    // above both
        {"1.10.0", Code(1, 9, 9), Code(1, 9, 9), true, 0, 0},   // 1.10.0 is newer than 1.9.9
        {"1.10.0", Code(2, 0, 0), Code(2, 0, 0), false, 1, 0},  // and older than 2.0.0
        {"1.2", Code(1, 2, 0), Code(1, 2, 0), true, 0, 0},      // a missing part is 0
        {"1.2.3-beta", Code(1, 2, 1), Code(1, 2, 1), false, 1, 0},  // an unreadable part is 0
        {"1.0.0", nullptr, nullptr, true, 0, 0},                // no minimums: no gate
    };
    for (const Case& c : cases) {
        // Every row gets a new runtime, so panel counts and an already opened gate don't carry
        // over. The minimums are set after it because they belong to the new backend client.
        RestartRuntime();
        root = NewObject("GameManager");
        backend = root->Add<Jov::PlayFabManager>();
        gate = root->Add<Jov::AppVersionManager>();
        panels = root->Add<Panels>();
        engine::App::Test::SetVersion(c.installed);
        SetMinimums(c.force, c.optional);
        // The version and both minimums have to be in place before this call, as no frame is
        // stepped between it and the checks.
        gate->Init();
        EXPECT_EQ(gate->IsInitialized(), c.opens) << c.installed;
        EXPECT_EQ(panels->force, c.forcePanels) << c.installed;
        EXPECT_EQ(panels->optional, c.optionalPanels) << c.installed;
    }
}

TEST_F(AppVersionTest, AbsentContentWarnsAndOpens) {
    // No content has been set at all, unlike the table's last row, where the content exists but
    // its minimums are null.
    gate->Init();
    EXPECT_TRUE(gate->IsInitialized());
    EXPECT_EQ(log().Count("no version gate", engine::LogType::Warning), 1);
}

TEST_F(AppVersionTest, TheUpdateScreenOpensTheStorePageAndContinueOpensTheGate) {
    engine::App::Test::SetVersion("1.0.0");
    SetMinimums(Code(2, 0, 0), Code(2, 0, 0));
    // 1.0.0 is below the forced 2.0.0, so the gate stays shut after Init and waits for an event.
    gate->Init();
    Jov::Events::UIInitialize::UpdateAppVersion.Call();
    EXPECT_EQ(engine::App::Test::OpenedUrls().size(), 1u);
    // Going to the store page doesn't count as an answer; the gate stays shut until the continue
    // event.
    EXPECT_FALSE(gate->IsInitialized());
    Jov::Events::UIInitialize::ContinueAppVersion.Call();
    EXPECT_TRUE(gate->IsInitialized());
}

// The function is static and works on the given code alone, so this test needs no fixture or
// runtime.
TEST(AppVersionValueTest, FoldedValue) {
    // 1 x 1000 + 2 x 100 + 3 gives this number. With those weights 1.10.0 and 2.0.0 would both
    // fold to 2000, while the gate table expects them to be told apart.
    EXPECT_EQ(Jov::AppVersionManager::GetVersionValue(*Code(1, 2, 3)), 1203);
}

}  // namespace
