#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// The few operations on a JSON value that the record codec needs, compiled once in their own source. Record
// sources instantiate the codec for their fields; going through these instead of the JSON library's templates
// keeps that library's headers, and its instantiations, out of every record source.
class JsonAccess {
public:
    // ---- Reading ----
    static bool IsNull(const JsonValue& json);
    static bool IsBoolean(const JsonValue& json);
    static bool IsNumber(const JsonValue& json);
    static bool IsInteger(const JsonValue& json);   // a whole number, signed or unsigned
    static bool IsUnsigned(const JsonValue& json);  // a whole number read without a sign
    static bool IsString(const JsonValue& json);
    static bool IsArray(const JsonValue& json);
    static bool IsObject(const JsonValue& json);

    // Each of these expects a value of its form (checked above).
    static bool Bool(const JsonValue& json);
    static double Double(const JsonValue& json);
    static std::int64_t Integer(const JsonValue& json);
    static std::uint64_t Unsigned(const JsonValue& json);
    static const std::string& String(const JsonValue& json);

    // The value under `key` of an object, or nullptr when it has none.
    static const JsonValue* Find(const JsonValue& object, std::string_view key);
    // Elements of an array, or members of an object, in order.
    static std::size_t Size(const JsonValue& json);
    static const JsonValue& Element(const JsonValue& array, std::size_t index);
    static const std::string& MemberKey(const JsonValue& object, std::size_t index);
    static const JsonValue& MemberValue(const JsonValue& object, std::size_t index);

    // ---- Writing ----
    static void SetNull(JsonValue& json);
    static void SetBool(JsonValue& json, bool value);
    static void SetInteger(JsonValue& json, std::int64_t value);
    static void SetUnsigned(JsonValue& json, std::uint64_t value);
    static void SetDouble(JsonValue& json, double value);
    static void SetString(JsonValue& json, const std::string& value);
    // An empty array or object in place of whatever `json` held.
    static void SetArray(JsonValue& json);
    static void SetObject(JsonValue& json);
    // Makes `json` an object unless it is one already, so fields written earlier stay.
    static void EnsureObject(JsonValue& json);
    // The value under `key` of an object, added as null when absent.
    static JsonValue& Member(JsonValue& object, std::string_view key);
    // A new null element at the end of an array.
    static JsonValue& Append(JsonValue& array);
};

}  // namespace MAVO3::Server::Domain::Models
