#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::backend::service {

class Database;

struct NewSession {
    std::string ticket;
    std::string entityToken;
};

// Sessions are stored by the SHA-256 of their ticket and entity token only: the texts exist in the sign-in
// answer and nowhere else.
NewSession CreateSession(Database& db, const std::string& playerId, std::int64_t now);

struct SessionMatch {
    std::string playerId;
    std::string ticketHash;
};
// The session of a ticket that is known and was used within the lifetime; refreshes its last use.
std::optional<SessionMatch> AuthenticateSession(Database& db, std::string_view ticket, std::int64_t now,
                                                std::int64_t lifetimeMs);
void PurgeExpiredSessions(Database& db, std::int64_t now, std::int64_t lifetimeMs);
void EndPlayerSessions(Database& db, const std::string& playerId);

std::string HashSecret(std::string_view secret);
// Whether a ticket sent inside a request is the calling session's own (hash against hash, constant time).
bool IsSessionTicket(std::string_view sessionTicketHash, std::string_view ticketSent);

}  // namespace platform::backend::service
