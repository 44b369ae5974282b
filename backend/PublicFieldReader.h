#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/sdk/SdkJson.h"

namespace Jov {

// Reads a record's public fields by name from JSON text, the way the engine's JSON utility fills a plain
// record: a field that is missing, of another type or out of its type's range keeps its default.
class PublicFieldReader {
public:
    // Nothing to read from text that is not a JSON object.
    static std::optional<PublicFieldReader> Parse(std::string_view text);

    void Read(std::string_view key, std::string& field) const;
    void Read(std::string_view key, bool& field) const;
    void Read(std::string_view key, int& field) const;
    void Read(std::string_view key, std::int64_t& field) const;
    void Read(std::string_view key, float& field) const;

private:
    explicit PublicFieldReader(platform::backend::Json object) : object_(std::move(object)) {}
    const platform::backend::Json* Find(std::string_view key) const;

    platform::backend::Json object_;
};

}  // namespace Jov
