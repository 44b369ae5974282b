#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureFunctionErrorType.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// Why a cloud function failed, as its reply envelope carries it.
struct AzureFunctionError {
    // an error object without "ErrorType" is of an unknown kind
    AzureFunctionErrorType ErrorType = AzureFunctionErrorType::UNKNOW;
    Text Message = "";  // the backend's message

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ErrorType", &AzureFunctionError::ErrorType),
                          JsonKey("Message", &AzureFunctionError::Message));
    }
};
MODELS_JSON_RECORD(AzureFunctionError);

}  // namespace MAVO3::Server::Domain::Models
