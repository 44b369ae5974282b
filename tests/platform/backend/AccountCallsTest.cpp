/*
 * Sends account calls to the backend service and checks its answers: sign-in, linking, profile
 * rules, privacy, session lifetime and what ends up in the database. A call carries a session
 * ticket, empty before sign-in, a method name and a JSON body. Calls that should succeed go
 * through Ok, which hands back the result; refusals go through Call and are compared by error
 * code. Time comes from the fixture's clock, so tests age codes and sessions by advancing it.
 */
#include <gtest/gtest.h>

#include "platform/backend/service/Database.h"
#include "support/backend/BackendFixture.h"
#include "platform/signin/ServerAuthCodeSigner.h"

namespace {

using backend_testing::Json;
using backend_testing::ServiceFixture;
using platform::signin::ServerAuthCodeSigner;

class AccountCallsTest : public ServiceFixture {
protected:
    // The fixture's clock counts milliseconds and the signer takes seconds.
    std::int64_t NowSeconds() const { return clock.now / 1000; }
    // Issues a sign-in code stamped with the fixture's current time. Without a key it signs with
    // the fixture's sign-in key; passing another key or audience gives a code that is well formed
    // but must be refused.
    std::string GoogleCode(const std::string& account, const platform::crypto::Ed25519PrivateKey* key = nullptr,
                           const std::string& audience = "MAVO3") {
        ServerAuthCodeSigner signer(key ? *key : keys.signInKey, audience);
        return signer.Issue(account, account + "@example.com", NowSeconds());
    }
    // Asks for the account and profile blocks too, as an answer holds such blocks only on request.
    Json GoogleLogin(const std::string& code) {
        return {{"ServerAuthCode", code},
                {"CreateAccount", true},
                {"Info", {{"GetUserAccountInfo", true}, {"GetPlayerProfile", true}, {"ShowContactEmailAddresses", true}}}};
    }
};

TEST_F(AccountCallsTest, OneDeviceReachesOneAccount) {
    const Json first = Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}});
    const Json again = Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}});
    const Json other = Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-2"}, {"CreateAccount", true}});

    EXPECT_TRUE(first["Created"].get<bool>());
    EXPECT_FALSE(again["Created"].get<bool>());
    EXPECT_EQ(first["PlayFabId"], again["PlayFabId"]);
    EXPECT_NE(first["PlayFabId"], other["PlayFabId"]);
    // The same player gets a new ticket at each login, so a ticket names a session and not an
    // account.
    EXPECT_NE(first["AuthenticationContext"]["ClientSessionTicket"], again["AuthenticationContext"]["ClientSessionTicket"]);
    EXPECT_EQ(first["PlayFabId"].get<std::string>().size(), 16u);
    EXPECT_EQ(first["AuthenticationContext"]["ClientSessionTicket"].get<std::string>().size(), 43u);
    // Blocks come only when asked for.
    EXPECT_FALSE(first.contains("AccountInfo"));

    // Without CreateAccount an unknown device is refused.
    auto refused = Call("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-3"}, {"CreateAccount", false}});
    EXPECT_EQ(ErrorCodeOf(refused), 1002);
    // An empty device id is bad input (1000), not an unknown device (1002), and CreateAccount does
    // not turn it into an account.
    EXPECT_EQ(ErrorCodeOf(Call("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", ""}, {"CreateAccount", true}})), 1000);
}

TEST_F(AccountCallsTest, GoogleCodesAreVerifiedAndSingleUse) {
    const std::string code = GoogleCode("g-100");
    const Json result = Ok("", "LoginWithGoogleAccount", GoogleLogin(code));
    EXPECT_EQ(result["AccountInfo"]["GoogleAccountId"], "g-100");
    // The code carries an e-mail address, yet the contact list is an empty array: signing in with
    // Google does not set a contact e-mail.
    EXPECT_EQ(result["PlayerProfile"]["ContactEmails"], Json::array());

    // Issued before the clock moves and not used until after, so age is the only thing wrong with
    // it.
    const std::string expired = GoogleCode("g-100");
    // Eleven minutes, or 660,000 ms, which must be past a code's lifetime.
    clock.Advance(11 * 60 * 1000);
    struct Case {
        const char* what;
        std::string code;
    } cases[] = {
        {"replayed", code},
        {"expired", expired},
        {"foreign key", GoogleCode("g-100", &keys.foreignKey)},
        {"other title", GoogleCode("g-100", nullptr, "OTHER")},
        {"garbage", "not-a-code"},
    };
    // The foreign-key and other-title codes were issued after the clock moved, so they are fresh
    // and fail for their signer or audience. All the cases share one error code, so the answer
    // does not tell the caller which check failed.
    for (const auto& c : cases)
        EXPECT_EQ(ErrorCodeOf(Call("", "LoginWithGoogleAccount", GoogleLogin(c.code))), 1003) << c.what;

    // A fresh code for the same account reaches the same player.
    const Json later = Ok("", "LoginWithGoogleAccount", GoogleLogin(GoogleCode("g-100")));
    // The refused attempts must leave the account as it was: the same player, not a new one.
    EXPECT_EQ(later["PlayFabId"], result["PlayFabId"]);
    EXPECT_FALSE(later["Created"].get<bool>());
}

TEST_F(AccountCallsTest, FacebookIsRefusedWithoutAKey) {
    // The token is a code of the kind the Google login accepts, and it is still refused here with
    // 1003.
    auto answer = Call("", "LoginWithFacebook", {{"AccessToken", GoogleCode("fb-1")}, {"CreateAccount", true}});
    EXPECT_EQ(ErrorCodeOf(answer), 1003);
}

TEST_F(AccountCallsTest, LinkingMovesTheLoginOnlyWhenForced) {
    const std::string guest = SignIn("device-guest");
    // This login creates a second player who holds g-7, so the guest's unforced link below finds
    // it taken.
    const std::string other = Ok("", "LoginWithGoogleAccount", GoogleLogin(GoogleCode("g-7")))["AuthenticationContext"]
                                  ["ClientSessionTicket"];

    auto refused = Call(guest, "LinkGoogleAccount", {{"ServerAuthCode", GoogleCode("g-7")}, {"ForceLink", false}});
    // 1004 says that the login belongs to another player; without ForceLink it stays there.
    EXPECT_EQ(ErrorCodeOf(refused), 1004);
    // A new code is issued for each attempt, because a code works only once.
    Ok(guest, "LinkGoogleAccount", {{"ServerAuthCode", GoogleCode("g-7")}, {"ForceLink", true}});
    // Linking the same account again is a plain success.
    Ok(guest, "LinkGoogleAccount", {{"ServerAuthCode", GoogleCode("g-7")}, {"ForceLink", false}});

    const Json viaGoogle = Ok("", "LoginWithGoogleAccount", GoogleLogin(GoogleCode("g-7")));
    // The Google login now leads to the guest's player and no longer to the one it created.
    EXPECT_EQ(viaGoogle["PlayFabId"], PlayerIdOf(guest));
    // The device still reaches the same account after the link.
    const Json viaDevice = Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-guest"}, {"CreateAccount", true}});
    EXPECT_EQ(viaDevice["PlayFabId"], PlayerIdOf(guest));
    (void)other;
}

TEST_F(AccountCallsTest, ProfileFieldsFollowTheirRules) {
    const std::string ticket = SignIn("device-p");
    // The table is played in order on one player. The lengths sit on the borders: 1 character is
    // refused, 2 and 25 are accepted, 26 is refused.
    struct NameCase {
        std::string name;
        const char* refusal;  // nullptr: accepted
    } names[] = {{"Al", nullptr},
                 {"A", "DisplayName must be 2 to 25 characters"},
                 {"Twenty five characters!!!", nullptr},
                 {"Twenty six characters!!!!!", "DisplayName must be 2 to 25 characters"},
                 {"Tab\tname", "DisplayName must not hold control characters"},
                 {"C1\xC2\x85name", "DisplayName must not hold control characters"},
                 {"  spaced  ", nullptr},
                 {"\xE2\x80\x8B\xE2\x80\x8B\xE2\x80\x8B", "DisplayName must have a visible character"},
                 {"\xE2\x80\xAE\xE2\x81\xA6 \xEF\xBB\xBF", "DisplayName must have a visible character"},
                 {"Çağrı", nullptr}};
    for (const auto& c : names) {
        auto answer = Call(ticket, "UpdateUserTitleDisplayName", {{"DisplayName", c.name}});
        // Status 200 must come exactly when the case has no refusal text, so a wrong acceptance
        // fails as well as a wrong refusal.
        EXPECT_EQ(answer.code == 200, c.refusal == nullptr) << c.name;
        if (c.refusal) {
            EXPECT_EQ(answer.body.value("errorMessage", ""), c.refusal) << c.name;
        }
    }
    // The last accepted name in the table is the one that stays; a case added after it changes
    // this expected value.
    EXPECT_EQ(Ok(ticket, "GetProfile")["DisplayName"], "Çağrı");

    // The first change gives version 1. A change that expects version 0 is then stale and refused
    // with 1014, while one that expects 1 goes through and makes it 2. Leaving the expected
    // version out skips the comparison.
    EXPECT_EQ(Ok(ticket, "SetProfileLanguage", {{"Language", "en"}})["VersionNumber"], 1);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "SetProfileLanguage", {{"Language", "tr"}, {"ExpectedVersionNumber", 0}})), 1014);
    EXPECT_EQ(Ok(ticket, "SetProfileLanguage", {{"Language", "tr"}, {"ExpectedVersionNumber", 1}})["VersionNumber"], 2);
    EXPECT_EQ(ErrorCodeOf(Call(ticket, "SetProfileLanguage", {{"Language", "e1"}})), 1000);
    const Json profile = Ok(ticket, "GetProfile");
    // Still "tr": the refused "e1" changed nothing.
    EXPECT_EQ(profile["Language"], "tr");
    EXPECT_EQ(profile["EntityType"], "player");

    // Each address breaks one rule: no @, two of them, a blank, a domain without a dot, and
    // nothing before the @.
    for (const char* bad : {"no-at.example.com", "two@@example.com", "blank @example.com", "nodot@example", "@example.com"})
        EXPECT_EQ(ErrorCodeOf(Call(ticket, "AddOrUpdateContactEmail", {{"EmailAddress", bad}})), 1000) << bad;
    Ok(ticket, "AddOrUpdateContactEmail", {{"EmailAddress", "driver@example.com"}});
    const Json login = Ok("", "LoginWithAndroidDeviceID",
                          {{"AndroidDeviceId", "device-p"},
                           {"CreateAccount", true},
                           {"Info", {{"GetPlayerProfile", true}, {"ShowContactEmailAddresses", true}}}});
    // Read back through a new login that asks for contact addresses; a newly set address counts as
    // unverified.
    EXPECT_EQ(login["PlayerProfile"]["ContactEmails"][0]["Name"], "Primary");
    EXPECT_EQ(login["PlayerProfile"]["ContactEmails"][0]["VerificationStatus"], "Unverified");
}

TEST_F(AccountCallsTest, AnotherPlayersLinksAndEmailStayPrivate) {
    const std::string me = SignIn("device-me");
    const std::string them = SignIn("device-them");
    Ok(them, "AddOrUpdateContactEmail", {{"EmailAddress", "them@example.com"}});
    const Json info = Ok(me, "GetAccountInfo", {{"PlayFabId", PlayerIdOf(them)}});
    EXPECT_EQ(info["PlayFabId"], PlayerIdOf(them));
    // The field is left out altogether, not sent empty. The next check shows that its owner does
    // get it, so the address was stored.
    EXPECT_FALSE(info.contains("ContactEmail"));
    EXPECT_EQ(Ok(them, "GetAccountInfo")["ContactEmail"], "them@example.com");
    // This id has the 16 characters of a real one but belongs to nobody, so the answer is not
    // found (1002).
    EXPECT_EQ(ErrorCodeOf(Call(me, "GetAccountInfo", {{"PlayFabId", "0000000000000000"}})), 1002);
}

TEST_F(AccountCallsTest, SessionsNeedATicketAndExpire) {
    const std::string ticket = SignIn("device-s");
    // A missing ticket and an invented one give the same error, so callers cannot tell them apart
    // by code.
    EXPECT_EQ(ErrorCodeOf(Call("", "GetProfile")), 1001);
    EXPECT_EQ(ErrorCodeOf(Call("made-up-ticket", "GetProfile")), 1001);

    // Each use keeps the session alive for another lifetime.
    clock.Advance(20 * 60 * 60 * 1000);
    // This use comes 20 hours after sign-in. The next comes at 40 hours, past a single 24-hour
    // lifetime, and can only succeed because this one renewed the session.
    Ok(ticket, "GetProfile");
    clock.Advance(20 * 60 * 60 * 1000);
    Ok(ticket, "GetProfile");
    // One millisecond more than 24 hours since the last use, so this checks the border of the
    // lifetime and not just some long wait.
    clock.Advance(24 * 60 * 60 * 1000 + 1);
    auto expired = Call(ticket, "GetProfile");
    EXPECT_EQ(expired.code, 401);
    EXPECT_EQ(ErrorCodeOf(expired), 1001);
}

// Signs in both ways and sets a name first, so that the tables hold rows which could carry a
// ticket, a token or a device id.
TEST_F(AccountCallsTest, SecretsAreStoredNowhere) {
    const Json login = Ok("", "LoginWithGoogleAccount", GoogleLogin(GoogleCode("g-secret")));
    const std::string ticket = login["AuthenticationContext"]["ClientSessionTicket"];
    const std::string token = login["AuthenticationContext"]["EntityToken"];
    Ok(ticket, "UpdateUserTitleDisplayName", {{"DisplayName", "Driver"}});
    Ok("", "LoginWithAndroidDeviceID", {{"AndroidDeviceId", "device-secret"}, {"CreateAccount", true}});

    // Every text column of every table, scanned for the secrets.
    auto& db = service().db();
    std::vector<std::string> tables;
    // The table list comes from SQLite's own schema, so a table added later is scanned without a
    // change here.
    for (auto list = db.Prepare("SELECT name FROM sqlite_master WHERE type = 'table'"); list.Step();)
        tables.push_back(list.Text(0));
    int cells = 0;
    for (const auto& table : tables) {
        // A table name cannot be bound as a parameter, so it is joined into the statement in
        // double quotes.
        auto rows = db.Prepare("SELECT * FROM \"" + table + "\"");
        while (rows.Step()) {
            for (int c = 0; c < rows.ColumnCount(); ++c) {
                // Columns are read as text whatever their type, and the search is for a substring,
                // so a secret inside a longer value such as JSON is found too.
                const std::string cell = rows.Text(c);
                ++cells;
                EXPECT_EQ(cell.find(ticket), std::string::npos) << table;
                EXPECT_EQ(cell.find(token), std::string::npos) << table;
                EXPECT_EQ(cell.find("device-secret"), std::string::npos) << table;
            }
        }
    }
    // Without this, an empty database would pass the scan with nothing checked.
    EXPECT_GT(cells, 0);
}

}  // namespace
