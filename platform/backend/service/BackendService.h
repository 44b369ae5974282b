#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/service/DrawRandom.h"
#include "platform/backend/service/ServiceJson.h"

namespace platform::crypto {
class Ed25519PublicKey;
}

namespace platform::backend::service {

class Database;
class SeedContent;
struct BackendConfig;
class BackendService;

struct ServiceOptions {
    // The database file, or ":memory:" (tests).
    std::string databasePath = ":memory:";
    // The game has signed in from this data folder before, so the database must hold its accounts: a missing,
    // empty or schema-less database file is refused as damaged instead of being started anew (which would
    // sign the player into a new, empty account).
    bool requireStoredData = false;
    // Where the seed is read from at start; empty means the shipped content.
    std::filesystem::path seedFolder;
    // A seed built in code (tests); used instead of reading seedFolder.
    std::shared_ptr<const SeedContent> seed;
    // Generated key pairs and secrets live here (receipt and sign-in public keys, hub secret): the backend
    // folder, beside the database. Empty: nothing is generated and keys must be given below or by the
    // configuration.
    std::filesystem::path dataFolder;
    // UTC milliseconds since the epoch; the system clock when empty.
    std::function<std::int64_t()> clock;
    // Seed of the prize and ad-reward draws; random when empty.
    std::optional<std::uint64_t> drawSeed;
    // Keys given directly (tests); they win over the configuration and the data folder.
    std::shared_ptr<const crypto::Ed25519PublicKey> receiptKey;
    std::shared_ptr<const crypto::Ed25519PublicKey> signInKey;
    std::shared_ptr<const crypto::Ed25519PublicKey> facebookKey;
    std::string hubSecret;
};

// What a call answers: 200 with the result, or an error code with {error, errorCode, errorMessage, errorDetails}.
struct ServiceAnswer {
    int code = 200;
    std::string status = "OK";
    Json body;
};

// Everything a handler may use while its call's transaction is open.
struct CallContext {
    BackendService& service;
    Database& db;
    const SeedContent& seed;
    const BackendConfig& config;
    std::string playerId;       // the caller; empty for the sign-ins
    std::string ticketHash;     // the caller's session (compared against tickets sent inside parameters)
    std::int64_t now = 0;       // UTC milliseconds, fixed for the whole call
};

using CallHandler = std::function<Json(CallContext&, const Json& body)>;

struct CallSpec {
    CallHandler handler;
    bool needsSession = true;
};

// A cloud function: takes the parameter and returns the response record that goes under "FunctionArgument".
// It refuses by throwing FunctionRefusal; whatever it changed is rolled back.
using FunctionHandler = std::function<Json(CallContext&, const Json& parameter)>;

// The local backend service: accounts, player data, title content, catalogue, inventory and cloud functions,
// stored in SQLite. One entry point: Handle a call and return its answer. Calls and hub-token checks take one
// lock, so the realtime hub may check a token while a transport's thread runs a call; the other members are
// for set-up and tests, on the thread that made the service.
//
// Several services, in one process or in several, may share one database file (games started on one backend
// folder). Each call is one transaction that waits for the others, and the service keeps no player state in
// memory between calls (sessions, balances and items are read from the database in each call), so what one
// service changes the next call of any other sees. Keep it so: a cache here would serve stale state. On a
// fresh folder the schema migration, the key pairs and the hub secret are made by whichever process gets
// there first; the others use what it wrote.
class BackendService {
public:
    explicit BackendService(ServiceOptions options = {});
    ~BackendService();
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    ServiceAnswer Handle(std::string_view call, std::string_view ticket, const Json& body);

    // False when the seed did not load: every call then answers ServiceUnavailable.
    bool Available() const { return seed_ != nullptr; }
    const std::vector<std::string>& SeedErrors() const { return seedErrors_; }

    void Register(const std::string& call, CallSpec spec);
    void RegisterFunction(const std::string& name, FunctionHandler handler);
    const FunctionHandler* FindFunction(std::string_view name) const;

    Database& db() { return *db_; }
    const SeedContent& seed() const { return *seed_; }
    std::int64_t Now() const { return clock_(); }
    DrawRandom& draws() { return draws_; }
    const ServiceOptions& options() const { return options_; }

    const crypto::Ed25519PublicKey* ReceiptKey() const { return receiptKey_.get(); }
    const crypto::Ed25519PublicKey* SignInKey() const { return signInKey_.get(); }
    const crypto::Ed25519PublicKey* FacebookKey() const { return facebookKey_.get(); }
    const std::string& HubSecret() const { return hubSecret_; }

    // Checks a hub token this service issued; the player id when it is valid and unexpired.
    std::optional<std::string> VerifyHubToken(std::string_view token) const;

    // Test control: answer every call with ServiceUnavailable while set.
    void SetUnavailable(bool unavailable) { forcedUnavailable_ = unavailable; }
    // Calls handled per name (counted whatever the outcome).
    int CallCount(const std::string& call) const;

private:
    void LoadSeed();
    void LoadKeys();
    ServiceAnswer Run(const std::string& call, const CallSpec& spec, std::string_view ticket, const Json& body,
                      std::string& playerId);

    ServiceOptions options_;
    std::function<std::int64_t()> clock_;
    DrawRandom draws_;
    std::unique_ptr<Database> db_;
    std::shared_ptr<const SeedContent> seed_;
    std::vector<std::string> seedErrors_;
    std::map<std::string, CallSpec, std::less<>> calls_;
    std::map<std::string, FunctionHandler, std::less<>> functions_;
    std::map<std::string, int, std::less<>> callCounts_;
    std::shared_ptr<const crypto::Ed25519PublicKey> receiptKey_, signInKey_, facebookKey_;
    std::string hubSecret_;
    bool forcedUnavailable_ = false;
    mutable std::mutex callMutex_;
};

// Error answer body for a code (shared with the transports, which answer for the facade when the service is
// unreachable).
ServiceAnswer ErrorAnswer(int errorCode, const std::string& name, int httpCode, const std::string& message);

}  // namespace platform::backend::service
