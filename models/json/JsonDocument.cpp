#include "models/json/JsonDocument.h"

#include <charconv>
#include <exception>
#include <nlohmann/json.hpp>
#include <string>

#include "models/json/JsonReadContext.h"

namespace MAVO3::Server::Domain::Models {

namespace {

void AppendText(const std::string& text, std::string& out) {
    // A text that is not valid UTF-8 gets replacement characters rather than failing the whole write.
    out += JsonValue(text).dump(-1, ' ', false, JsonValue::error_handler_t::replace);
}

void AppendFloat(double stored, std::string& out) {
    // Every float in a written record was stored from a float, so this conversion is exact.
    const float value = static_cast<float>(stored);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    const std::string_view digits(buffer, static_cast<std::size_t>(result.ptr - buffer));
    out += digits;
    if (digits.find_first_of(".e") == std::string_view::npos) out += ".0";
}

void Append(const JsonValue& value, std::string& out) {
    switch (value.type()) {
        case JsonValue::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendText(key, out);
                out += ':';
                Append(element, out);
            }
            out += '}';
            break;
        }
        case JsonValue::value_t::array: {
            out += '[';
            bool first = true;
            for (const JsonValue& element : value) {
                if (!first) out += ',';
                first = false;
                Append(element, out);
            }
            out += ']';
            break;
        }
        case JsonValue::value_t::string:
            AppendText(value.get_ref<const std::string&>(), out);
            break;
        case JsonValue::value_t::number_float:
            AppendFloat(value.get<double>(), out);
            break;
        case JsonValue::value_t::boolean:
        case JsonValue::value_t::number_integer:
        case JsonValue::value_t::number_unsigned:
            out += value.dump();
            break;
        case JsonValue::value_t::null:
        case JsonValue::value_t::binary:
        case JsonValue::value_t::discarded:
            out += "null";
            break;
    }
}

}  // namespace

JsonDocument::JsonDocument() : root_(std::make_unique<JsonValue>()) {}

JsonDocument::~JsonDocument() = default;

bool JsonDocument::Parse(std::string_view text, JsonReadContext& context) {
    bool tooDeep = false;
    const JsonValue::parser_callback_t limitDepth = [&tooDeep](int depth, JsonValue::parse_event_t event,
                                                               JsonValue&) {
        if ((event == JsonValue::parse_event_t::object_start || event == JsonValue::parse_event_t::array_start) &&
            depth >= kMaxDepth)
            tooDeep = true;
        // Once too deep, keep nothing more: the result is refused anyway.
        return !tooDeep;
    };
    JsonValue parsed;
    try {
        parsed = JsonValue::parse(text.begin(), text.end(), limitDepth, /*allow_exceptions=*/false);
    } catch (const std::exception&) {
        // Parse errors come back as a discarded value; anything else the parser raises is bad input too.
        parsed = JsonValue(JsonValue::value_t::discarded);
    }
    if (tooDeep) {
        *root_ = nullptr;
        return context.Fail("nested deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (parsed.is_discarded()) {
        *root_ = nullptr;
        return context.Fail("not JSON");
    }
    *root_ = std::move(parsed);
    return true;
}

bool JsonDocument::IsNull() const { return root_->is_null(); }

std::string JsonDocument::ToText() const {
    std::string out;
    Append(*root_, out);
    return out;
}

}  // namespace MAVO3::Server::Domain::Models
