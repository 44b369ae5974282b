#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The kind of a cloud function's failure. "UNKNOW" is the backend's spelling. Callers treat every kind alike:
// an error that is present is a failure.
MODELS_ENUM(AzureFunctionErrorType, NONE, UNKNOW, NULL_ERROR, SESSION_ERROR, NOT_ALLOWED);

}  // namespace MAVO3::Server::Domain::Models
