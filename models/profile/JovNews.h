#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/NewsState.h"

namespace MAVO3::Server::Domain::Models {

struct JovTimeData;

// One mail message.
struct JovNews {
    JovNews();

    Text NewsId = "";  // read messages are reported by it
    Text TitleId = "";  // localisation key of the subject
    Text MessageId = "";  // localisation key of the text
    Text SenderId = "";  // localisation key of the sender
    Models::NewsState NewsState = Models::NewsState::None;
    Shared<JovTimeData> TimeData;  // when it was posted
    Map<Text> CustomData{Empty};  // values for the text, in arrival order

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("NewsId", &JovNews::NewsId),
                          JsonKey("TitleId", &JovNews::TitleId),
                          JsonKey("MessageId", &JovNews::MessageId),
                          JsonKey("SenderId", &JovNews::SenderId),
                          JsonKey("NewsState", &JovNews::NewsState),
                          JsonKey("TimeData", &JovNews::TimeData),
                          JsonKey("CustomData", &JovNews::CustomData));
    }
};
MODELS_JSON_RECORD(JovNews);

}  // namespace MAVO3::Server::Domain::Models
