/*
 * Builds the mail-posting request from its four parts and expands its JSON codec.
 */
#include "models/functions/NewsDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Arguments arrive by value and are moved on, the map included.
NewsDataRequest::NewsDataRequest(Text titleId, Text messageId, Text senderId, Map<Text> customData)
    : TitleId(std::move(titleId)),
      MessageId(std::move(messageId)),
      SenderId(std::move(senderId)),
      CustomData(std::move(customData)) {}

MODELS_JSON_CODEC(NewsDataRequest);

}  // namespace MAVO3::Server::Domain::Models
