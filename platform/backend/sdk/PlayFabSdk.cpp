#include "platform/backend/sdk/PlayFabSdk.h"

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace platform::backend {
namespace {

bool IsSignInCall(std::string_view name) {
    return name == "LoginWithAndroidDeviceID" || name == "LoginWithGoogleAccount" || name == "LoginWithFacebook";
}

const char* StatusText(int code) {
    switch (code) {
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 500: return "InternalServerError";
        case 503: return "ServiceUnavailable";
        default: return "Error";
    }
}

}  // namespace

Json ErrorMessage(int httpCode, PlayFabErrorCode code, const std::string& name, const std::string& message) {
    return {{"code", httpCode},
            {"status", StatusText(httpCode)},
            {"error", name},
            {"errorCode", static_cast<int>(code)},
            {"errorMessage", message},
            {"errorDetails", Json::object()}};
}

PlayFabError ErrorFromAnswer(const Json& message) {
    PlayFabError error;
    error.HttpCode = message.value("code", 500);
    error.HttpStatus = message.value("status", std::string());
    error.ErrorCode = static_cast<PlayFabErrorCode>(message.value("errorCode", 1091));
    error.ErrorName = message.value("error", std::string("InvalidResponse"));
    error.ErrorMessage = message.value("errorMessage", std::string());
    if (auto it = message.find("errorDetails"); it != message.end() && it->is_object()) {
        for (auto detail = it->begin(); detail != it->end(); ++detail) {
            auto& list = error.ErrorDetails[detail.key()];
            if (detail->is_array()) {
                for (const auto& value : *detail)
                    if (value.is_string()) list.push_back(value.get<std::string>());
            } else if (detail->is_string()) {
                list.push_back(detail->get<std::string>());
            }
        }
    }
    return error;
}

PlayFabSdk::PlayFabSdk(engine::Runtime& runtime) : runtime_(runtime) {
    hookId_ = runtime_.AddStageHook(engine::FrameStage::Async, [this] { Pump(); });
}

PlayFabSdk::~PlayFabSdk() {
    Shutdown();
    runtime_.RemoveStageHook(hookId_);
}

PlayFabSdk& PlayFabSdk::Current() { return engine::Runtime::Current().System<PlayFabSdk>(); }

void PlayFabSdk::SetTransport(std::shared_ptr<Transport> transport) {
    transport_ = std::move(transport);
    shutDown_ = false;
}

void PlayFabSdk::ForgetAuthentication() {
    context_ = {};
    nextSeq_ = 1;
}

void PlayFabSdk::Shutdown() {
    shutDown_ = true;
    if (transport_) transport_->Shutdown();
    pending_.clear();
    arrived_.clear();
}

int PlayFabSdk::CallCount(const std::string& name) const {
    auto it = callCounts_.find(name);
    return it == callCounts_.end() ? 0 : it->second;
}

void PlayFabSdk::FailNextCall(const std::string& name, PlayFabError error) {
    failNext_[name].push_back(std::move(error));
}

void PlayFabSdk::Send(std::string_view name, Json body, ResultReader read, ErrorCallback onError) {
    const std::string callName(name);
    ++callCounts_[callName];
    if (shutDown_) return;

    const std::uint64_t id = nextId_++;
    Pending pending{callName, static_cast<std::uint64_t>(runtime_.TimeData().frameCount), runtime_.TimeData().realTime,
                    std::move(read), std::move(onError), IsSignInCall(name)};

    // Answers made here (test controls, no transport) still travel through the pump like any other.
    std::optional<Json> localAnswer;
    if (auto it = failNext_.find(callName); it != failNext_.end() && !it->second.empty()) {
        const PlayFabError error = it->second.front();
        it->second.pop_front();
        Json message = ErrorMessage(error.HttpCode ? error.HttpCode : 400, error.ErrorCode, error.ErrorName,
                                    error.ErrorMessage);
        localAnswer = std::move(message);
    } else if (unavailable_ || !transport_) {
        localAnswer = ErrorMessage(503, PlayFabErrorCode::ServiceUnavailable, "ServiceUnavailable",
                                   "the backend service is unavailable");
    }
    pending_.emplace(id, std::move(pending));
    if (localAnswer) {
        arrived_.push_back({id, std::move(*localAnswer)});
        return;
    }
    WireCall call;
    call.id = id;
    call.frame = pending_.at(id).frame;
    call.call = callName;
    call.ticket = context_.ClientSessionTicket;
    call.seq = nextSeq_++;
    call.body = std::move(body);
    transport_->Submit(std::move(call));
}

bool PlayFabSdk::Due(const Pending& pending) const {
    const auto frame = static_cast<std::uint64_t>(runtime_.TimeData().frameCount);
    if (frame < pending.frame + static_cast<std::uint64_t>(latencyFrames_)) return false;
    if (latencySeconds_ > 0 && runtime_.TimeData().realTime - pending.madeAt < latencySeconds_)
        return false;
    return true;
}

void PlayFabSdk::Pump() {
    if (shutDown_) return;
    if (transport_)
        transport_->Drain(static_cast<std::uint64_t>(runtime_.TimeData().frameCount),
                          [this](WireAnswer answer) { arrived_.push_back({answer.id, std::move(answer.message)}); });
    if (holding_) return;

    // Only what is due now is delivered, in completion order; answers that arrive while handlers run (a
    // handler's own new call) wait for a later pump.
    std::deque<Arrived> ready;
    for (auto it = arrived_.begin(); it != arrived_.end();) {
        auto pending = pending_.find(it->id);
        if (pending == pending_.end()) {
            it = arrived_.erase(it);
        } else if (Due(pending->second)) {
            ready.push_back(std::move(*it));
            it = arrived_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& answer : ready) {
        if (shutDown_) return;
        auto it = pending_.find(answer.id);
        if (it == pending_.end()) continue;
        Pending pending = std::move(it->second);
        pending_.erase(it);
        Deliver(pending, answer.message);
    }
}

void PlayFabSdk::RunGuarded(const std::string& name, const std::function<void()>& work) {
    try {
        work();
    } catch (...) {
        engine::Log::Error("backend handler failed: " + name);
        engine::Log::Exception(std::current_exception());
    }
}

void PlayFabSdk::Deliver(const Pending& pending, const Json& message) {
    const bool success = message.is_object() && message.value("code", 0) == 200;
    if (!success) {
        PlayFabError error = message.is_object() ? ErrorFromAnswer(message)
                                                 : ErrorFromAnswer(ErrorMessage(500, PlayFabErrorCode::InvalidResponse,
                                                                                "InvalidResponse", "unreadable answer"));
        RunGuarded(pending.name, [&] {
            if (pending.onError) pending.onError(error);
        });
        return;
    }
    static const Json kEmpty = Json::object();
    const auto data = message.find("data");
    Delivery delivery;
    try {
        delivery = pending.read(data == message.end() ? kEmpty : *data);
    } catch (const std::exception&) {
        PlayFabError error = ErrorFromAnswer(
            ErrorMessage(500, PlayFabErrorCode::InvalidResponse, "InvalidResponse", "the answer could not be read"));
        RunGuarded(pending.name, [&] {
            if (pending.onError) pending.onError(error);
        });
        return;
    }
    if (pending.isSignIn && data != message.end()) {
        // Later calls go out with the new session.
        if (auto context = data->find("AuthenticationContext"); context != data->end() && context->is_object()) {
            context_ = context->get<PlayFabAuthenticationContext>();
            nextSeq_ = 1;
        }
    }
    RunGuarded(pending.name, delivery);
}

}  // namespace platform::backend
