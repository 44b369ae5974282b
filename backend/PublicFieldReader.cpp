/*
 * Parses JSON text once, then copies values by name into variables that already hold their
 * defaults. Each Read overload finds its key through Find, checks the JSON type and, for numbers,
 * the range, and assigns only when they fit, so a rejected value leaves no error behind.
 */
#include "backend/PublicFieldReader.h"

#include <cmath>
#include <limits>

namespace Jov {

using platform::backend::Json;

std::optional<PublicFieldReader> PublicFieldReader::Parse(std::string_view text) {
    // With exceptions switched off, malformed text comes back as a discarded value, tested below.
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    return PublicFieldReader(std::move(json));
}

const Json* PublicFieldReader::Find(std::string_view key) const {
    const auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

void PublicFieldReader::Read(std::string_view key, std::string& field) const {
    if (const Json* value = Find(key); value && value->is_string()) field = value->get<std::string>();
}

void PublicFieldReader::Read(std::string_view key, bool& field) const {
    if (const Json* value = Find(key); value && value->is_boolean()) field = value->get<bool>();
}

void PublicFieldReader::Read(std::string_view key, std::int64_t& field) const {
    const Json* value = Find(key);
    // A number written as 3.0 is stored as floating point, so it is refused here.
    if (!value || !value->is_number_integer()) return;
    // A whole number past the signed range is stored unsigned.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
        return;
    field = value->get<std::int64_t>();
}

void PublicFieldReader::Read(std::string_view key, int& field) const {
    // Starting from the current value makes a failed read write the same number back. With a
    // 32-bit int, 3000000000 passes the wide read but not the range test, so the default stays.
    std::int64_t wide = field;
    Read(key, wide);
    if (wide >= std::numeric_limits<int>::min() && wide <= std::numeric_limits<int>::max()) field = static_cast<int>(wide);
}

void PublicFieldReader::Read(std::string_view key, float& field) const {
    const Json* value = Find(key);
    if (!value || !value->is_number()) return;
    const double number = value->get<double>();
    // Tested before narrowing: 1e39 fits a double but not a float.
    if (std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max())) field = static_cast<float>(number);
}

}  // namespace Jov
