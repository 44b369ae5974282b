#pragma once

#include <string>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

struct CallContext;

// Appends a mail to the caller's read-only "ProfileNews" (a new id, Unread, now), keeping the newest
// maxNewsMessages. `customData` is an ordered object of texts (or null).
void PostNews(CallContext& ctx, const std::string& titleId, const std::string& messageId, const std::string& senderId,
              const Json& customData);

}  // namespace platform::backend::service
