#pragma once

#include "models/Nullable.h"
#include "models/functions/AzureFunctionError.h"
#include "models/json/JsonCodec.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The envelope of every cloud-function result; T is the function's response record. FunctionReply decides
// what a reply comes to; this is only its JSON form.
template <class T>
struct FunctionResponseContext {
    Shared<T> FunctionArgument;  // meaningful only when Error is absent
    Shared<AzureFunctionError> Error;  // present when the function failed

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("FunctionArgument", &FunctionResponseContext::FunctionArgument),
                          JsonKey("Error", &FunctionResponseContext::Error));
    }
};

template <class T>
bool ReadRecord(const JsonValue& json, FunctionResponseContext<T>& record, JsonReadContext& context) {
    return JsonCodec::ReadFields(json, record, context);
}

template <class T>
void WriteRecord(JsonValue& json, const FunctionResponseContext<T>& record) {
    JsonCodec::WriteFields(json, record);
}

}  // namespace MAVO3::Server::Domain::Models
