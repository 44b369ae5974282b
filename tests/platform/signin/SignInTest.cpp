/*
 * Tests signed server auth codes at two levels: first signer and verifier as a pair under a fixed
 * time, then the sign-in service that issues codes inside a running engine. A code is the
 * base64url text of a JSON payload, a dot, and the base64url text of an Ed25519 signature. The
 * fixtures generate their own key and give the verifier only its public half. In the service tests
 * the answer to Authenticate needs a step to arrive, and a code needs a signed-in account, a
 * signer and a configuration that asks for codes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Ed25519PrivateKey.h"
#include "platform/crypto/Ed25519PublicKey.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/signin/ServerAuthCodeSigner.h"
#include "platform/signin/ServerAuthCodeVerifier.h"
#include "support/EngineTest.h"

namespace {

using namespace platform::signin;
using platform::crypto::Base64UrlDecode;
using platform::crypto::Base64UrlEncode;
using platform::crypto::Ed25519PrivateKey;
using platform::crypto::Ed25519PublicKey;

// Unix time in seconds, passed to Issue and Verify in place of a real clock, so that expiry can be
// tested to the second.
constexpr std::int64_t kNow = 1'700'000'000;
constexpr char kTitle[] = "T1TLE";

// Takes the public half by way of its PEM text; the dereference relies on a key's own PEM reading
// back.
Ed25519PublicKey PublicOf(const Ed25519PrivateKey& key) { return *Ed25519PublicKey::FromPem(key.PublicPem()); }

// A code signed over any payload text, for payloads the signer would never write.
std::string SignedCode(const Ed25519PrivateKey& key, const std::string& payload) {
    // The signature covers the raw payload text, not its base64url form.
    return Base64UrlEncode(payload) + "." + Base64UrlEncode(key.Sign(payload));
}

// Accepted as it stands at kNow. The refusal cases start from it and change one field each, so it
// has to stay valid for them to prove anything.
nlohmann::json GoodPayload() {
    return {{"iss", "signin-standin"}, {"sub", "1234"},   {"email", "a@b.c"},      {"aud", kTitle},
            {"iat", kNow},             {"exp", kNow + 600}, {"nonce", "bm9uY2Vub25jZQ"}};
}

// key_ has to be declared first, because signer_ and verifier_ are initialised from it in
// declaration order.
class AuthCodeTest : public ::testing::Test {
protected:
    Ed25519PrivateKey key_ = Ed25519PrivateKey::Generate();
    ServerAuthCodeSigner signer_{key_, kTitle};
    ServerAuthCodeVerifier verifier_{PublicOf(key_), kTitle};
};

TEST_F(AuthCodeTest, IssuedCodesCarryTheAccountAndAFreshNonce) {
    const std::string code = signer_.Issue("1234", "driver@example.com", kNow);
    // The base64url alphabet has no dot, so the first dot is where the payload ends.
    const auto payload = nlohmann::json::parse(*Base64UrlDecode(code.substr(0, code.find('.'))));
    EXPECT_EQ(payload["iss"], "signin-standin");
    EXPECT_EQ(payload["aud"], kTitle);
    EXPECT_EQ(payload["iat"], kNow);
    EXPECT_EQ(payload["exp"], kNow + 600);
    // A nonce that does not decode becomes an empty string here, so it fails the size check
    // instead of dereferencing nothing.
    EXPECT_EQ(Base64UrlDecode(payload["nonce"].get<std::string>()).value_or("").size(), 16u);

    // One second before exp is still valid; the table in the next test shows that exp itself, kNow
    // + 600, is already refused.
    const auto verified = verifier_.Verify(code, kNow + 599);
    ASSERT_TRUE(std::holds_alternative<VerifiedAuthCode>(verified));
    const auto& good = std::get<VerifiedAuthCode>(verified);
    EXPECT_EQ(good.accountId, "1234");
    EXPECT_EQ(good.email, "driver@example.com");
    EXPECT_EQ(good.nonce, payload["nonce"]);
    EXPECT_EQ(good.expiresAt, kNow + 600);

    // Account and second are the same as before, so the nonce is what makes the two codes differ.
    const std::string again = signer_.Issue("1234", "driver@example.com", kNow);
    EXPECT_NE(again, code);
    EXPECT_NE(std::get<VerifiedAuthCode>(verifier_.Verify(again, kNow)).nonce, good.nonce);

    // The third argument replaces the life of 600 seconds. The empty email also passes, while a
    // payload with no email field at all is refused below.
    const ServerAuthCodeSigner shortLived(key_, kTitle, std::chrono::seconds(30));
    EXPECT_EQ(std::get<VerifiedAuthCode>(verifier_.Verify(shortLived.Issue("1", "", kNow), kNow)).expiresAt,
              kNow + 30);
}

TEST_F(AuthCodeTest, VerifyRefusesEveryBadCode) {
    const std::string good = signer_.Issue("1234", "a@b.c", kNow);
    const std::string payloadPart = good.substr(0, good.find('.'));
    const Ed25519PrivateKey foreign = Ed25519PrivateKey::Generate();
    // Signs the changed payload with the key the verifier knows, so the signature holds and the
    // refusal must come from the changed field.
    auto with = [&](const char* field, const nlohmann::json& value) {
        nlohmann::json payload = GoodPayload();
        if (value.is_discarded())
            payload.erase(field);
        else
            payload[field] = value;
        return SignedCode(key_, payload.dump());
    };
    // Marks a field for removal. A discarded value is not valid JSON content, so it cannot be
    // mistaken for a value under test.
    const nlohmann::json removed(nlohmann::json::value_t::discarded);

    struct Case {
        const char* name;
        std::string code;
        std::int64_t now;
        AuthCodeError expected;
    };
    // The swapped payload keeps the dot and signature of a real code. "sig" is 3 bytes where
    // Ed25519 needs 64, while the unsigned garbage has exactly 64, so its length alone cannot give
    // it away. 1 << 63 is one more than a signed 64-bit integer holds, so exp has to be refused
    // rather than wrap to a negative time.
    const Case cases[] = {
        {"foreign key", ServerAuthCodeSigner(foreign, kTitle).Issue("1234", "a@b.c", kNow), kNow,
         AuthCodeError::BadSignature},
        {"payload swapped", Base64UrlEncode(GoodPayload().dump()) + good.substr(good.find('.')), kNow,
         AuthCodeError::BadSignature},
        // Unsigned text is never parsed: broken JSON under a bad signature is a signature failure.
        {"unsigned garbage", Base64UrlEncode("{not json") + "." + Base64UrlEncode(std::string(64, 'x')), kNow,
         AuthCodeError::BadSignature},
        {"short signature", payloadPart + "." + Base64UrlEncode("sig"), kNow, AuthCodeError::BadSignature},
        {"other audience", ServerAuthCodeSigner(key_, "OTHER").Issue("1234", "a@b.c", kNow), kNow,
         AuthCodeError::WrongAudience},
        {"expired at exp", good, kNow + 600, AuthCodeError::Expired},
        {"expired later", good, kNow + 100000, AuthCodeError::Expired},
        {"other issuer", with("iss", "someone-else"), kNow, AuthCodeError::WrongIssuer},
        {"empty", "", kNow, AuthCodeError::Malformed},
        {"no dot", payloadPart, kNow, AuthCodeError::Malformed},
        {"three parts", good + ".x", kNow, AuthCodeError::Malformed},
        {"bad characters", "!!!." + good.substr(good.find('.') + 1), kNow, AuthCodeError::Malformed},
        {"signed non-json", SignedCode(key_, "{not json"), kNow, AuthCodeError::Malformed},
        {"signed array", SignedCode(key_, "[1,2]"), kNow, AuthCodeError::Malformed},
        {"missing sub", with("sub", removed), kNow, AuthCodeError::Malformed},
        {"empty sub", with("sub", ""), kNow, AuthCodeError::Malformed},
        {"missing nonce", with("nonce", removed), kNow, AuthCodeError::Malformed},
        {"missing email", with("email", removed), kNow, AuthCodeError::Malformed},
        {"missing iat", with("iat", removed), kNow, AuthCodeError::Malformed},
        {"exp as text", with("exp", std::to_string(kNow + 600)), kNow, AuthCodeError::Malformed},
        {"exp fractional", with("exp", kNow + 600.5), kNow, AuthCodeError::Malformed},
        {"exp beyond range", with("exp", std::uint64_t{1} << 63), kNow, AuthCodeError::Malformed},
        {"aud as number", with("aud", 7), kNow, AuthCodeError::Malformed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = verifier_.Verify(c.code, c.now);
        // Ends the test if a code was accepted, since std::get for the other alternative would
        // throw.
        ASSERT_TRUE(std::holds_alternative<AuthCodeError>(result));
        EXPECT_EQ(std::get<AuthCodeError>(result), c.expected);
    }
    // The hand-made payload itself is accepted, so each refusal above is down to its one change.
    const auto handMade = verifier_.Verify(SignedCode(key_, GoodPayload().dump()), kNow);
    EXPECT_TRUE(std::holds_alternative<VerifiedAuthCode>(handMade));
}

class GoogleSignInTest : public testing_support::EngineTest {
protected:
    // Members are initialised before this body runs, so the signer gets the same key that
    // verifier_ checks against.
    GoogleSignInTest() {
        signIn().Initialize({});
        signIn().SetSigner(ServerAuthCodeSigner(key_, kTitle));
        signIn().SetAccount({"777", "Rosa", "rosa@example.com"});
    }

    GoogleSignIn& signIn() { return runtime().System<GoogleSignIn>(); }

    // Authenticates and records the answers.
    void Authenticate() {
        // Answers are kept in arrival order, and a call that is not answered leaves no entry.
        signIn().Authenticate([this](bool ok) { answers_.push_back(ok); });
    }

    Ed25519PrivateKey key_ = Ed25519PrivateKey::Generate();
    ServerAuthCodeVerifier verifier_{PublicOf(key_), kTitle};
    std::vector<bool> answers_;
};

TEST_F(GoogleSignInTest, AnswersInALaterFrameAndSignsFreshCodes) {
    // Each lookup gives the same object, which is why the settings made in the fixture's
    // constructor hold here.
    EXPECT_EQ(&signIn(), &runtime().System<GoogleSignIn>());
    EXPECT_EQ(signIn().ServerAuthCode(), "");

    Authenticate();
    EXPECT_TRUE(answers_.empty());
    EXPECT_FALSE(signIn().IsSignedIn());
    Step();
    ASSERT_EQ(answers_, std::vector<bool>{true});
    EXPECT_TRUE(signIn().IsSignedIn());
    EXPECT_EQ(signIn().UserId(), "777");
    EXPECT_EQ(signIn().UserName(), "Rosa");

    const std::string first = signIn().ServerAuthCode();
    const std::string second = signIn().ServerAuthCode();
    EXPECT_NE(first, second);
    EXPECT_EQ(signIn().CodesIssued(), 2);
    // ServerAuthCode takes no time from the caller, so its codes are checked against the system
    // clock and not kNow.
    const std::int64_t now = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    for (const std::string& code : {first, second}) {
        const auto verified = verifier_.Verify(code, now);
        ASSERT_TRUE(std::holds_alternative<VerifiedAuthCode>(verified));
        EXPECT_EQ(std::get<VerifiedAuthCode>(verified).accountId, "777");
        EXPECT_EQ(std::get<VerifiedAuthCode>(verified).email, "rosa@example.com");
        // Searching for the start of the code also finds a shortened one in the log.
        EXPECT_FALSE(log().Contains(code.substr(0, 20)));
    }

    signIn().SignOut();
    EXPECT_FALSE(signIn().IsSignedIn());
    EXPECT_EQ(signIn().UserId(), "");
    EXPECT_EQ(signIn().ServerAuthCode(), "");
    // The empty answer after signing out is not counted as an issued code.
    EXPECT_EQ(signIn().CodesIssued(), 2);
}

TEST_F(GoogleSignInTest, QueuedOutcomesFailOrNeverAnswer) {
    // Outcomes go to the calls in order: the first call fails, and the second is still unanswered
    // after 120 steps.
    signIn().QueueOutcome(GoogleSignIn::Outcome::Failure);
    signIn().QueueOutcome(GoogleSignIn::Outcome::Never);
    Authenticate();
    Authenticate();
    Step(120);
    EXPECT_EQ(answers_, std::vector<bool>{false});
    EXPECT_FALSE(signIn().IsSignedIn());
    EXPECT_EQ(signIn().ServerAuthCode(), "");

    // With the queue used up, sign-in succeeds again; a later failure signs the player out.
    Authenticate();
    // Queued after the call but before its answer. The call still succeeds and the next one fails,
    // so an outcome is taken when Authenticate is called, not when it answers.
    signIn().QueueOutcome(GoogleSignIn::Outcome::Failure);
    Step();
    EXPECT_EQ(answers_, (std::vector<bool>{false, true}));
    Authenticate();
    Step();
    EXPECT_EQ(answers_, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(signIn().IsSignedIn());
    // The call that was never answered counts too.
    EXPECT_EQ(signIn().AuthenticateCalls(), 4);
}

TEST_F(GoogleSignInTest, RefusesWithoutConfigurationOrSigner) {
    engine::Runtime& fresh = runtime();
    // Built directly and not looked up as a system, so it has none of the fixture's settings. The
    // runtime is the fixture's own.
    GoogleSignIn unconfigured(fresh);
    bool answered = false;
    // Starts as true, so that a false can only come from the callback.
    bool result = true;
    unconfigured.Authenticate([&](bool ok) {
        answered = true;
        result = ok;
    });
    EXPECT_FALSE(answered);
    Step();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(result);

    // Signed in, but no signer: no code, and no invented one.
    GoogleSignIn unsigned_(fresh);
    unsigned_.Initialize({});
    // Signing in works with an empty callback as well.
    unsigned_.Authenticate({});
    Step();
    ASSERT_TRUE(unsigned_.IsSignedIn());
    EXPECT_EQ(unsigned_.ServerAuthCode(), "");
    EXPECT_TRUE(log().Contains("no code signer"));

    // A client that did not ask for server auth codes gets none.
    GoogleSignIn noCodes(fresh);
    noCodes.Initialize({{"profile"}, /*requestServerAuthCode=*/false, false});
    // With a signer in place, the configuration is the only reason left for the empty code.
    noCodes.SetSigner(ServerAuthCodeSigner(key_, kTitle));
    noCodes.Authenticate({});
    Step();
    ASSERT_TRUE(noCodes.IsSignedIn());
    EXPECT_EQ(noCodes.ServerAuthCode(), "");
}

}  // namespace
