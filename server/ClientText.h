#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text a client wrote (names, ids) made fit for one line of the server's log.
namespace TorvenNet::Server::ClientText {

// The first `maxBytes` bytes of `text` (cut at a character boundary, "..." added when cut), with every
// character that could end a line or disguise one escaped: the C0 and C1 control characters and DEL as
// \n, \r, \t, \xNN or \u00NN, the line and paragraph separators and the direction controls as \uNNNN, and the
// backslash itself as \\, so an escape in the log always means an escaped character. The result is at most
// 4 * maxBytes + 3 bytes long, however long the text.
std::string ForLog(std::string_view text, std::size_t maxBytes);

}  // namespace TorvenNet::Server::ClientText
