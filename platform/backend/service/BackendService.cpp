/*
 * Starts the local backend service and runs each known call as one database transaction. The
 * constructor keeps a fixed order: check the stored data, open the database, migrate its schema,
 * load the seed, then the keys and the clean-up, and last register the handlers. Handle looks up a
 * handler by name under one lock; Run checks the session, calls the handler, commits, and turns
 * exceptions into error answers. Handlers refuse by throwing, which skips the commit.
 * VerifyHubToken takes the same lock, as it reads through the same database object.
 */
#include "platform/backend/service/BackendService.h"

#include <chrono>
#include <fstream>

#include "engine/Log.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/Schema.h"
#include "platform/backend/service/ServiceError.h"
#include "platform/backend/service/Sessions.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/Crypto.h"
#include "platform/crypto/detail/ProtectedFile.h"

namespace platform::backend::service {
namespace {

std::int64_t SystemNowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::uint64_t RandomDrawSeed() {
    const std::string bytes = crypto::SecureRandomBytes(8);
    std::uint64_t seed = 0;
    // Shifts the bytes in one at a time, the first ending up highest: 0x01 then 0x02 gives 0x0102.
    // The loop variable has to be unsigned: a byte of 0x80 or more read as a signed char would
    // widen with its sign, and the OR would set all the bits above it.
    for (unsigned char c : bytes) seed = (seed << 8) | c;
    return seed;
}

std::shared_ptr<const crypto::Ed25519PublicKey> LoadPublicKey(const std::filesystem::path& file) {
    auto key = crypto::Ed25519PublicKey::Load(file);
    // Null stands for "no key" from here on, so a key that cannot be loaded does not stop the
    // service from starting.
    if (!key) return nullptr;
    return std::make_shared<const crypto::Ed25519PublicKey>(std::move(*key));
}

// The shortest text accepted as a secret. A file with 42 characters counts as damaged and is
// replaced; one with 43 or more is used exactly as it stands.
constexpr std::size_t kHubSecretLength = 43;

// A file that is missing or cannot be opened reads as empty text, which the length check in
// LoadOrCreateSecret then treats like a damaged one. Binary mode keeps the bytes unchanged on
// every platform.
std::string ReadSecret(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The hub secret lives in the backend folder, readable by the user only, made at first start. Several
// processes may start on a fresh folder at once: the secret is only created when absent, so the first one's
// stands and every process signs and verifies with the one in the file.
std::string LoadOrCreateSecret(const std::filesystem::path& file) {
    if (std::string text = ReadSecret(file); text.size() >= kHubSecretLength) return text;
    const std::string secret = crypto::RandomToken();
    std::string error;
    // Creating only where no file is (whoever else made one in the meantime wins) and reading again after,
    // so a process that found the folder empty never replaces a secret another one has just made.
    bool created = false;
    if (!crypto::detail::CreateFileIfAbsent(file, secret, 0600, created, error))
        throw StorageError("cannot write the hub secret: " + error);
    if (created) return secret;
    // The file was there after all: either another process made it since the first read, and its
    // secret must be used here too, or it is too short and is replaced below.
    if (std::string text = ReadSecret(file); text.size() >= kHubSecretLength) return text;
    // A damaged secret only invalidates hub tokens already issued (they live an hour): make a new one. Of
    // processes mending it at once the last replacement stands, and each goes on with what the file holds.
    if (!crypto::detail::ReplaceFile(file, secret, 0600, error)) throw StorageError("cannot write the hub secret: " + error);
    if (std::string text = ReadSecret(file); text.size() >= kHubSecretLength) return text;
    // Reached only when the file just written does not read back whole; this process then goes on
    // with the secret it made itself.
    return secret;
}

}  // namespace

ServiceAnswer ErrorAnswer(int errorCode, const std::string& name, int httpCode, const std::string& message) {
    ServiceAnswer answer;
    answer.code = httpCode;
    answer.status = HttpStatus(httpCode);
    answer.body = Json::object();
    answer.body["error"] = name;
    answer.body["errorCode"] = errorCode;
    answer.body["errorMessage"] = message;
    answer.body["errorDetails"] = Json::object();
    return answer;
}

namespace {
constexpr const char* kNotStoredDiskFull = "the change could not be stored: the disk is full";

ServiceAnswer ErrorAnswer(ErrorCode code, const std::string& message) {
    // The service:: qualifier selects the public four-argument function. Name and HTTP status are
    // both derived from the code, so a caller cannot pair them wrongly.
    return service::ErrorAnswer(static_cast<int>(code), ErrorName(code), HttpCode(code), message);
}
}  // namespace

namespace {

// Checked before the database is opened, since opening a missing or empty file makes a new database in it.
void RequireStoredDatabase(const std::string& path) {
    if (path == ":memory:") return;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // Both tests are needed: on failure file_size returns the largest possible value, so the size
    // alone would make a missing file look well filled.
    if (!ec && size > 0) return;
    const std::string state = !ec                                               ? "is empty"
                              : ec == std::errc::no_such_file_or_directory ? "is missing"
                                                                              : "cannot be read (" + ec.message() + ")";
    throw StorageError("the backend database " + path + " " + state + ", but this data folder has signed in before");
}

}  // namespace

// The members are initialised in the order the class declares them, options_ first. The clock and
// the draw seed are therefore read from options_, not from the parameter, which has been moved
// from by then.
BackendService::BackendService(ServiceOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::function<std::int64_t()>(SystemNowMs)),
      draws_(options_.drawSeed ? *options_.drawSeed : RandomDrawSeed()) {
    if (!options_.dataFolder.empty()) std::filesystem::create_directories(options_.dataFolder);
    if (options_.requireStoredData) RequireStoredDatabase(options_.databasePath);
    db_ = std::make_unique<Database>(options_.databasePath);
    // Catches a file that has bytes in it but no schema. This has to come before MigrateSchema,
    // which would set up the tables and hide the loss.
    if (options_.requireStoredData && db_->UserVersion() == 0)
        throw StorageError("the backend database " + options_.databasePath +
                           " holds no accounts, but this data folder has signed in before");
    MigrateSchema(*db_);
    LoadSeed();
    // Session lifetime and key files come from the seed's configuration, so this part needs a
    // seed. Without one the constructor still finishes, and Handle answers ServiceUnavailable.
    if (seed_) {
        LoadKeys();
        // Widened before multiplying: 60 minutes give 3,600,000 ms, but in 32 bits the product
        // would overflow from 35,792 minutes, about 25 days.
        const std::int64_t lifetime = std::int64_t{seed_->config.sessionLifetimeMinutes} * 60000;
        PurgeExpiredSessions(*db_, Now(), lifetime);
        db_->Prepare("DELETE FROM used_signin_nonces WHERE expires_at < ?").Bind(1, Now()).Run();
    }
    RegisterAllCalls(*this);
}

BackendService::~BackendService() = default;

void BackendService::LoadSeed() {
    if (options_.seed) {
        seedErrors_ = ValidateSeed(*options_.seed);
        // The caller's seed object is shared, not copied. seed_ is set only when validation found
        // nothing, so a seed with even one error leaves the service unavailable.
        if (seedErrors_.empty()) seed_ = options_.seed;
    } else {
        // The service:: qualifier is required, because inside this member the plain name LoadSeed
        // means the member itself.
        auto result = service::LoadSeed(options_.seedFolder.empty() ? DefaultSeedFolder() : options_.seedFolder);
        seedErrors_ = std::move(result.errors);
        if (result.seed && seedErrors_.empty()) seed_ = std::make_shared<const SeedContent>(std::move(*result.seed));
    }
    for (const auto& error : seedErrors_) engine::Log::Error("backend seed: " + error);
    if (!seed_) engine::Log::Error("backend: the seed did not load; every call answers ServiceUnavailable");
}

void BackendService::LoadKeys() {
    const BackendConfig& config = seed_->config;
    // Picks a key by precedence: one given in the options, then the configured file, then a pair
    // generated in the data folder. A null result means the service runs without that key.
    auto keyFrom = [&](const std::shared_ptr<const crypto::Ed25519PublicKey>& given, const std::string& configured,
                       const char* generatedName) -> std::shared_ptr<const crypto::Ed25519PublicKey> {
        if (given) return given;
        if (!configured.empty()) {
            auto key = LoadPublicKey(configured);
            if (!key) engine::Log::Error(std::string("backend: cannot read the public key ") + configured);
            // A configured file that cannot be read ends the search with null. Falling back to a
            // generated key would hide the mistake and check signatures against a different key
            // than the one configured.
            return key;
        }
        if (generatedName == nullptr || options_.dataFolder.empty()) return nullptr;
        const auto paths = crypto::EnsureKeyPair(options_.dataFolder, generatedName);
        return LoadPublicKey(paths.publicKey);
    };
    receiptKey_ = keyFrom(options_.receiptKey, config.receiptPublicKeyFile, "receipt");
    signInKey_ = keyFrom(options_.signInKey, config.signInPublicKeyFile, "signin");
    // No name to generate under, so this key exists only when it is given or configured.
    facebookKey_ = keyFrom(options_.facebookKey, config.facebookPublicKeyFile, nullptr);
    // A given secret wins, then the one kept in the data folder. With neither, a random one is
    // made for this object alone, so its tokens are not accepted by another service or after a
    // restart.
    if (!options_.hubSecret.empty())
        hubSecret_ = options_.hubSecret;
    else if (!options_.dataFolder.empty())
        hubSecret_ = LoadOrCreateSecret(options_.dataFolder / "hub_secret");
    else
        hubSecret_ = crypto::RandomToken();
}

// Registering a name again replaces the earlier handler.
void BackendService::Register(const std::string& call, CallSpec spec) { calls_[call] = std::move(spec); }

void BackendService::RegisterFunction(const std::string& name, FunctionHandler handler) {
    functions_[name] = std::move(handler);
}

// The pointer refers into the map, whose entries do not move when others are added, so it stays
// valid as long as the service does.
const FunctionHandler* BackendService::FindFunction(std::string_view name) const {
    auto it = functions_.find(name);
    return it == functions_.end() ? nullptr : &it->second;
}

int BackendService::CallCount(const std::string& call) const {
    auto it = callCounts_.find(call);
    return it == callCounts_.end() ? 0 : it->second;
}

ServiceAnswer BackendService::Handle(std::string_view call, std::string_view ticket, const Json& body) {
    // Held for the whole call, handler included, so handlers of one service never overlap and can
    // share its database object and draws without locks of their own. A handler must not call
    // Handle or VerifyHubToken, as the mutex is not recursive.
    const std::lock_guard lock(callMutex_);
    ++callCounts_[std::string(call)];
    // Filled in by Run, also when the call is refused after sign-in, so that the log line below
    // can name the player.
    std::string playerId;
    ServiceAnswer answer;
    if (forcedUnavailable_ || !seed_) {
        answer = ErrorAnswer(ErrorCode::ServiceUnavailable, "the backend service is unavailable");
    } else if (auto it = calls_.find(call); it == calls_.end()) {
        answer = ErrorAnswer(ErrorCode::InvalidParams, "unknown call");
    } else {
        answer = Run(it->first, it->second, ticket, body, playerId);
    }
    // The text is built only when logging is on. A failed call is logged with its errorCode, which
    // tells more than the HTTP status.
    if (engine::Log::Active())
        engine::Log::Info("backend: " + std::string(call) + " player=" + playerId + " -> " +
                          std::to_string(answer.code == 200 ? 200 : answer.body.value("errorCode", answer.code)));
    return answer;
}

ServiceAnswer BackendService::Run(const std::string& call, const CallSpec& spec, std::string_view ticket,
                                  const Json& body, std::string& playerId) {
    // Read once, so the session check, the handler and the stored times of one call agree on the
    // moment.
    const std::int64_t now = Now();
    const std::int64_t lifetime = std::int64_t{seed_->config.sessionLifetimeMinutes} * 60000;
    bool authenticated = false;
    try {
        // Lives inside the try block: when the handler throws, the transaction is gone before a
        // catch block runs, and its changes with it.
        Transaction transaction(*db_);
        CallContext context{*this, *db_, *seed_, seed_->config, {}, {}, now};
        if (spec.needsSession) {
            auto session = AuthenticateSession(*db_, ticket, now, lifetime);
            if (!session) Refuse(ErrorCode::NotAuthenticated, "not signed in or the session expired");
            context.playerId = session->playerId;
            context.ticketHash = session->ticketHash;
            playerId = session->playerId;
            authenticated = true;
        }
        Json result = spec.handler(context, body);
        // Sign-ins run without a session; their handler may set the player in the context, and it
        // is taken over here for the log.
        if (playerId.empty()) playerId = context.playerId;
        // The commit has handlers of its own, so a result whose changes were not stored is dropped
        // and the caller gets an error instead.
        try {
            transaction.Commit();
        } catch (const DiskFullError&) {
            return ErrorAnswer(ErrorCode::StorageFull, kNotStoredDiskFull);
        } catch (const StorageError&) {
            return ErrorAnswer(ErrorCode::InternalError, "the change could not be stored");
        }
        ServiceAnswer answer;
        answer.body = std::move(result);
        return answer;
    } catch (const ServiceError& refusal) {
        if (authenticated) {
            // A refused call still counts as use of the session.
            try {
                // Runs after the call's own transaction has ended, otherwise it would be undone
                // together with the refused changes. The last condition only lets the time move
                // forward: with 5000 stored, a call at 4000 changes nothing. A storage fault here
                // is ignored, as the refusal is still the right answer.
                db_->Prepare("UPDATE sessions SET last_used_at = ? WHERE player_id = ? AND last_used_at < ?")
                    .BindAll(now, playerId, now)
                    .Run();
            } catch (const StorageError&) {
            }
        }
        return ErrorAnswer(refusal.code(), refusal.what());
    } catch (const DiskFullError&) {
        engine::Log::Error(std::string("backend: no room on the disk for ") + call);
        return ErrorAnswer(ErrorCode::StorageFull, kNotStoredDiskFull);
    } catch (const StorageError& fault) {
        engine::Log::Error(std::string("backend: storage fault in ") + call + ": " + fault.what());
        return ErrorAnswer(ErrorCode::InternalError, "storage fault");
    } catch (const std::exception& fault) {
        engine::Log::Error(std::string("backend: fault in ") + call + ": " + fault.what());
        return ErrorAnswer(ErrorCode::InternalError, "internal error");
    }
}

std::optional<std::string> BackendService::VerifyHubToken(std::string_view token) const {
    // The hub asks from its own thread while a transport's worker may be running a call.
    const std::lock_guard lock(callMutex_);
    // The signature is checked before the payload is parsed, so the fields below are only read
    // from text signed with this secret.
    auto payload = crypto::VerifyHmacToken(hubSecret_, token);
    if (!payload) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which fails the
    // is_object test on the next line.
    auto json = Json::parse(*payload, nullptr, false);
    if (!json.is_object() || json.value("aud", "") != "hub") return std::nullopt;
    // exp is in seconds and the clock in milliseconds. An exp of 1,700,000,000 becomes
    // 1,700,000,000,000: one millisecond earlier the token still passes, at that exact moment it
    // is refused.
    if (!json.contains("exp") || !json["exp"].is_number_integer() || json["exp"].get<std::int64_t>() * 1000 <= Now())
        return std::nullopt;
    if (!json.contains("sub") || !json["sub"].is_string()) return std::nullopt;
    // A token outlives nothing: once its player is deleted it is refused.
    const std::string playerId = json["sub"].get<std::string>();
    auto player = db_->Prepare("SELECT 1 FROM players WHERE player_id = ?");
    player.Bind(1, playerId);
    if (!player.Step()) return std::nullopt;
    return playerId;
}

}  // namespace platform::backend::service
