/*
 * Builds the violation request either with fresh count records or with the ones the caller passes
 * in.
 */
#include "models/functions/ViolationCheckDataRequest.h"

#include <memory>
#include <utility>

#include "models/json/JsonCodec.h"
#include "models/profile/ViolationCount.h"

namespace MAVO3::Server::Domain::Models {

// Two separate records, so filling one leaves the other alone; neither pointer starts out null.
ViolationCheckDataRequest::ViolationCheckDataRequest()
    : currentViolationCount(std::make_shared<Models::ViolationCount>()),
      violationCount(std::make_shared<Models::ViolationCount>()) {}

// Stores the pointers as given: a null argument stays null.
ViolationCheckDataRequest::ViolationCheckDataRequest(Shared<ViolationCount> currentViolationCount,
                                                     Shared<ViolationCount> violationCount)
    : currentViolationCount(std::move(currentViolationCount)),
      violationCount(std::move(violationCount)) {}

MODELS_JSON_CODEC(ViolationCheckDataRequest);

}  // namespace MAVO3::Server::Domain::Models
