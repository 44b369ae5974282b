#include "models/json/JsonReadContext.h"

#include <utility>

namespace MAVO3::Server::Domain::Models {

bool JsonReadContext::Fail(std::string message) {
    failed_ = true;
    message_ = std::move(message);
    path_.clear();
    return false;
}

void JsonReadContext::AddKey(std::string_view key) { path_.emplace_back(key); }

void JsonReadContext::AddIndex(std::size_t index) { path_.push_back("[" + std::to_string(index) + "]"); }

std::string JsonReadContext::Error() const {
    std::string where;
    for (auto step = path_.rbegin(); step != path_.rend(); ++step) {
        if (!where.empty() && (*step)[0] != '[') where += '.';
        where += *step;
    }
    return where.empty() ? message_ : where + ": " + message_;
}

}  // namespace MAVO3::Server::Domain::Models
