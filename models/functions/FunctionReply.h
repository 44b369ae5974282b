#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "models/Nullable.h"
#include "models/functions/AzureFunctionError.h"
#include "models/functions/AzureFunctionErrorType.h"
#include "models/json/JsonAccess.h"
#include "models/json/JsonCodec.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReadContext.h"

namespace MAVO3::Server::Domain::Models {

// What the text a cloud function returned comes to: the response record to apply, or the error to report.
//
// Any error in the envelope is a failure, whatever "FunctionArgument" holds (even a value of the wrong form).
// A reply that is no envelope is a failure too, and is reported the same way, with an error made here: text
// that is not JSON, JSON that is not an object, a value of the wrong form, or an envelope with neither an
// error nor a response (callers would otherwise apply a response that is not there). Reading never throws.
template <class T>
class FunctionReply {
public:
    static FunctionReply Read(std::string_view text) {
        JsonReadContext context;
        JsonDocument document;
        if (!document.Parse(text, context)) return NoEnvelope(context.Error());
        const JsonValue& root = document.Root();
        if (!JsonAccess::IsObject(root)) return NoEnvelope("expected an object");

        const JsonValue* error = JsonAccess::Find(root, "Error");
        if (error && !JsonAccess::IsNull(*error)) {
            Shared<AzureFunctionError> read;
            if (!JsonCodec::ReadValue(*error, read, context)) {
                context.AddKey("Error");
                return NoEnvelope(context.Error());
            }
            return Failed(std::move(read), true);
        }

        const JsonValue* argument = JsonAccess::Find(root, "FunctionArgument");
        if (!argument || JsonAccess::IsNull(*argument)) return NoEnvelope("no \"Error\" and no \"FunctionArgument\"");
        Shared<T> read;
        if (!JsonCodec::ReadValue(*argument, read, context)) {
            context.AddKey("FunctionArgument");
            return NoEnvelope(context.Error());
        }
        FunctionReply reply;
        reply.argument_ = std::move(read);
        return reply;
    }

    // True when Argument() is there to apply; then Error() is absent.
    bool Ok() const { return argument_ != nullptr; }
    const Shared<T>& Argument() const { return argument_; }

    // Present exactly when the reply is a failure.
    const Shared<AzureFunctionError>& Error() const { return error_; }
    // True when the error came from the function's envelope, false when the reply was no envelope.
    bool FromFunction() const { return fromFunction_; }

private:
    FunctionReply() = default;

    static FunctionReply Failed(Shared<AzureFunctionError> error, bool fromFunction) {
        FunctionReply reply;
        reply.error_ = std::move(error);
        reply.fromFunction_ = fromFunction;
        return reply;
    }

    static FunctionReply NoEnvelope(std::string reason) {
        auto error = std::make_shared<AzureFunctionError>();
        error->ErrorType = AzureFunctionErrorType::UNKNOW;
        error->Message = "The reply is no function result: " + reason;
        return Failed(std::move(error), false);
    }

    Shared<T> argument_;
    Shared<AzureFunctionError> error_;
    bool fromFunction_ = false;
};

}  // namespace MAVO3::Server::Domain::Models
