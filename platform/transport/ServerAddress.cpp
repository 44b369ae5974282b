/*
 * Splits the text into host and port, by brackets or by the last colon, then checks both parts in
 * one shared tail. The first failed check writes the error and ends the parse.
 */
#include "platform/transport/ServerAddress.h"

#include <algorithm>
#include <cctype>

namespace platform::transport {

std::optional<ServerAddress> ServerAddress::Parse(std::string_view text, std::string& error) {
    std::string_view host;
    std::string_view port;
    if (text.starts_with('[')) {
        const auto close = text.find(']');
        // The size test comes before the index, so "[::1]" without a port is refused without
        // reading past its end.
        if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != ':') {
            error = "\"" + std::string(text) + "\" is not HOST:PORT (an IPv6 address goes as [ADDRESS]:PORT)";
            return std::nullopt;
        }
        host = text.substr(1, close - 1);
        port = text.substr(close + 2);
    } else {
        const auto colon = text.rfind(':');
        if (colon == std::string_view::npos) {
            error = "\"" + std::string(text) + "\" has no port: give it as HOST:PORT";
            return std::nullopt;
        }
        host = text.substr(0, colon);
        port = text.substr(colon + 1);
        // The split is at the last colon, so "::1:80" leaves "::1" as the host, and its colons
        // show an IPv6 address without brackets.
        if (host.find(':') != std::string_view::npos) {
            error = "\"" + std::string(text) + "\" is not HOST:PORT (an IPv6 address goes as [ADDRESS]:PORT)";
            return std::nullopt;
        }
    }
    if (host.empty()) {
        error = "\"" + std::string(text) + "\" has no host: give it as HOST:PORT";
        return std::nullopt;
    }
    // At most five digits keeps stol within range; "+80" or an empty port becomes 0, which the
    // range check refuses.
    const bool digits = !port.empty() && port.size() <= 5 &&
                        std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
    const long number = digits ? std::stol(std::string(port)) : 0;
    if (number < 1 || number > 65535) {
        error = "\"" + std::string(text) + "\": the port must be a number from 1 to 65535";
        return std::nullopt;
    }
    return ServerAddress{std::string(host), static_cast<std::uint16_t>(number)};
}

}  // namespace platform::transport
