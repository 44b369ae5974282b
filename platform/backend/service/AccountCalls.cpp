// Sign-in, linking, display name, profile language and contact e-mail.
#include <variant>

#include "engine/Utf8Text.h"
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/Sessions.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/Crypto.h"
#include "platform/signin/ServerAuthCodeVerifier.h"

namespace platform::backend::service {
namespace {

// Turns sign-in requests into player sessions and keeps the account data in the players and logins
// tables. Each sign-in handler reduces its input to a Credential, which SignIn looks up in logins,
// creating a player when the request allows it, before it opens a session and sets ctx.playerId.
// The other handlers start from a ctx.playerId that is already set and read or change that
// player's rows. Input that breaks a rule ends in Refuse, and the code after such a call relies on
// it not returning. Nothing is kept in memory between calls; the database holds all the state.
constexpr const char* kEntityType = "player";

// A verified credential: the login it maps to, and the linked account id to show (empty for devices).
struct Credential {
    // One of "device", "google" or "facebook"; together with keyHash it is the key FindLogin
    // searches by.
    std::string kind;
    // Hash of the device id, or of the account id inside a signed credential, so the logins table
    // never receives the raw device id.
    std::string keyHash;
    std::string accountId;
};

// The empty account id is what later marks this login as having nothing to show. An empty device
// id is refused, since otherwise every caller sending one would hash to the same login.
Credential DeviceCredential(const Json& body) {
    const std::string deviceId = RequireString(body, "AndroidDeviceId", 128);
    if (deviceId.empty()) Refuse(ErrorCode::InvalidParams, "AndroidDeviceId is empty");
    return {"device", HashSecret(deviceId), ""};
}

// Auth codes and access tokens are signed assertions of the sign-in stand-in. Codes are single use; a
// token may be used again until it expires.
Credential SignedCredential(CallContext& ctx, const crypto::Ed25519PublicKey* key, const std::string& text,
                            const std::string& kind, bool singleUse) {
    // A null key means this kind of sign-in is switched off, so the check has to come before the
    // dereference below.
    if (key == nullptr) Refuse(ErrorCode::InvalidCredential, "this sign-in is not configured");
    const signin::ServerAuthCodeVerifier verifier(*key, ctx.config.titleId);
    // The verifier works in seconds while ctx.now is in milliseconds; the expiry is multiplied by
    // 1000 further down to bring it back to the unit of the database.
    auto verified = verifier.Verify(text, ctx.now / 1000);
    if (!std::holds_alternative<signin::VerifiedAuthCode>(verified))
        Refuse(ErrorCode::InvalidCredential, "the credential is not valid");
    const auto& code = std::get<signin::VerifiedAuthCode>(verified);
    // An empty id would hash to one shared login, and LinkedId could not tell such a link from no
    // link.
    if (code.accountId.empty()) Refuse(ErrorCode::InvalidCredential, "the credential names no account");
    // The nonce is looked up and stored only after the signature check, so text that fails
    // verification leaves no row. A second use of the same code finds the row and is refused.
    if (singleUse) {
        const std::string nonceHash = HashSecret(code.nonce);
        auto seen = ctx.db.Prepare("SELECT 1 FROM used_signin_nonces WHERE nonce_hash = ?");
        seen.Bind(1, nonceHash);
        if (seen.Step()) Refuse(ErrorCode::InvalidCredential, "the credential was already used");
        ctx.db.Prepare("INSERT INTO used_signin_nonces(nonce_hash, expires_at) VALUES(?, ?)")
            .BindAll(nonceHash, code.expiresAt * 1000)
            .Run();
    }
    // The login key comes from the account id and not from the code, so two different codes for
    // one account lead to the same player.
    return {kind, HashSecret(code.accountId), code.accountId};
}

// Finds the player behind a credential. No value means that nobody holds it, which SignIn answers
// by creating a player or refusing, and LinkGoogleAccount treats as free to take.
std::optional<std::string> FindLogin(Database& db, const Credential& credential) {
    auto find = db.Prepare("SELECT player_id FROM logins WHERE kind = ? AND key_hash = ?");
    find.BindAll(credential.kind, credential.keyHash);
    if (!find.Step()) return std::nullopt;
    return find.Text(0);
}

// Inserts the player with creation and last login both at ctx.now, and no login row; the caller
// must add one, or no credential leads to the new player.
std::string CreatePlayer(CallContext& ctx) {
    const std::string playerId = crypto::RandomHexId(16);
    const std::string entityId = crypto::RandomHexId(16);
    ctx.db.Prepare("INSERT INTO players(player_id, entity_id, created_at, last_login_at) VALUES(?, ?, ?, ?)")
        .BindAll(playerId, entityId, ctx.now, ctx.now)
        .Run();
    // Every new player starts with a zero row for each of these three codes.
    for (const char* code : {"CM", "DM", "TC"})
        ctx.db.Prepare("INSERT INTO balances(player_id, code, amount) VALUES(?, ?, 0)").BindAll(playerId, code).Run();
    return playerId;
}

// Returns the account id shown for a link of this kind, or an empty string when there is none.
// LinkGoogleAccount depends on that empty result to see whether the player already has a Google
// login.
std::string LinkedId(Database& db, const std::string& playerId, const char* kind) {
    auto find = db.Prepare("SELECT account_id FROM logins WHERE player_id = ? AND kind = ? LIMIT 1");
    find.BindAll(playerId, kind);
    return find.Step() ? find.Text(0) : std::string();
}

// Filled by position in ReadPlayer, so the order of the members is part of the contract: five
// texts first, then three integers.
struct PlayerRow {
    std::string entityId, displayName, language, contactEmail, contactStatus;
    std::int64_t createdAt = 0, lastLoginAt = 0, profileVersion = 0;
};

std::optional<PlayerRow> ReadPlayer(Database& db, const std::string& playerId) {
    // The column order must match the member order of PlayerRow. Swapping two text columns here
    // would still compile and would, for example, put the language into the display name.
    auto row = db.Prepare(
        "SELECT entity_id, display_name, language, contact_email, contact_status, created_at, last_login_at, "
        "profile_version FROM players WHERE player_id = ?");
    row.Bind(1, playerId);
    if (!row.Step()) return std::nullopt;
    return PlayerRow{row.Text(0), row.Text(1), row.Text(2), row.Text(3), row.Text(4),
                     row.Int(5),  row.Int(6),  row.Int(7)};
}

// For callers that cannot go on without the row: a missing player becomes a refusal, so the
// returned row is always a real one.
PlayerRow RequirePlayer(Database& db, const std::string& playerId) {
    auto player = ReadPlayer(db, playerId);
    if (!player) Refuse(ErrorCode::AccountNotFound, "unknown player");
    return *player;
}

// Gives an empty array when no address is stored, and otherwise a single entry. A blank status is
// reported as "Unverified".
Json ContactEmails(const PlayerRow& player) {
    Json list = Json::array();
    if (!player.contactEmail.empty())
        list.push_back({{"Name", "Primary"},
                        {"EmailAddress", player.contactEmail},
                        {"VerificationStatus", player.contactStatus.empty() ? "Unverified" : player.contactStatus}});
    return list;
}

// Shared end of the three sign-in calls. The credential must already be checked, because whoever
// holds a matching login gets a session here without further proof.
Json SignIn(CallContext& ctx, const Json& body, const Credential& credential) {
    const bool createAccount = OptionalBool(body, "CreateAccount", false);
    const Json& info = Field(body, "Info");
    // A null Info is accepted and leaves the optional sections out; any other value that is not an
    // object is refused.
    if (!info.is_null() && !info.is_object()) Refuse(ErrorCode::InvalidParams, "Info must be an object");
    const bool wantProfile = OptionalBool(info, "GetPlayerProfile", false);
    const bool wantAccount = OptionalBool(info, "GetUserAccountInfo", false);
    const bool wantEmails = OptionalBool(info, "ShowContactEmailAddresses", false);

    bool created = false;
    std::string playerId;
    if (auto existing = FindLogin(ctx.db, credential)) {
        playerId = *existing;
    } else {
        // Without CreateAccount an unknown credential is an error, so a client can test for an
        // existing account without making one.
        if (!createAccount) Refuse(ErrorCode::AccountNotFound, "no account holds this credential");
        playerId = CreatePlayer(ctx);
        ctx.db.Prepare("INSERT INTO logins(kind, key_hash, player_id, account_id) VALUES(?, ?, ?, ?)")
            .BindAll(credential.kind, credential.keyHash, playerId, credential.accountId)
            .Run();
        created = true;
    }
    // The sign-in handlers begin without a player, so the context receives it here, once the login
    // is resolved.
    ctx.playerId = playerId;
    ctx.db.Prepare("UPDATE players SET last_login_at = ? WHERE player_id = ?").BindAll(ctx.now, playerId).Run();
    // Read after the login is resolved, so a login that points to a missing player is refused
    // before a session is created.
    const PlayerRow player = RequirePlayer(ctx.db, playerId);
    const NewSession session = CreateSession(ctx.db, playerId, ctx.now);

    Json result = Json::object();
    result["PlayFabId"] = playerId;
    result["Created"] = created;
    result["AuthenticationContext"] = {{"ClientSessionTicket", session.ticket},
                                       {"PlayFabId", playerId},
                                       {"EntityToken", session.entityToken},
                                       {"EntityId", player.entityId},
                                       {"EntityType", kEntityType}};
    if (wantAccount)
        result["AccountInfo"] = {{"TitleDisplayName", player.displayName},
                                 {"GoogleAccountId", LinkedId(ctx.db, playerId, "google")},
                                 {"FacebookAccountId", LinkedId(ctx.db, playerId, "facebook")},
                                 {"AppleAccountId", ""}};
    if (wantProfile) {
        Json profile = Json::object();
        profile["PlayerId"] = playerId;
        profile["DisplayName"] = player.displayName;
        // Addresses need both flags: ShowContactEmailAddresses without GetPlayerProfile adds
        // nothing to the answer.
        if (wantEmails) profile["ContactEmails"] = ContactEmails(player);
        result["PlayerProfile"] = std::move(profile);
    }
    return result;
}

Json LoginWithAndroidDeviceId(CallContext& ctx, const Json& body) { return SignIn(ctx, body, DeviceCredential(body)); }

Json LoginWithGoogleAccount(CallContext& ctx, const Json& body) {
    const std::string code = RequireString(body, "ServerAuthCode", 4096);
    return SignIn(ctx, body, SignedCredential(ctx, ctx.service.SignInKey(), code, "google", true));
}

Json LoginWithFacebook(CallContext& ctx, const Json& body) {
    const std::string token = RequireString(body, "AccessToken", 4096);
    return SignIn(ctx, body, SignedCredential(ctx, ctx.service.FacebookKey(), token, "facebook", false));
}

Json LinkGoogleAccount(CallContext& ctx, const Json& body) {
    const std::string code = RequireString(body, "ServerAuthCode", 4096);
    const bool forceLink = OptionalBool(body, "ForceLink", false);
    const Credential credential = SignedCredential(ctx, ctx.service.SignInKey(), code, "google", true);

    const auto holder = FindLogin(ctx.db, credential);
    // Linking an account the player already holds succeeds and changes nothing, with or without
    // ForceLink.
    if (holder && *holder == ctx.playerId) return Json::object();
    const std::string current = LinkedId(ctx.db, ctx.playerId, "google");
    // Two cases need ForceLink: another player holds this Google account, or the caller already
    // has a different one.
    if ((holder || !current.empty()) && !forceLink)
        Refuse(ErrorCode::LinkedToOtherAccount, "the account is linked elsewhere");
    // Force: the caller gives up its own Google login, and the credential moves from whoever held it; the
    // other account keeps its other logins.
    ctx.db.Prepare("DELETE FROM logins WHERE player_id = ? AND kind = 'google'").Bind(1, ctx.playerId).Run();
    // Both deletes are needed before the insert. If A holds G1, B holds G2 and A forces G2, the
    // first removes A's G1, this one removes B's G2, and the insert gives G2 to A. G1 then belongs
    // to nobody, and signing in with it needs CreateAccount.
    ctx.db.Prepare("DELETE FROM logins WHERE kind = ? AND key_hash = ?")
        .BindAll(credential.kind, credential.keyHash)
        .Run();
    ctx.db.Prepare("INSERT INTO logins(kind, key_hash, player_id, account_id) VALUES(?, ?, ?, ?)")
        .BindAll(credential.kind, credential.keyHash, ctx.playerId, credential.accountId)
        .Run();
    return Json::object();
}

Json UpdateUserTitleDisplayName(CallContext& ctx, const Json& body) {
    const std::string name = RequireString(body, "DisplayName", 200);
    using engine::Utf8Text::ShownTextProblem;
    // Each refusing case has no break and depends on Refuse not returning; only None goes on to
    // the length check.
    switch (engine::Utf8Text::ShownTextProblemOf(name)) {
        case ShownTextProblem::NotUtf8: Refuse(ErrorCode::InvalidParams, "DisplayName is not valid UTF-8 text");
        case ShownTextProblem::ControlCharacter:
            Refuse(ErrorCode::InvalidParams, "DisplayName must not hold control characters");
        case ShownTextProblem::NothingVisible:
            Refuse(ErrorCode::InvalidParams, "DisplayName must have a visible character");
        case ShownTextProblem::None: break;
    }
    const auto length = CodePointCount(name);
    // A name whose length cannot be determined is refused like one outside 2 to 25. Since 25 code
    // points take at most 100 bytes in UTF-8, the limit of 200 above leaves room for any allowed
    // name.
    if (!length || *length < 2 || *length > 25) Refuse(ErrorCode::InvalidParams, "DisplayName must be 2 to 25 characters");
    ctx.db.Prepare("UPDATE players SET display_name = ? WHERE player_id = ?").BindAll(name, ctx.playerId).Run();
    return {{"DisplayName", name}};
}

Json SetProfileLanguage(CallContext& ctx, const Json& body) {
    const std::string language = RequireString(body, "Language", 8);
    // The loop can only turn this to false, so a too short text stays invalid whatever it
    // contains. Hyphens count as valid, so "pt-BR" passes.
    bool valid = language.size() >= 2;
    for (char c : language)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) valid = false;
    if (!valid) Refuse(ErrorCode::InvalidParams, "Language must be 2 to 8 letters");
    const PlayerRow player = RequirePlayer(ctx.db, ctx.playerId);
    // Guards against lost updates. With version 4 stored, two clients may both send 4: the first
    // write makes it 5, and the second is refused. A request without the field skips the
    // comparison and overwrites.
    if (auto expected = OptionalInt(body, "ExpectedVersionNumber", INT32_MIN, INT32_MAX);
        expected && *expected != player.profileVersion)
        Refuse(ErrorCode::NotAllowed, "the profile changed since it was read");
    const std::int64_t version = player.profileVersion + 1;
    ctx.db.Prepare("UPDATE players SET language = ?, profile_version = ? WHERE player_id = ?")
        .BindAll(language, version, ctx.playerId)
        .Run();
    return {{"VersionNumber", version}};
}

// VersionNumber is the value a client passes back as ExpectedVersionNumber to SetProfileLanguage.
Json GetProfile(CallContext& ctx, const Json&) {
    const PlayerRow player = RequirePlayer(ctx.db, ctx.playerId);
    return {{"EntityId", player.entityId},
            {"EntityType", kEntityType},
            {"Language", player.language},
            {"VersionNumber", player.profileVersion},
            {"DisplayName", player.displayName}};
}

bool IsPlausibleEmail(const std::string& email) {
    const auto at = email.find('@');
    if (at == std::string::npos || at == 0 || email.find('@', at + 1) != std::string::npos) return false;
    // Read as unsigned char so that bytes above 0x7F do not turn negative and get caught by the
    // test for spaces and control characters.
    for (unsigned char c : email)
        if (c <= 0x20 || c == 0x7F) return false;
    const auto dot = email.find('.', at + 1);
    return dot != std::string::npos && dot > at + 1 && dot + 1 < email.size();
}

Json AddOrUpdateContactEmail(CallContext& ctx, const Json& body) {
    const std::string email = RequireString(body, "EmailAddress", 254);
    if (!IsPlausibleEmail(email)) Refuse(ErrorCode::InvalidParams, "EmailAddress is not an e-mail address");
    // The status goes back to Unverified on every call, even when the same address is sent again,
    // because the old status belonged to the old text.
    ctx.db.Prepare("UPDATE players SET contact_email = ?, contact_status = 'Unverified' WHERE player_id = ?")
        .BindAll(email, ctx.playerId)
        .Run();
    return Json::object();
}

Json GetAccountInfo(CallContext& ctx, const Json& body) {
    // A missing id and an empty one both mean the caller; the empty case is handled separately in
    // the lines below.
    const std::string playerId = OptionalString(body, "PlayFabId", 64).value_or(ctx.playerId);
    const PlayerRow player = RequirePlayer(ctx.db, playerId.empty() ? ctx.playerId : playerId);
    Json info = {{"PlayFabId", playerId.empty() ? ctx.playerId : playerId},
                 {"TitleDisplayName", player.displayName},
                 {"CreatedAt", IsoUtc(player.createdAt)},
                 {"LastLoginAt", IsoUtc(player.lastLoginAt)}};
    // Another player's links and e-mail are private.
    if (playerId.empty() || playerId == ctx.playerId) {
        info["GoogleAccountId"] = LinkedId(ctx.db, ctx.playerId, "google");
        info["FacebookAccountId"] = LinkedId(ctx.db, ctx.playerId, "facebook");
        info["AppleAccountId"] = "";
        info["ContactEmail"] = player.contactEmail;
    }
    return info;
}

}  // namespace

void RegisterAccountCalls(BackendService& service) {
    // The three sign-in calls pass false; their handlers do not read ctx.playerId before SignIn
    // sets it, whereas the calls registered below use it from the start.
    service.Register("LoginWithAndroidDeviceID", {LoginWithAndroidDeviceId, false});
    service.Register("LoginWithGoogleAccount", {LoginWithGoogleAccount, false});
    service.Register("LoginWithFacebook", {LoginWithFacebook, false});
    service.Register("LinkGoogleAccount", {LinkGoogleAccount});
    service.Register("UpdateUserTitleDisplayName", {UpdateUserTitleDisplayName});
    service.Register("SetProfileLanguage", {SetProfileLanguage});
    service.Register("GetProfile", {GetProfile});
    service.Register("AddOrUpdateContactEmail", {AddOrUpdateContactEmail});
    service.Register("GetAccountInfo", {GetAccountInfo});
}

}  // namespace platform::backend::service
