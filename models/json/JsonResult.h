#pragma once

#include <string>
#include <utility>

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// The outcome of reading a record from JSON: the whole record, or why there is none. A failed read never
// hands on a partly read record.
template <class R>
class JsonResult {
public:
    static JsonResult Success(Shared<R> record) {
        JsonResult result;
        result.ok_ = true;
        result.record_ = std::move(record);
        return result;
    }
    static JsonResult Failure(std::string error) {
        JsonResult result;
        result.error_ = std::move(error);
        return result;
    }

    bool Ok() const { return ok_; }
    explicit operator bool() const { return ok_; }

    // The record read; absent when the text was JSON null, and always absent after a failure.
    const Shared<R>& Value() const { return record_; }
    const std::string& Error() const { return error_; }

private:
    JsonResult() = default;

    bool ok_ = false;
    Shared<R> record_;
    std::string error_;
};

}  // namespace MAVO3::Server::Domain::Models
