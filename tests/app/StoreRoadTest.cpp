// A real-money purchase in the game as the runner plays it: the store's dialogue, the backend's grant of the
// receipt, and what the runner prints of both.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRun.h"
#include "platform/store/StorePurchasing.h"

namespace {

class StoreRoadTest : public app_testing::GameRun {};

TEST_F(StoreRoadTest, ACancelledProPackBuysNothingAndAPaidOneIsGrantedFromItsReceipt) {
    const std::string script = std::string(app_testing::kFirstRun) + R"(
wait-screen MainMenu
store-answer cancel
buy-pro-pack
wait-print Store purchase failed: Cancelled
buy-pro-pack
wait-print Receipt validated: zanvo_pro_pack
)";
    ASSERT_TRUE(Run(script.c_str())) << seen.str();
    const std::string out = seen.str();
    const auto cancelled = out.find("Store purchase: zanvo_pro_pack\nStore purchase failed: Cancelled\n");
    const auto paid = out.find("Store purchase: zanvo_pro_pack\nStore purchase completed: transaction GPA.");
    ASSERT_NE(cancelled, std::string::npos) << out;
    ASSERT_NE(paid, std::string::npos) << out;
    EXPECT_LT(cancelled, paid);
    EXPECT_EQ(out.find("\nReceipt validated: zanvo_pro_pack\n"), out.rfind("\nReceipt validated: zanvo_pro_pack\n"))
        << "one grant";
    EXPECT_EQ(out.find("purchaseToken"), std::string::npos);
    EXPECT_EQ(out.find("signature"), std::string::npos);

    // Confirmed once granted: the store keeps the owned pack and nothing open.
    const auto transactions = runtime().System<platform::store::StorePurchasing>().Transactions();
    ASSERT_EQ(transactions.size(), 1u);
    EXPECT_EQ(transactions[0].productId, "zanvo_pro_pack");
    EXPECT_EQ(transactions[0].state, platform::store::TransactionState::Owned);
}

}  // namespace
