#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "models/Nullable.h"
#include "models/json/JsonDocument.h"
#include "models/json/JsonReadContext.h"
#include "models/json/JsonResult.h"

namespace MAVO3::Server::Domain::Models {

// Records of the backend contract to and from JSON text. Backend answers, stored player data and title content
// are outside input: a read either yields the whole record or fails, and never crashes on bad text.
class ModelJson {
public:
    // A new record with its defaults, filled from the JSON object in `text`. JSON null reads as an absent
    // record; text that is not JSON, or any value of the wrong form at any depth, fails the read.
    template <class R>
    static JsonResult<R> Read(std::string_view text) {
        JsonReadContext context;
        JsonDocument document;
        if (!document.Parse(text, context)) return JsonResult<R>::Failure(context.Error());
        if (document.IsNull()) return JsonResult<R>::Success(nullptr);
        auto record = std::make_shared<R>();
        if (!ReadRecord(document.Root(), *record, context)) return JsonResult<R>::Failure(context.Error());
        return JsonResult<R>::Success(std::move(record));
    }

    template <class R>
    static std::string Write(const R& record) {
        JsonDocument document;
        WriteRecord(document.Root(), record);
        return document.ToText();
    }

    // An absent record is written as null.
    template <class R>
    static std::string Write(const Shared<R>& record) {
        return record ? Write(*record) : std::string("null");
    }
};

}  // namespace MAVO3::Server::Domain::Models
