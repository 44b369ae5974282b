/*
 * Tests what a signed-in guest's account deletion does on the service, on the device and on the
 * event bus. A listener component turns the PlayFab events into strings in one list, and the
 * fixture puts it on the same object as the manager under test. Each test signs a guest in, calls
 * DeleteAccount, steps the engine until the listener hears something, then checks credentials,
 * preferences and session. A fresh device login comes last, because it asks the service whether
 * the account survived and replaces the SDK's session in doing so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "backend/support/FunctionFixture.h"
#include "core/events/groups/PlayFab.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "models/json/ModelEnum.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "platform/credentials/CredentialStore.h"

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::LoginResult;
using platform::backend::LoginWithAndroidDeviceIDRequest;
using platform::backend::PlayFabError;
using platform::backend::PlayFabSdk;

// Writes four different events into one list, so a single comparison checks which events came, in
// which order and with which argument.
class DeletionHeard : public engine::Component {
public:
    std::vector<std::string> calls;

    void OnEnabled() override {
        Jov::Events::PlayFab::OnDeleteAccount += {this, &DeletionHeard::OnDeleted};
        Jov::Events::PlayFab::WaitingProcessClose += {this, &DeletionHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError += {this, &DeletionHeard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError += {this, &DeletionHeard::OnContextError};
    }
    // Each removal repeats the object and method pair of its += above; a handler left behind would
    // still point at this component after it is gone.
    void OnDisabled() override {
        Jov::Events::PlayFab::OnDeleteAccount -= {this, &DeletionHeard::OnDeleted};
        Jov::Events::PlayFab::WaitingProcessClose -= {this, &DeletionHeard::OnClose};
        Jov::Events::PlayFab::OnPlayFabError -= {this, &DeletionHeard::OnError};
        Jov::Events::PlayFab::OnPlayFabFunctionContextError -= {this, &DeletionHeard::OnContextError};
    }
    void OnDeleted() {
        calls.push_back("deleted");
        // What the handlers of the event find: the account's credentials are already gone.
        credentialsAtEvent = engine::Runtime::Current().System<platform::credentials::CredentialStore>().Keys();
    }
    void OnClose(bool flag) { calls.push_back(std::string("close(") + (flag ? "true" : "false") + ")"); }
    void OnError(PlayFabError&) { calls.push_back("error"); }
    void OnContextError(M::AzureFunctionError& error) {
        calls.push_back("contextError(" + std::string(M::ModelEnum::Name(error.ErrorType)) + ")");
    }

    // Starts non-empty on purpose: the test expects an empty list, which can then only come from
    // OnDeleted having run and found no keys.
    std::vector<std::string> credentialsAtEvent{"unset"};
};

class AccountDeletionTest : public backend_testing::FunctionFixture {
protected:
    AccountDeletionTest() {
        engine::GameObject& root = *NewObject("Backend");
        heard = root.Add<DeletionHeard>();
        manager = root.Add<Jov::PlayFabManager>();
        Step();
    }

    // A signed-in guest as the sign-in part leaves it: the login kind, the credentials and the session.
    void SignInGuest() {
        player = SignIn(kDevice);
        // The manager holds its own copy of the context beside the SDK's. The refusal test relies
        // on this when it changes the manager's ticket and leaves the SDK signed in.
        manager->pfAuthentication.AuthenticationContext = PlayFabSdk::Current().AuthenticationContext();
        engine::Prefs::SetInt(Jov::PF_Authentication::kAutoLoginTypeKey, static_cast<int>(Jov::AutoLoginType::Guest));
        // A preference unrelated to the login, there to show that deletion removes the login kind
        // and not every preference.
        engine::Prefs::SetString("QualityType", "High");
        ASSERT_TRUE(credentials().Set(Jov::PF_Authentication::kGuestTokenKey, kDevice));
        ASSERT_TRUE(credentials().Set(Jov::PF_Authentication::kGoogleTokenKey, "earlier-code"));
    }
    platform::credentials::CredentialStore& credentials() { return runtime().System<platform::credentials::CredentialStore>(); }

    // Whether the device still reaches the same account.
    bool AccountStillThere() {
        // CreateAccount makes the login succeed either way, so Created tells the two outcomes
        // apart: false with the old id means the account survived, true means the device got a new
        // one. The call leaves the SDK signed in as whichever account answered.
        PlayFabSdk::Current().ForgetAuthentication();
        LoginWithAndroidDeviceIDRequest request;
        request.AndroidDeviceId = kDevice;
        request.CreateAccount = true;
        const auto login = Sdk<LoginWithAndroidDeviceIDRequest, LoginResult>("LoginWithAndroidDeviceID", request);
        return !login.Created && login.PlayFabId == player;
    }

    static constexpr const char* kDevice = "deletion-device";
    Jov::PlayFabManager* manager = nullptr;
    DeletionHeard* heard = nullptr;
    std::string player;
};

TEST_F(AccountDeletionTest, DeletionRemovesTheAccountThenSignsTheDeviceOutAndAnnouncesIt) {
    SignInGuest();
    // Copied before the deletion, which empties the context; the log search below needs the old
    // value, and an empty one would make that search meaningless.
    const std::string ticket = manager->pfAuthentication.AuthenticationContext.ClientSessionTicket;
    ASSERT_FALSE(ticket.empty());

    manager->pfAzure.DeleteAccount();
    // The wait ends at the first recorded call and no further step follows, so the comparison also
    // requires the close to arrive in the same step as the deletion.
    ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty(); }));
    EXPECT_EQ(heard->calls, (std::vector<std::string>{"deleted", "close(false)"}));
    EXPECT_TRUE(heard->credentialsAtEvent.empty());
    EXPECT_TRUE(credentials().Keys().empty());
    EXPECT_FALSE(engine::Prefs::Has(Jov::PF_Authentication::kAutoLoginTypeKey)) << "the next start asks for a login";
    EXPECT_TRUE(engine::Prefs::Has("QualityType")) << "the rest of the preferences is the root game manager's to clear";
    EXPECT_FALSE(PlayFabSdk::Current().IsClientLoggedIn());
    EXPECT_TRUE(manager->pfAuthentication.AuthenticationContext.ClientSessionTicket.empty());
    EXPECT_EQ(log().Count(ticket), 0) << "the ticket sent in the request is never logged";

    EXPECT_FALSE(AccountStillThere());
}

TEST_F(AccountDeletionTest, ARefusedOrFailedDeletionReportsTheErrorAndKeepsEverythingLocal) {
    SignInGuest();
    // In the first case the SDK stays signed in and only the ticket in the manager's context is
    // wrong, which comes back as a function context error. In the second both the SDK's session
    // and the ticket are gone, which comes back as the general error.
    const struct {
        const char* name;
        std::string ticket;  // what the request carries
        bool signedIn;
        const char* reported;
    } cases[] = {
        {"another session's ticket", "not-this-session", true, "contextError(SESSION_ERROR)"},
        {"no session at all", "", false, "error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous case's entry would satisfy the wait below at once.
        heard->calls.clear();
        if (!c.signedIn) PlayFabSdk::Current().ForgetAuthentication();
        manager->pfAuthentication.AuthenticationContext.ClientSessionTicket = c.ticket;

        manager->pfAzure.DeleteAccount();
        ASSERT_TRUE(StepUntil([&] { return !heard->calls.empty(); }));
        // A few more steps give a late "deleted" or "close" the chance to show up and break the
        // one-entry comparison.
        Step(3);
        EXPECT_EQ(heard->calls, std::vector<std::string>{c.reported});
        // The guest and Google tokens stored by SignInGuest.
        EXPECT_EQ(credentials().Keys().size(), 2u);
        EXPECT_TRUE(engine::Prefs::Has(Jov::PF_Authentication::kAutoLoginTypeKey));
        EXPECT_TRUE(AccountStillThere());
        // AccountStillThere has just logged the SDK in again; copying that session replaces the
        // altered ticket before the next case.
        manager->pfAuthentication.AuthenticationContext = PlayFabSdk::Current().AuthenticationContext();  // signed in again
    }
}

}  // namespace
