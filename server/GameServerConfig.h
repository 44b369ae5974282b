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
    // A frame larger than any message a client sends is dropped unread.
    std::size_t MaxFrameBytes = 16 * 1024;
    // Per connection; a truck sends 50 entity states a second, plus animator and room traffic.
    int MaxMessagesPerSecond = 400;
    // Lines about bad input (malformed frames, floods, refused requests), all connections together.
    int MaxBadInputLinesPerSecond = 20;
};

}  // namespace TorvenNet::Server
