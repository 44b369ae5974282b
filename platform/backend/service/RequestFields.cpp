/*
 * Reads typed fields out of a JSON request body and refuses the call with InvalidParams when a
 * value has the wrong type, size or range. The Optional readers fetch through Field, which folds a
 * missing key, an explicit null and a body that is no object into one null. The Require readers
 * call their Optional twin and turn that absence into a refusal.
 */
#include "platform/backend/service/RequestFields.h"

#include "engine/Utf8Text.h"
#include "platform/backend/service/ServiceError.h"

namespace platform::backend::service {
namespace {

// Outlives every call, because Field hands out references to it.
const Json kNull = nullptr;

[[noreturn]] void Invalid(const char* key, const char* why) {
    Refuse(ErrorCode::InvalidParams, std::string(key) + " " + why);
}

}  // namespace

// The result points into the body or at kNull, so the body must outlive it.
const Json& Field(const Json& body, const char* key) {
    if (!body.is_object()) return kNull;
    auto it = body.find(key);
    return it == body.end() ? kNull : *it;
}

std::optional<std::string> OptionalString(const Json& body, const char* key, std::size_t maxLength) {
    const Json& value = Field(body, key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) Invalid(key, "must be text");
    const auto& text = value.get_ref<const std::string&>();
    // Counts UTF-8 bytes, not characters: a limit of 16 holds only 8 two-byte letters. Empty text
    // passes, even through RequireString.
    if (text.size() > maxLength) Invalid(key, "is too long");
    return text;
}

std::string RequireString(const Json& body, const char* key, std::size_t maxLength) {
    auto value = OptionalString(body, key, maxLength);
    if (!value) Invalid(key, "is missing");
    return *value;
}

bool OptionalBool(const Json& body, const char* key, bool fallback) {
    const Json& value = Field(body, key);
    if (value.is_null()) return fallback;
    if (!value.is_boolean()) Invalid(key, "must be true or false");
    return value.get<bool>();
}

std::optional<std::int64_t> OptionalInt(const Json& body, const char* key, std::int64_t min, std::int64_t max) {
    const Json& value = Field(body, key);
    if (value.is_null()) return std::nullopt;
    std::int64_t number = 0;
    // Tested first because is_number_integer is also true for unsigned values; 2^63 read as signed
    // would turn negative. A float such as 5.0 matches neither branch and is refused.
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(INT64_MAX)) Invalid(key, "is out of range");
        number = static_cast<std::int64_t>(u);
    } else if (value.is_number_integer()) {
        number = value.get<std::int64_t>();
    } else {
        Invalid(key, "must be a whole number");
    }
    // Both bounds are inclusive.
    if (number < min || number > max) Invalid(key, "is out of range");
    return number;
}

std::int64_t RequireInt(const Json& body, const char* key, std::int64_t min, std::int64_t max) {
    auto value = OptionalInt(body, key, min, max);
    if (!value) Invalid(key, "is missing");
    return *value;
}

std::optional<std::vector<std::string>> OptionalStringList(const Json& body, const char* key, std::size_t maxCount,
                                                           std::size_t maxLength) {
    const Json& value = Field(body, key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_array()) Invalid(key, "must be a list");
    // Checked before any entry is copied. An empty list comes back as a present, empty vector,
    // unlike nullopt for an absent field.
    if (value.size() > maxCount) Invalid(key, "has too many entries");
    std::vector<std::string> list;
    for (const auto& entry : value) {
        if (!entry.is_string()) Invalid(key, "must hold text");
        const auto& text = entry.get_ref<const std::string&>();
        if (text.size() > maxLength) Invalid(key, "holds a value that is too long");
        list.push_back(text);
    }
    return list;
}

// Gives nullopt when Decode yields nothing; "é" in two bytes counts as one.
std::optional<std::size_t> CodePointCount(const std::string& text) {
    const auto points = engine::Utf8Text::Decode(text);
    if (!points) return std::nullopt;
    return points->size();
}

}  // namespace platform::backend::service
