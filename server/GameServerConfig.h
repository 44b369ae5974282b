#pragma once

#include <chrono>
#include <cstddef>

namespace TorvenNet::Server {

// The server's bounds. The defaults suit a public server.
struct GameServerConfig {
    // A client that sends nothing for this long is dropped. Clients ping every 2 s.
    std::chrono::milliseconds ClientTimeout{10000};
    std::size_t MaxConnections = 4096;
    std::size_t MaxRooms = 1024;
    // Room names travel in every room list; a longer one is refused at creation.
    std::size_t MaxRoomNameBytes = 128;
    // What a client says it is travels in its room's records and in every room list; an identity with a
    // longer display name or backend id is refused. The backend's display names are at most 25 characters
    // (100 bytes of UTF-8), its ids at most 64 bytes.
    std::size_t MaxDisplayNameBytes = 128;
    std::size_t MaxPlayFabIdBytes = 64;
    // A frame larger than any message a client sends is dropped unread.
    std::size_t MaxFrameBytes = 16 * 1024;
    // The largest frame the server sends on the reliable channel: below what the transport carries in one
    // reliable message with its default settings (148,716 bytes: 127 fragments of 1,171 bytes, less the
    // channel byte), at either end. A room list that would be longer holds the most recent rooms that fit;
    // every other answer fits by the bounds above, and the server refuses bounds under which one would not.
    std::size_t MaxReliableFrameBytes = 128 * 1024;
    // Per connection; a truck sends 50 entity states a second, plus animator and room traffic.
    int MaxMessagesPerSecond = 400;
    // Lines about bad input (malformed frames, floods, refused requests), all connections together.
    int MaxBadInputLinesPerSecond = 20;
    // Lines that carry text clients chose (names), all connections together.
    int MaxClientTextLinesPerSecond = 20;
    // Client text is cut to this many bytes in a log line, and its control characters escaped.
    std::size_t MaxLoggedTextBytes = 40;
};

}  // namespace TorvenNet::Server
