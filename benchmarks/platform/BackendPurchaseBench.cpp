// A purchase round trip through the backend SDK and the local service on a file database, next to the cost
// it cannot avoid: one SQLite insert-and-commit with the same durability settings.
#include <benchmark/benchmark.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "platform/backend/embedded/EmbeddedBackend.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace {

std::filesystem::path FreshFolder(const char* name) {
    auto folder = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void BareInsertCommit(benchmark::State& state) {
    const auto folder = FreshFolder("bench-sqlite");
    {
        platform::backend::service::Database db((folder / "bare.sqlite3").string());
        db.Exec("CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT)");
        auto insert = db.Prepare("INSERT INTO t(v) VALUES(?)");
        for (auto _ : state) {
            db.Exec("BEGIN IMMEDIATE");
            insert.Bind(1, "row");
            insert.Run();
            insert.Reset();
            db.Exec("COMMIT");
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BareInsertCommit)->Unit(benchmark::kMicrosecond);

void PurchaseRoundTrip(benchmark::State& state) {
    using namespace platform::backend;
    engine::Log::SetConsoleOutput(false);
    const auto folder = FreshFolder("bench-backend");
    {
        engine::Runtime runtime;
        auto options = embedded::GameServiceOptions(folder);
        auto service = embedded::InstallEmbeddedBackend(runtime, options, embedded::EmbeddedTransport::Mode::Inline);
        const auto& seed = service->seed();
        const auto* paints = seed.FindStore("store_paint");
        const auto& paint = paints->items.front();

        bool signedIn = false;
        LoginWithAndroidDeviceIDRequest login;
        login.AndroidDeviceId = "bench-device";
        login.CreateAccount = true;
        PlayFabClientAPI::LoginWithAndroidDeviceID(login, [&](const LoginResult&) { signedIn = true; }, {});
        runtime.StepUntil([&] { return signedIn; }, 10);
        service->db().Exec("UPDATE balances SET amount = 2000000000");

        // Built whole: g++ 12 at -O2 takes member-by-member assignment here for a read of an unset text.
        const PurchaseItemRequest purchase{.ItemId = paint.itemId,
                                           .Currency = paint.prices.front().code,
                                           .Price = static_cast<std::uint32_t>(paint.prices.front().amount),
                                           .CatalogueVersion = "main",
                                           .StoreId = paints->storeId};
        for (auto _ : state) {
            bool done = false;
            PlayFabClientAPI::PurchaseItem(purchase, [&](const PurchaseItemResult&) { done = true; },
                                           [&](const PlayFabError& e) { state.SkipWithError(e.ErrorMessage.c_str()); done = true; });
            runtime.StepUntil([&] { return done; }, 10);
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(PurchaseRoundTrip)->Unit(benchmark::kMicrosecond);

}  // namespace
