/*
 * Builds the rule record of each offence and defines the JSON codec.
 */
#include "models/content/ContentViolationData.h"

#include <memory>

#include "models/content/Violation.h"
#include "models/content/ViolationType.h"
#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

// Each field gets a record of its own with the matching ViolationType; a new offence needs a
// field, an entry here and a JSON key.
ContentViolationData::ContentViolationData()
    : redLightViolation(std::make_shared<Models::Violation>(Models::ViolationType::RedLight)),
      accidentViolation(std::make_shared<Models::Violation>(Models::ViolationType::Accident)),
      highSpeedViolation(std::make_shared<Models::Violation>(Models::ViolationType::HighSpeed)) {}

MODELS_JSON_CODEC(ContentViolationData);

}  // namespace MAVO3::Server::Domain::Models
