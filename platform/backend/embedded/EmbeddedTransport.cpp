#include "platform/backend/embedded/EmbeddedTransport.h"

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/ServiceError.h"

namespace platform::backend::embedded {

EmbeddedTransport::EmbeddedTransport(std::shared_ptr<service::BackendService> service, Mode mode)
    : service_(std::move(service)), mode_(mode) {
    if (mode_ == Mode::Worker) worker_ = std::thread([this] { WorkerLoop(); });
}

EmbeddedTransport::~EmbeddedTransport() { Shutdown(); }

void EmbeddedTransport::Submit(WireCall call) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queued_.push_back(std::move(call));
    }
    wake_.notify_one();
}

namespace {

using service::ErrorCode;

service::ServiceAnswer Refusal(ErrorCode code, const std::string& message) {
    return service::ErrorAnswer(static_cast<int>(code), service::ErrorName(code), service::HttpCode(code), message);
}

}  // namespace

WireAnswer EmbeddedTransport::Execute(const WireCall& call) {
    // The service sees the same text a networked one would: the body goes through its JSON form. A body
    // that cannot be written as JSON (text that is not UTF-8) is refused as a networked service would refuse
    // the bytes, with an error the caller handles like any other.
    service::ServiceAnswer answer;
    std::string text;
    try {
        text = call.body.dump();
    } catch (const Json::exception&) {
        answer = Refusal(ErrorCode::InvalidParams, "the request holds text that is not valid UTF-8");
    }
    if (!text.empty()) {
        try {
            answer = service_->Handle(call.call, call.ticket, Json::parse(text));
        } catch (const std::exception&) {
            answer = Refusal(ErrorCode::InternalError, "internal error");
        }
    }
    Json message = Json::object();
    message["code"] = answer.code;
    message["status"] = answer.status;
    if (answer.code == 200) {
        message["data"] = std::move(answer.body);
    } else {
        for (auto it = answer.body.begin(); it != answer.body.end(); ++it) message[it.key()] = it.value();
    }
    // The service's own answers are checked text; should one not be, the player still gets an answer.
    return {call.id, Json::parse(message.dump(-1, ' ', false, Json::error_handler_t::replace))};
}

void EmbeddedTransport::Drain(std::uint64_t currentFrame, const std::function<void(WireAnswer)>& sink) {
    if (mode_ == Mode::Inline) {
        // Calls of earlier frames run now, in the order made; a call made this frame waits for the next pump.
        for (;;) {
            WireCall call;
            {
                std::lock_guard lock(mutex_);
                if (stopping_ || queued_.empty() || queued_.front().frame >= currentFrame) break;
                call = std::move(queued_.front());
                queued_.pop_front();
            }
            WireAnswer answer = Execute(call);
            std::lock_guard lock(mutex_);
            completed_.push_back(std::move(answer));
        }
    }
    std::deque<WireAnswer> done;
    {
        std::lock_guard lock(mutex_);
        done.swap(completed_);
    }
    for (auto& answer : done) sink(std::move(answer));
}

void EmbeddedTransport::WorkerLoop() {
    for (;;) {
        WireCall call;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
            if (stopping_) return;
            call = std::move(queued_.front());
            queued_.pop_front();
        }
        WireAnswer answer = Execute(call);
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        completed_.push_back(std::move(answer));
    }
}

void EmbeddedTransport::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queued_.clear();
        completed_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

}  // namespace platform::backend::embedded
