/*
 * Runs a table of texts through ServerAddress::Parse, which gives back an address or nothing and
 * reports the reason through an error string. Accepted rows are compared by host and port, refused
 * rows by the exact message, so rewording a message fails here too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/transport/ServerAddress.h"

namespace {

using platform::transport::ServerAddress;

TEST(ServerAddressTest, ReadsHostAndPortAndRefusesWhatIsNotAnAddress) {
    // The brackets around an IPv6 address are not part of the host: "[::1]:65535" gives "::1". A
    // port is judged by its text as well as its value, so "+80" and "000000080" are refused
    // although both could be read as 80.
    const struct {
        const char* text;
        const char* host;  // nullptr: refused
        int port;
        // Compared for refused rows only.
        const char* error;
    } cases[] = {
        {"127.0.0.1:25565", "127.0.0.1", 25565, ""},
        {"game.example:1", "game.example", 1, ""},
        {"[::1]:65535", "::1", 65535, ""},
        {"host", nullptr, 0, "\"host\" has no port: give it as HOST:PORT"},
        {"host:0", nullptr, 0, "\"host:0\": the port must be a number from 1 to 65535"},
        {"host:99999", nullptr, 0, "\"host:99999\": the port must be a number from 1 to 65535"},
        {"host:", nullptr, 0, "\"host:\": the port must be a number from 1 to 65535"},
        {"host:+80", nullptr, 0, "\"host:+80\": the port must be a number from 1 to 65535"},
        {"host:000000080", nullptr, 0, "\"host:000000080\": the port must be a number from 1 to 65535"},
        {":25565", nullptr, 0, "\":25565\" has no host: give it as HOST:PORT"},
        {"::1:25565", nullptr, 0, "\"::1:25565\" is not HOST:PORT (an IPv6 address goes as [ADDRESS]:PORT)"},
        {"[::1]25565", nullptr, 0, "\"[::1]25565\" is not HOST:PORT (an IPv6 address goes as [ADDRESS]:PORT)"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto address = ServerAddress::Parse(c.text, error);
        if (c.host == nullptr) {
            EXPECT_FALSE(address) << c.text;
            EXPECT_EQ(error, c.error) << c.text;
            continue;
        }
        // An assertion, because the lines below dereference the address.
        ASSERT_TRUE(address) << c.text << ": " << error;
        EXPECT_EQ(address->Host, c.host);
        EXPECT_EQ(address->Port, c.port);
    }
}

}  // namespace
