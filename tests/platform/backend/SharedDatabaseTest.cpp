// Several services on one database file, as games started on one backend folder run them.
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/backend/service/Database.h"
#include "support/Files.h"
#include "support/backend/BackendFixture.h"

namespace {

using backend_testing::BackendService;
using backend_testing::Json;
namespace fs = std::filesystem;
namespace crypto = platform::crypto;

class SharedDatabaseTest : public ::testing::Test {
protected:
    // Two hundred purchase lines say nothing here.
    SharedDatabaseTest() { engine::Log::SetEnabled(false); }
    ~SharedDatabaseTest() override { engine::Log::SetEnabled(true); }

    // A service of the game's own install on `folder`: the database there, its keys generated there.
    std::unique_ptr<BackendService> ServiceOn(const fs::path& folder) {
        auto options = backend_testing::TestServiceOptions(seed, keys, clock);
        options.databasePath = (folder / "backend.sqlite3").string();
        options.dataFolder = folder;
        options.receiptKey = nullptr;
        options.signInKey = nullptr;
        options.hubSecret.clear();
        return std::make_unique<BackendService>(std::move(options));
    }
    static std::string SignIn(BackendService& service, const std::string& deviceId) {
        const auto answer =
            service.Handle("LoginWithAndroidDeviceID", "", {{"AndroidDeviceId", deviceId}, {"CreateAccount", true}});
        EXPECT_EQ(answer.code, 200) << answer.body.dump();
        return answer.body["AuthenticationContext"].value("ClientSessionTicket", "");
    }

    std::shared_ptr<const backend_testing::SeedContent> seed = backend_testing::MinimalSeed();
    backend_testing::TestKeys keys;
    backend_testing::TestClock clock;
};

// Services started at the same moment on a fresh folder race to migrate its database and to make its key
// pairs and hub secret. Every one must start, and each must verify with the keys the files hold.
TEST_F(SharedDatabaseTest, ServicesStartedAtOnceOnAFreshFolderAgreeOnTheFilesKeys) {
    constexpr int kRounds = 10;
    constexpr int kServices = 4;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        testing_support::ScratchFolder folder{"truck-shared-backend"};
        std::vector<std::unique_ptr<BackendService>> services(kServices);
        std::vector<std::string> failures(kServices);
        std::latch start(kServices);
        std::vector<std::thread> threads;
        for (int i = 0; i < kServices; ++i)
            threads.emplace_back([&, i] {
                start.arrive_and_wait();
                try {
                    services[i] = ServiceOn(folder.path());
                } catch (const std::exception& failure) {
                    failures[i] = failure.what();
                }
            });
        for (auto& thread : threads) thread.join();

        const auto receipt = crypto::Ed25519PrivateKey::Load(folder.path() / "receipt_private.pem");
        const auto signIn = crypto::Ed25519PrivateKey::Load(folder.path() / "signin_private.pem");
        ASSERT_TRUE(receipt && signIn);
        const std::string hubSecret = testing_support::ReadText(folder.path() / "hub_secret");
        for (int i = 0; i < kServices; ++i) {
            ASSERT_EQ(failures[i], "") << "service " << i;
            ASSERT_TRUE(services[i]->Available());
            EXPECT_TRUE(services[i]->ReceiptKey()->Verify("probe", receipt->Sign("probe"))) << "service " << i;
            EXPECT_TRUE(services[i]->SignInKey()->Verify("probe", signIn->Sign("probe"))) << "service " << i;
            EXPECT_EQ(services[i]->HubSecret(), hubSecret) << "service " << i;
        }
        // One schema: a device signed in on one service is the same player on another.
        const std::string ticket = SignIn(*services[0], "device-1");
        const auto profile = services[kServices - 1]->Handle("LoginWithAndroidDeviceID", "",
                                                             {{"AndroidDeviceId", "device-1"}, {"CreateAccount", true}});
        EXPECT_FALSE(profile.body.value("Created", true));
        EXPECT_FALSE(ticket.empty());
    }
}

// Two games of one player (one account, two sessions) buying at the same time: every purchase is charged
// exactly once, and the balance ends at the start minus what was bought.
TEST_F(SharedDatabaseTest, PurchasesFromTwoServicesOnOneDatabaseAreEachChargedOnce) {
    testing_support::ScratchFolder folder{"truck-shared-backend"};
    auto first = ServiceOn(folder.path());
    auto second = ServiceOn(folder.path());
    const std::string firstTicket = SignIn(*first, "device-1");
    const std::string secondTicket = SignIn(*second, "device-1");
    constexpr std::int64_t kStart = 1000000;
    constexpr std::int64_t kPrice = 500;
    first->db().Prepare("UPDATE balances SET amount = ? WHERE code = 'CM'").Bind(1, kStart).Run();

    constexpr int kPurchasesEach = 40;
    std::atomic<int> bought{0};
    std::vector<std::string> refusals;
    std::mutex refusalsMutex;
    const auto buy = [&](BackendService& service, const std::string& ticket) {
        for (int i = 0; i < kPurchasesEach; ++i) {
            const auto answer = service.Handle("PurchaseItem", ticket,
                                               {{"ItemId", "paint_ffffff_solid_015"},
                                                {"Currency", "CM"},
                                                {"Price", kPrice},
                                                {"CatalogueVersion", "main"},
                                                {"StoreId", "store_paint"}});
            if (answer.code == 200) {
                ++bought;
            } else {
                std::lock_guard lock(refusalsMutex);
                refusals.push_back(answer.body.dump());
            }
        }
    };
    std::thread other([&] { buy(*second, secondTicket); });
    buy(*first, firstTicket);
    other.join();

    EXPECT_TRUE(refusals.empty()) << refusals.front();
    const Json inventory = first->Handle("GetUserInventory", firstTicket, Json::object()).body;
    std::size_t paints = 0;
    for (const Json& item : inventory["Items"]) paints += item["ItemId"] == "paint_ffffff_solid_015" ? 1 : 0;
    EXPECT_EQ(paints, static_cast<std::size_t>(bought.load()));
    EXPECT_EQ(inventory["Balances"]["CM"], kStart - kPrice * bought.load());
    EXPECT_EQ(bought.load(), 2 * kPurchasesEach);
}

}  // namespace
