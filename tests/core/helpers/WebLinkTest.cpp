/*
 * Checks that WebLink::Open passes on only http and https addresses that name a host, and that a
 * refusal shows in the return value, opens nothing and keeps the address out of the log.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/helpers/WebLink.h"
#include "engine/App.h"
#include "support/EngineTest.h"

namespace web_link_test {

class WebLinkTest : public testing_support::EngineTest {};

TEST_F(WebLinkTest, OnlyHttpAndHttpsPagesAreOpened) {
    // The scheme may be in capitals; an empty host, a blank or a line break makes the address
    // unfit.
    const struct {
        const char* address;
        bool opens;
    } cases[] = {
        {"https://truckgame.example/social/youtube", true},
        {"HTTP://truckgame.example", true},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=1", false},
        {"https://truckgame.example/a b", false},
        {"https://truckgame.example/\nfake log line", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        // Opened addresses pile up over the cases, so each compares with the count before it.
        const std::size_t before = engine::App::Test::OpenedUrls().size();
        EXPECT_EQ(Jov::WebLink::Open(c.address), c.opens);
        EXPECT_EQ(engine::App::Test::OpenedUrls().size(), before + (c.opens ? 1 : 0));
    }
    EXPECT_FALSE(log().Contains("passwd")) << "a refused address is not logged";
}

}  // namespace web_link_test
