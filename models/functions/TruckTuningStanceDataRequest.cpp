/*
 * Builds the stance request from the truck's instance id and two texts, and expands its JSON
 * codec.
 */
#include "models/functions/TruckTuningStanceDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// All three parameters are Text, so a swap still compiles: height comes before camber.
TruckTuningStanceDataRequest::TruckTuningStanceDataRequest(Text itemInstanceId, Text tuningStanceHeight,
                                                           Text tuningStanceCamber)
    : ItemInstanceId(std::move(itemInstanceId)),
      TuningStanceHeight(std::move(tuningStanceHeight)),
      TuningStanceCamber(std::move(tuningStanceCamber)) {}

MODELS_JSON_CODEC(TruckTuningStanceDataRequest);

}  // namespace MAVO3::Server::Domain::Models
