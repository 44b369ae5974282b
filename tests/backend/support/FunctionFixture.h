#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "models/functions/FunctionReply.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "support/EngineTest.h"
#include "support/backend/BackendFixture.h"

namespace backend_testing {

// The shipped seed (content/backend/), read once per test program.
const SeedContent& ShippedSeed();

// A shipped truck: CM 20000 in "store_truck".
inline constexpr const char* kTruck = "truck_daf_xf_018";

// A game record in its wire form, as a cloud function's parameter.
template <class R>
Json Wire(const R& record) {
    return Json::parse(MAVO3::Server::Domain::Models::ModelJson::Write(record));
}

// The game's side of the cloud functions: the SDK over the inline transport to an in-memory service with the
// shipped seed, frames pumped by the engine. Answers are read with the game's own records.
class FunctionFixture : public testing_support::EngineTest {
protected:
    FunctionFixture();

    // A fresh service (fresh database) over an edited copy of the shipped seed.
    void Install(const std::function<void(SeedContent&)>& editSeed = {});
    BackendService& service() { return *service_; }

    // Signs in with a device id through the SDK (later calls go out as this player); returns the player id.
    std::string SignIn(const std::string& deviceId);
    const std::string& Ticket() const;

    // Runs a cloud function through the SDK and returns its reply envelope ({"FunctionArgument", "Error"}).
    Json Run(const std::string& name, const Json& parameter = nullptr);
    // The whole SDK answer, for execution errors.
    platform::backend::ExecuteFunctionResult RunRaw(const std::string& name, const Json& parameter = nullptr);

    // The envelope read as the game reads it; fails the test unless it is a success.
    template <class T>
    std::shared_ptr<T> Reply(const Json& envelope) {
        auto reply = MAVO3::Server::Domain::Models::FunctionReply<T>::Read(envelope.dump());
        EXPECT_TRUE(reply.Ok()) << envelope.dump();
        return reply.Ok() ? reply.Argument() : std::make_shared<T>();
    }
    // "NOT_ALLOWED", "NULL_ERROR" ... for a refusal; "" for a success.
    static std::string ErrorType(const Json& envelope);

    // A plain SDK call, pumped to its answer; fails the test on an error.
    template <class Request, class Result>
    Result Sdk(const std::string& name, const Request& request) {
        Result result{};
        bool done = false;
        platform::backend::PlayFabSdk::Current().Call<Request, Result>(
            name, request,
            [&](const Result& r) {
                result = r;
                done = true;
            },
            [&](const platform::backend::PlayFabError& e) {
                ADD_FAILURE() << name << ": " << e.Report();
                done = true;
            });
        EXPECT_TRUE(StepUntil([&] { return done; }));
        return result;
    }

    // Test set-up outside the rules: the signed-in player's balance.
    void SetBalance(const std::string& code, std::int64_t amount);
    std::int64_t BalanceOf(const std::string& code);
    // The signed-in player's items of a class, oldest first (through GetUserInventory).
    std::vector<platform::backend::ItemInstance> ItemsOfClass(const std::string& itemClass);

    TestClock clock;
    TestKeys keys;

private:
    std::shared_ptr<BackendService> service_;
    std::string playerId_;
};

}  // namespace backend_testing
