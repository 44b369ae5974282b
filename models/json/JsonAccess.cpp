#include "models/json/JsonAccess.h"

#include <nlohmann/json.hpp>

namespace MAVO3::Server::Domain::Models {

bool JsonAccess::IsNull(const JsonValue& json) { return json.is_null(); }
bool JsonAccess::IsBoolean(const JsonValue& json) { return json.is_boolean(); }
bool JsonAccess::IsNumber(const JsonValue& json) { return json.is_number(); }
bool JsonAccess::IsInteger(const JsonValue& json) { return json.is_number_integer(); }
bool JsonAccess::IsUnsigned(const JsonValue& json) { return json.is_number_unsigned(); }
bool JsonAccess::IsString(const JsonValue& json) { return json.is_string(); }
bool JsonAccess::IsArray(const JsonValue& json) { return json.is_array(); }
bool JsonAccess::IsObject(const JsonValue& json) { return json.is_object(); }

bool JsonAccess::Bool(const JsonValue& json) { return json.get<bool>(); }
double JsonAccess::Double(const JsonValue& json) { return json.get<double>(); }
std::int64_t JsonAccess::Integer(const JsonValue& json) { return json.get<std::int64_t>(); }
std::uint64_t JsonAccess::Unsigned(const JsonValue& json) { return json.get<std::uint64_t>(); }
const std::string& JsonAccess::String(const JsonValue& json) { return json.get_ref<const std::string&>(); }

const JsonValue* JsonAccess::Find(const JsonValue& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

std::size_t JsonAccess::Size(const JsonValue& json) { return json.size(); }

const JsonValue& JsonAccess::Element(const JsonValue& array, std::size_t index) {
    return array.get_ref<const JsonValue::array_t&>()[index];
}

const std::string& JsonAccess::MemberKey(const JsonValue& object, std::size_t index) {
    return (object.get_ref<const JsonValue::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->first;
}

const JsonValue& JsonAccess::MemberValue(const JsonValue& object, std::size_t index) {
    return (object.get_ref<const JsonValue::object_t&>().begin() + static_cast<std::ptrdiff_t>(index))->second;
}

void JsonAccess::SetNull(JsonValue& json) { json = nullptr; }
void JsonAccess::SetBool(JsonValue& json, bool value) { json = value; }
void JsonAccess::SetInteger(JsonValue& json, std::int64_t value) { json = value; }
void JsonAccess::SetUnsigned(JsonValue& json, std::uint64_t value) { json = value; }
void JsonAccess::SetDouble(JsonValue& json, double value) { json = value; }
void JsonAccess::SetString(JsonValue& json, const std::string& value) { json = value; }
void JsonAccess::SetArray(JsonValue& json) { json = JsonValue::array(); }
void JsonAccess::SetObject(JsonValue& json) { json = JsonValue::object(); }

void JsonAccess::EnsureObject(JsonValue& json) {
    if (!json.is_object()) json = JsonValue::object();
}

JsonValue& JsonAccess::Member(JsonValue& object, std::string_view key) { return object[std::string(key)]; }

JsonValue& JsonAccess::Append(JsonValue& array) {
    array.push_back(nullptr);
    return array.back();
}

}  // namespace MAVO3::Server::Domain::Models
