#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A cell of the world grid. It is a value, never absent, written as an object like a record.
struct SerializeVector2Int {
    int X = 0;
    int Y = 0;

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("X", &SerializeVector2Int::X), JsonKey("Y", &SerializeVector2Int::Y));
    }
};
MODELS_JSON_RECORD(SerializeVector2Int);

}  // namespace MAVO3::Server::Domain::Models
