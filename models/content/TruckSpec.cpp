/*
 * Builds a catalogue truck's entry with a blank data sheet already attached, and expands its
 * codec.
 */
#include "models/content/TruckSpec.h"

#include <memory>

#include "models/content/TruckSpecData.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// make_shared needs the complete type, which the header only forward-declares.
TruckSpec::TruckSpec() : TruckSpecData(std::make_shared<Models::TruckSpecData>()) {}

MODELS_JSON_CODEC(TruckSpec);

}  // namespace MAVO3::Server::Domain::Models
