#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

class JsonReadContext;

// One JSON value, parsed from outside input or built for writing. Keeps the parser and the text form out of
// the headers that records and their users include.
class JsonDocument {
public:
    // Deeper nesting than any record of the contract needs is refused rather than followed.
    static constexpr int kMaxDepth = 64;

    JsonDocument();
    ~JsonDocument();
    JsonDocument(const JsonDocument&) = delete;
    JsonDocument& operator=(const JsonDocument&) = delete;

    // False, with the reason in `context`, for text that is not one JSON value or that nests too deep.
    bool Parse(std::string_view text, JsonReadContext& context);

    JsonValue& Root() { return *root_; }
    const JsonValue& Root() const { return *root_; }
    bool IsNull() const;

    // Compact JSON text. Floats are written in the shortest form that reads back to the same 32-bit value,
    // always with a point or an exponent (1.0, 0.1, 1e+20).
    std::string ToText() const;

private:
    std::unique_ptr<JsonValue> root_;
};

}  // namespace MAVO3::Server::Domain::Models
