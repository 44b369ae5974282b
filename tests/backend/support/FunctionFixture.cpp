/*
 * Gives each test its own embedded service and drives it through the SDK, as the game would.
 * Installing comes first, in the constructor; signing in then stores the player id that the direct
 * balance update relies on. Balances and items are read back through the SDK, so a test sees what
 * a client would see.
 */
#include "backend/support/FunctionFixture.h"

#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/service/Database.h"

namespace backend_testing {

using namespace platform::backend;

// Loaded on first use and then shared, which is why Install edits a copy. A seed that does not
// load throws, and the next call tries again.
const SeedContent& ShippedSeed() {
    static const SeedContent seed = [] {
        auto result = platform::backend::service::LoadSeed(platform::backend::service::DefaultSeedFolder());
        if (!result.seed) throw std::runtime_error("the shipped seed does not load");
        return std::move(*result.seed);
    }();
    return seed;
}

FunctionFixture::FunctionFixture() { Install(); }

void FunctionFixture::Install(const std::function<void(SeedContent&)>& editSeed) {
    auto seed = std::make_shared<SeedContent>(ShippedSeed());
    if (editSeed) editSeed(*seed);
    // Has to follow the edit, so that the indexes match the changed content.
    seed->Reindex();
    // A sign-in held from an earlier service means nothing to the new one, so tests sign in again
    // after installing.
    PlayFabSdk::Current().ForgetAuthentication();
    service_ = embedded::InstallEmbeddedBackend(runtime(), TestServiceOptions(seed, keys, clock),
                                                embedded::EmbeddedTransport::Mode::Inline);
    ASSERT_TRUE(service_->Available()) << (service_->SeedErrors().empty() ? "" : service_->SeedErrors().front());
}

std::string FunctionFixture::SignIn(const std::string& deviceId) {
    LoginWithAndroidDeviceIDRequest request;
    request.AndroidDeviceId = deviceId;
    request.CreateAccount = true;
    playerId_ = Sdk<LoginWithAndroidDeviceIDRequest, LoginResult>("LoginWithAndroidDeviceID", request).PlayFabId;
    return playerId_;
}

const std::string& FunctionFixture::Ticket() const {
    return PlayFabSdk::Current().AuthenticationContext().ClientSessionTicket;
}

ExecuteFunctionResult FunctionFixture::RunRaw(const std::string& name, const Json& parameter) {
    ExecuteFunctionRequest request;
    request.FunctionName = name;
    request.Parameter = parameter;
    request.RecordPlayerEvent = true;
    return Sdk<ExecuteFunctionRequest, ExecuteFunctionResult>("ExecuteFunction", request);
}

Json FunctionFixture::Run(const std::string& name, const Json& parameter) {
    ExecuteFunctionResult result = RunRaw(name, parameter);
    // The message is built only on failure, so the empty optional is not dereferenced on success.
    // A refusal inside the envelope passes here.
    EXPECT_FALSE(result.ExecutionError.has_value()) << name << ": " << result.ExecutionError->ErrorName;
    return result.Result;
}

// A missing or null "Error" counts as success; an error without a type gives "?", so it is not
// mistaken for one.
std::string FunctionFixture::ErrorType(const Json& envelope) {
    const auto error = envelope.find("Error");
    if (error == envelope.end() || error->is_null()) return "";
    return error->value("ErrorType", std::string("?"));
}

// Needs a sign-in first, and changes only an existing row: a code the player has no balance for
// stays absent.
void FunctionFixture::SetBalance(const std::string& code, std::int64_t amount) {
    service_->db()
        .Prepare("UPDATE balances SET amount = ? WHERE player_id = ? AND code = ?")
        .BindAll(amount, playerId_, code)
        .Run();
}

std::int64_t FunctionFixture::BalanceOf(const std::string& code) {
    auto inventory = Sdk<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", {});
    const auto* amount = inventory.Balances.Find(code);
    // -1 means the currency is missing from the answer, as distinct from a balance of 0.
    return amount ? *amount : -1;
}

std::vector<ItemInstance> FunctionFixture::ItemsOfClass(const std::string& itemClass) {
    auto inventory = Sdk<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", {});
    std::vector<ItemInstance> items;
    for (auto& item : inventory.Items)
        if (item.ItemClass == itemClass) items.push_back(item);
    return items;
}

}  // namespace backend_testing
