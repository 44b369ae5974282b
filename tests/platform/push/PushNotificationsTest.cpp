/*
 * Checks that a push token request is already done when it returns, holding no token before one
 * has been sent to the service and the sent token afterwards.
 */
#include <gtest/gtest.h>

#include "platform/push/PushNotifications.h"
#include "support/EngineTest.h"

namespace {

using platform::push::PushNotifications;

class PushNotificationsTest : public testing_support::EngineTest {};

TEST_F(PushNotificationsTest, ATokenRequestCompletesAtOnceWithATokenOnlyWhenOneWasSent) {
    auto& push = runtime().System<PushNotifications>();
    push.Initialize("push-app");
    const auto none = push.GetTokenAsync();
    EXPECT_TRUE(none.IsDone());
    EXPECT_FALSE(none.Token());

    push.SendDeviceToken("device-token");
    const auto sent = push.GetTokenAsync();
    EXPECT_TRUE(sent.IsDone());
    EXPECT_EQ(sent.Token(), "device-token");
}

}  // namespace
