#pragma once

#include <string>
#include <string_view>

namespace Jov {

// Links the game hands to the device to open. Only web pages go out: an address of any other kind (a file,
// a script, another app's scheme) could make the device do something else than show a page.
class WebLink {
public:
    WebLink() = delete;

    // An http or https address with something after the scheme, and no blank or control character in it.
    static bool IsWebAddress(std::string_view address);
    // Opens a web address; any other is refused with a log line and nothing opens. True when it opened.
    static bool Open(const std::string& address);
};

}  // namespace Jov
