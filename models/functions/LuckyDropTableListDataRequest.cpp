#include "models/functions/LuckyDropTableListDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

LuckyDropTableListDataRequest::LuckyDropTableListDataRequest(List<Text> tableIdList)
    : TableIdList(std::move(tableIdList)) {}

MODELS_JSON_CODEC(LuckyDropTableListDataRequest);

}  // namespace MAVO3::Server::Domain::Models
