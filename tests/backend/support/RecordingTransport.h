#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/backend/sdk/Transport.h"

namespace backend_testing {

// Keeps every call as it went on the wire and answers each with a success carrying what `answer` gives for
// that call (an empty object when no answer is set), without any service behind it.
class RecordingTransport : public platform::backend::Transport {
public:
    std::vector<platform::backend::WireCall> calls;
    std::function<platform::backend::Json(const platform::backend::WireCall&)> answer;

    void Submit(platform::backend::WireCall call) override {
        waiting_.push_back(calls.size());
        calls.push_back(std::move(call));
    }
    void Drain(std::uint64_t, const std::function<void(platform::backend::WireAnswer)>& sink) override {
        for (std::size_t index : waiting_) {
            const platform::backend::WireCall& call = calls[index];
            platform::backend::Json data = answer ? answer(call) : platform::backend::Json::object();
            sink({call.id, {{"code", 200}, {"status", "OK"}, {"data", std::move(data)}}});
        }
        waiting_.clear();
    }
    void Shutdown() override { waiting_.clear(); }

private:
    std::vector<std::size_t> waiting_;
};

}  // namespace backend_testing
