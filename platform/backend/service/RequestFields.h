#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

// Readers for request bodies. A missing, mistyped or out-of-range field refuses the call with InvalidParams,
// naming the field (never its value).
const Json& Field(const Json& body, const char* key);
std::string RequireString(const Json& body, const char* key, std::size_t maxLength = 1024);
std::optional<std::string> OptionalString(const Json& body, const char* key, std::size_t maxLength = 1024);
bool OptionalBool(const Json& body, const char* key, bool fallback);
std::int64_t RequireInt(const Json& body, const char* key, std::int64_t min, std::int64_t max);
std::optional<std::int64_t> OptionalInt(const Json& body, const char* key, std::int64_t min, std::int64_t max);
std::optional<std::vector<std::string>> OptionalStringList(const Json& body, const char* key, std::size_t maxCount,
                                                           std::size_t maxLength = 256);

// Counts Unicode code points of UTF-8 text; nullopt when the text is not valid UTF-8.
std::optional<std::size_t> CodePointCount(const std::string& text);

}  // namespace platform::backend::service
