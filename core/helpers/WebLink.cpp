/*
 * Gate between link texts and the device: Open passes an address to the engine only after
 * IsWebAddress has accepted its scheme, the character after it and all its bytes.
 */
#include "core/helpers/WebLink.h"

#include <algorithm>
#include <cctype>

#include "engine/App.h"
#include "engine/Log.h"

namespace Jov {

namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts are needed because tolower is undefined for negative char values, which
               // non-ASCII bytes can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

}  // namespace

bool WebLink::IsWebAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://"))
        rest = address.substr(8);
    else if (StartsWithNoCase(address, "http://"))
        rest = address.substr(7);
    else
        return false;
    if (rest.empty() || rest.front() == '/') return false;
    return std::none_of(address.begin(), address.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // Space, tab, line breaks and DEL fail here; bytes from 0x80 up pass, so UTF-8 text is
        // accepted.
        return u <= 0x20 || u == 0x7f;
    });
}

bool WebLink::Open(const std::string& address) {
    if (!IsWebAddress(address)) {
        // The address itself stays out of the log: it may carry anything, line breaks included.
        engine::Log::Warning("WebLink: a link that is not an http or https address was not opened");
        return false;
    }
    engine::App::OpenUrl(address);
    return true;
}

}  // namespace Jov
