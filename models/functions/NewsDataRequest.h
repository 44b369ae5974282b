#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Posts a mail message to the player.
struct NewsDataRequest {
    NewsDataRequest() = default;
    NewsDataRequest(Text titleId, Text messageId, Text senderId, Map<Text> customData);

    Text TitleId = "";  // localisation keys of the subject, the text and the sender
    Text MessageId = "";
    Text SenderId = "";
    Map<Text> CustomData{Empty};  // values for the text

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("TitleId", &NewsDataRequest::TitleId),
                          JsonKey("MessageId", &NewsDataRequest::MessageId),
                          JsonKey("SenderId", &NewsDataRequest::SenderId),
                          JsonKey("CustomData", &NewsDataRequest::CustomData));
    }
};
MODELS_JSON_RECORD(NewsDataRequest);

}  // namespace MAVO3::Server::Domain::Models
