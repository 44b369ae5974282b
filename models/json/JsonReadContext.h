#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace MAVO3::Server::Domain::Models {

// Why a read failed and where: the reader records the fault at the value, and each enclosing field or list
// element adds its step while the read unwinds.
class JsonReadContext {
public:
    // Returns false, so a reader can `return context.Fail(...)`.
    bool Fail(std::string message);
    void AddKey(std::string_view key);
    void AddIndex(std::size_t index);

    bool Failed() const { return failed_; }
    // "cameraSettings.ViewDistance: expected a number"; the message alone when the fault is at the top.
    std::string Error() const;

private:
    bool failed_ = false;
    std::string message_;
    std::vector<std::string> path_;  // innermost step first
};

}  // namespace MAVO3::Server::Domain::Models
