/*
 * Adds one message to the player's stored news by reading the whole record, extending its list and
 * writing the whole record back, so other fields of the record survive the update.
 */
#include "platform/backend/service/News.h"

#include <algorithm>
#include <cstddef>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/PlayerRecords.h"
#include "platform/backend/service/ServiceTime.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "platform/crypto/SecureRandom.h"

namespace platform::backend::service {

void PostNews(CallContext& ctx, const std::string& titleId, const std::string& messageId, const std::string& senderId,
              const Json& customData) {
    Json record = GetReadOnlyRecord(ctx.db, ctx.playerId, "ProfileNews");
    // A record without a newsList, or with one that is not an array, starts from an empty list,
    // which makes push_back valid below.
    Json list = record.contains("newsList") && record["newsList"].is_array() ? record["newsList"] : Json::array();

    list.push_back({{"NewsId", "N" + crypto::RandomHexId(12)},
                    {"TitleId", titleId},
                    {"MessageId", messageId},
                    {"SenderId", senderId},
                    {"NewsState", "Unread"},
                    {"TimeData", JovTimeOf(ctx.now)},
                    {"CustomData", customData.is_object() ? customData : Json::object()}});

    // The oldest go first; the message just posted always stays.
    const std::size_t keep = static_cast<std::size_t>(std::max(ctx.config.maxNewsMessages, 1));
    // With a limit of 3 and 5 messages after the push, the first 2 are erased; this relies on new
    // messages being added at the end.
    if (list.size() > keep) list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(list.size() - keep));

    record["newsList"] = std::move(list);
    PutReadOnlyRecord(ctx.db, ctx.playerId, "ProfileNews", record, ctx.now);
}

}  // namespace platform::backend::service
