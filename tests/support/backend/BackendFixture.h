#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/Crypto.h"

namespace backend_testing {

using platform::backend::service::BackendService;
using platform::backend::service::Json;
using platform::backend::service::SeedContent;
using platform::backend::service::ServiceAnswer;

// A small seed that passes the seed checks: three trucks (CM, DM and real money), factory and extra parts,
// characters, currency packs and prizes, a bundle, the lucky wheel and its drop table, the six ad placements
// and short title data.
std::shared_ptr<SeedContent> MinimalSeed();

// A settable UTC clock (milliseconds), starting 2026-03-02 10:00 UTC.
struct TestClock {
    std::int64_t now = 1772445600000;
    void Advance(std::int64_t ms) { now += ms; }
    std::function<std::int64_t()> Function() {
        return [this] { return now; };
    }
};

// The receipt and sign-in key pairs of a test run, made fresh.
struct TestKeys {
    platform::crypto::Ed25519PrivateKey receiptKey = platform::crypto::Ed25519PrivateKey::Generate();
    platform::crypto::Ed25519PrivateKey signInKey = platform::crypto::Ed25519PrivateKey::Generate();
    platform::crypto::Ed25519PrivateKey foreignKey = platform::crypto::Ed25519PrivateKey::Generate();
};

// Options for an in-memory service over a seed, with the test keys and clock.
platform::backend::service::ServiceOptions TestServiceOptions(std::shared_ptr<const SeedContent> seed,
                                                              const TestKeys& keys, TestClock& clock);

// The service in memory, called directly (no SDK in between).
class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture();

    BackendService& service() { return *service_; }

    // A fresh service on a fresh database with an edited copy of the minimal seed.
    void Rebuild(const std::function<void(SeedContent&)>& editSeed = {});

    // Signs in with a device id (creating the account) and returns the session ticket.
    std::string SignIn(const std::string& deviceId);
    std::string PlayerIdOf(const std::string& ticket) const;

    ServiceAnswer Call(const std::string& ticket, const std::string& name, const Json& body = Json::object());
    // Expects success and returns the result body.
    Json Ok(const std::string& ticket, const std::string& name, const Json& body = Json::object());
    static int ErrorCodeOf(const ServiceAnswer& answer);

    TestClock clock;
    TestKeys keys;
    const platform::crypto::Ed25519PrivateKey& receiptKey = keys.receiptKey;
    const platform::crypto::Ed25519PrivateKey& foreignKey = keys.foreignKey;

private:
    std::unique_ptr<BackendService> service_;
    std::map<std::string, std::string> players_;
};

}  // namespace backend_testing
