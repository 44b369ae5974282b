// ExecuteFunction: runs a named cloud function inside the call's transaction and answers its envelope.
#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Calls.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/FunctionRefusal.h"
#include "platform/backend/service/RequestFields.h"
#include "platform/backend/service/ServiceError.h"

#include "engine/Log.h"

namespace platform::backend::service {

const char* FunctionErrorTypeName(FunctionErrorType type) {
    switch (type) {
        case FunctionErrorType::NONE: return "NONE";
        case FunctionErrorType::NULL_ERROR: return "NULL_ERROR";
        case FunctionErrorType::SESSION_ERROR: return "SESSION_ERROR";
        case FunctionErrorType::NOT_ALLOWED: return "NOT_ALLOWED";
        case FunctionErrorType::UNKNOW: return "UNKNOW";
    }
    return "UNKNOW";
}

namespace {

// Savepoint around one function, so a refusal undoes the function's own changes while the call (and its
// player event) still commits.
class FunctionSavepoint {
public:
    explicit FunctionSavepoint(Database& db) : db_(db) { db_.Exec("SAVEPOINT cloud_function"); }
    ~FunctionSavepoint() {
        if (open_) Undo();
    }
    void Keep() {
        db_.Exec("RELEASE cloud_function");
        open_ = false;
    }
    void Undo() {
        open_ = false;
        db_.Exec("ROLLBACK TO cloud_function");
        db_.Exec("RELEASE cloud_function");
    }

private:
    Database& db_;
    bool open_ = true;
};

Json Envelope(Json argument) { return {{"FunctionArgument", std::move(argument)}, {"Error", nullptr}}; }

Json RefusalEnvelope(FunctionErrorType type, const std::string& message) {
    return {{"FunctionArgument", nullptr},
            {"Error", {{"ErrorType", FunctionErrorTypeName(type)}, {"Message", message}}}};
}

Json ExecutionError(const std::string& functionName, const char* errorName, const std::string& message) {
    return {{"FunctionName", functionName},
            {"Result", nullptr},
            {"ExecutionError", {{"ErrorName", errorName}, {"Message", message}, {"StackTrace", ""}}}};
}

Json ExecuteFunction(CallContext& ctx, const Json& body) {
    const std::string name = RequireString(body, "FunctionName", 128);
    const bool recordEvent = OptionalBool(body, "RecordPlayerEvent", false);
    const Json& parameter = Field(body, "Parameter");

    // Only the name and time are kept: parameters may carry the session ticket.
    if (recordEvent)
        ctx.db.Prepare("INSERT INTO player_events(player_id, name, at) VALUES(?, ?, ?)")
            .BindAll(ctx.playerId, name, ctx.now)
            .Run();

    const FunctionHandler* function = ctx.service.FindFunction(name);
    if (function == nullptr) return ExecutionError(name, "FunctionNotFound", "no function of that name");

    FunctionSavepoint savepoint(ctx.db);
    Json result;
    try {
        result = Envelope((*function)(ctx, parameter));
        savepoint.Keep();
    } catch (const FunctionRefusal& refusal) {
        savepoint.Undo();
        result = RefusalEnvelope(refusal.type(), refusal.what());
    } catch (const ServiceError& refusal) {
        // Request readers shared with the SDK calls refuse with InvalidParams: to a function that is a
        // missing or malformed parameter.
        savepoint.Undo();
        result = RefusalEnvelope(refusal.code() == ErrorCode::InvalidParams ? FunctionErrorType::NULL_ERROR
                                                                             : FunctionErrorType::NOT_ALLOWED,
                                 refusal.what());
    } catch (const DiskFullError&) {
        // The whole call fails as a full disk, so the player learns why and not only that it failed.
        savepoint.Undo();
        throw;
    } catch (const StorageError& fault) {
        savepoint.Undo();
        engine::Log::Error("backend: storage fault in function " + name + ": " + fault.what());
        result = RefusalEnvelope(FunctionErrorType::UNKNOW, "storage fault");
    } catch (const std::exception& fault) {
        savepoint.Undo();
        engine::Log::Error("backend: fault in function " + name + ": " + fault.what());
        return ExecutionError(name, "FunctionExecutionFailed", "the function failed");
    }
    return {{"FunctionName", name}, {"Result", std::move(result)}};
}

}  // namespace

void RegisterFunctionCalls(BackendService& service) {
    service.Register("ExecuteFunction", {ExecuteFunction});
    RegisterProfileFunctions(service);
    RegisterProgressionFunctions(service);
    RegisterTruckFunctions(service);
    RegisterLuckyWheelFunctions(service);
    RegisterOnlineFunctions(service);
}

}  // namespace platform::backend::service
