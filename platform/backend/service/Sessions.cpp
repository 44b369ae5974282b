/*
 * Issues, checks and ends sign-in sessions, which are rows found by the hash of their ticket.
 * Creating one hands the plain ticket to the caller once, and later calls hash what they receive
 * and look for that hash. Each successful check moves the last use forward, so a session ends by
 * idleness, not by age.
 */
#include "platform/backend/service/Sessions.h"

#include "platform/backend/service/Database.h"
#include "platform/crypto/Crypto.h"

namespace platform::backend::service {

std::string HashSecret(std::string_view secret) { return crypto::Sha256Hex(secret); }

NewSession CreateSession(Database& db, const std::string& playerId, std::int64_t now) {
    NewSession session{crypto::RandomToken(), crypto::RandomToken()};
    db.Prepare(
          "INSERT INTO sessions(ticket_hash, entity_token_hash, player_id, created_at, last_used_at) "
          "VALUES(?, ?, ?, ?, ?)")
        .BindAll(HashSecret(session.ticket), HashSecret(session.entityToken), playerId, now, now)
        .Run();
    return session;
}

std::optional<SessionMatch> AuthenticateSession(Database& db, std::string_view ticket, std::int64_t now,
                                                std::int64_t lifetimeMs) {
    if (ticket.empty()) return std::nullopt;
    const std::string hash = HashSecret(ticket);
    auto find = db.Prepare("SELECT player_id, last_used_at FROM sessions WHERE ticket_hash = ?");
    find.Bind(1, hash);
    if (!find.Step()) return std::nullopt;
    SessionMatch match{find.Text(0), hash};
    // A session idle for exactly the lifetime still passes, and PurgeExpiredSessions draws the
    // same line. An expired row is left for that purge to delete.
    if (now - find.Int(1) > lifetimeMs) return std::nullopt;
    db.Prepare("UPDATE sessions SET last_used_at = ? WHERE ticket_hash = ?").BindAll(now, hash).Run();
    return match;
}

void PurgeExpiredSessions(Database& db, std::int64_t now, std::int64_t lifetimeMs) {
    db.Prepare("DELETE FROM sessions WHERE last_used_at < ?").Bind(1, now - lifetimeMs).Run();
}

void EndPlayerSessions(Database& db, const std::string& playerId) {
    db.Prepare("DELETE FROM sessions WHERE player_id = ?").Bind(1, playerId).Run();
}

bool IsSessionTicket(std::string_view sessionTicketHash, std::string_view ticketSent) {
    return crypto::ConstantTimeEquals(sessionTicketHash, HashSecret(ticketSent));
}

}  // namespace platform::backend::service
