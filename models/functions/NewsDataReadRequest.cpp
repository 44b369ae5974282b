/*
 * Builds the read-mail request and expands its JSON codec.
 */
#include "models/functions/NewsDataReadRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Inside the parentheses readList is the parameter, outside them the member.
NewsDataReadRequest::NewsDataReadRequest(List<Text> readList)
    : readList(std::move(readList)) {}

MODELS_JSON_CODEC(NewsDataReadRequest);

}  // namespace MAVO3::Server::Domain::Models
