/*
 * Wraps the player's mail messages in a JSON record with a single list.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct JovNews;

// Read-only data "ProfileNews": the player's mail.
struct ProfileNews {
    // Starts empty and not absent, so an empty mailbox can be walked.
    List<Shared<JovNews>> newsList{Empty};

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("newsList", &ProfileNews::newsList));
    }
};
MODELS_JSON_RECORD(ProfileNews);

}  // namespace MAVO3::Server::Domain::Models
