#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "models/Nullable.h"
#include "models/OrderedMap.h"
#include "models/json/JsonAccess.h"
#include "models/json/FieldKinds.h"
#include "models/json/JsonReadContext.h"
#include "models/json/JsonSchema.h"
#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// The reader and writer of every record, driven by the record's JsonFields(). Only record source files (and
// generic record headers) include this header; everything else goes through ModelJson.
//
// Reading fills a record that already holds its defaults: keys are matched exactly, unknown keys are ignored,
// missing keys keep the default, and a nested record that is already there is filled in place, so the fields
// its constructor set survive. A value of the wrong form makes the read return false with the reason in the
// context; callers then drop the whole record.
//
// The codec touches JSON values only through JsonAccess, so a record source compiles its fields' code without
// the JSON library's headers.
class JsonCodec {
public:
    template <class R>
    static bool ReadFields(const JsonValue& json, R& record, JsonReadContext& context) {
        if (!JsonAccess::IsObject(json)) return context.Fail("expected an object");
        return std::apply([&](const auto&... spec) { return (ReadSpec(json, record, context, spec) && ...); },
                          R::JsonFields());
    }

    template <class R>
    static void WriteFields(JsonValue& json, const R& record) {
        JsonAccess::EnsureObject(json);
        std::apply([&](const auto&... spec) { (WriteSpec(json, record, spec), ...); }, R::JsonFields());
    }

    template <class V>
    static bool ReadValue(const JsonValue& json, V& value, JsonReadContext& context) {
        if constexpr (std::is_same_v<V, bool>) {
            if (!JsonAccess::IsBoolean(json)) return context.Fail("expected true or false");
            value = JsonAccess::Bool(json);
            return true;
        } else if constexpr (std::is_same_v<V, int>) {
            return ReadInteger(json, value, context);
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            return ReadInteger(json, value, context);
        } else if constexpr (std::is_same_v<V, float>) {
            if (!JsonAccess::IsNumber(json)) return context.Fail("expected a number");
            const double number = JsonAccess::Double(json);
            // Anything that would round to infinity does not fit a float.
            if (!(std::fabs(number) < 0x1.ffffffp127)) return context.Fail("number out of range of a float");
            value = static_cast<float>(number);
            return true;
        } else if constexpr (std::is_same_v<V, std::string>) {
            if (!JsonAccess::IsString(json)) return context.Fail("expected a text");
            value = JsonAccess::String(json);
            return true;
        } else if constexpr (std::is_enum_v<V>) {
            return ReadEnum(json, value, context);
        } else if constexpr (IsOptional<V>::value) {
            if (JsonAccess::IsNull(json)) {
                value.reset();
                return true;
            }
            typename V::value_type present{};
            if (!ReadValue(json, present, context)) return false;
            value = std::move(present);
            return true;
        } else if constexpr (IsShared<V>::value) {
            if (JsonAccess::IsNull(json)) {
                value.reset();
                return true;
            }
            if (!value) value = std::make_shared<typename V::element_type>();
            return ReadRecord(json, *value, context);
        } else if constexpr (IsVector<V>::value) {
            if (!JsonAccess::IsArray(json)) return context.Fail("expected a list");
            const std::size_t count = JsonAccess::Size(json);
            V list;
            list.reserve(count);
            for (std::size_t i = 0; i < count; ++i) {
                typename V::value_type item{};
                if (!ReadValue(JsonAccess::Element(json, i), item, context)) {
                    context.AddIndex(list.size());
                    return false;
                }
                list.push_back(std::move(item));
            }
            value = std::move(list);
            return true;
        } else if constexpr (IsOrderedMap<V>::value) {
            if (!JsonAccess::IsObject(json)) return context.Fail("expected an object");
            const std::size_t count = JsonAccess::Size(json);
            V map;
            for (std::size_t i = 0; i < count; ++i) {
                const std::string& key = JsonAccess::MemberKey(json, i);
                typename V::Entry::second_type item{};
                if (!ReadValue(JsonAccess::MemberValue(json, i), item, context)) {
                    context.AddKey(key);
                    return false;
                }
                map.Set(key, std::move(item));
            }
            value = std::move(map);
            return true;
        } else {
            // A record held by value.
            return ReadRecord(json, value, context);
        }
    }

    template <class V>
    static void WriteValue(JsonValue& json, const V& value) {
        if constexpr (std::is_same_v<V, bool>) {
            JsonAccess::SetBool(json, value);
        } else if constexpr (std::is_same_v<V, int>) {
            JsonAccess::SetInteger(json, value);
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            JsonAccess::SetUnsigned(json, value);
        } else if constexpr (std::is_same_v<V, std::string>) {
            JsonAccess::SetString(json, value);
        } else if constexpr (std::is_same_v<V, float>) {
            JsonAccess::SetDouble(json, static_cast<double>(FiniteFloat(value)));
        } else if constexpr (std::is_enum_v<V>) {
            const std::string_view name = ModelEnum::Name(value);
            // A value that is no member can only come from code; its number is all there is to write.
            if (name.empty())
                JsonAccess::SetInteger(json, static_cast<int>(value));
            else
                JsonAccess::SetString(json, std::string(name));
        } else if constexpr (IsOptional<V>::value) {
            if (value)
                WriteValue(json, *value);
            else
                JsonAccess::SetNull(json);
        } else if constexpr (IsShared<V>::value) {
            if (value)
                WriteRecord(json, *value);
            else
                JsonAccess::SetNull(json);
        } else if constexpr (IsVector<V>::value) {
            JsonAccess::SetArray(json);
            for (const auto& item : value) WriteValue(JsonAccess::Append(json), item);
        } else if constexpr (IsOrderedMap<V>::value) {
            JsonAccess::SetObject(json);
            for (const auto& [key, item] : value) WriteValue(JsonAccess::Member(json, key), item);
        } else {
            WriteRecord(json, value);
        }
    }

    // NaN and infinities have no JSON form, and a written record must read back: NaN is written as 0, an
    // infinity as the largest float of its sign.
    static float FiniteFloat(float value) {
        if (std::isnan(value)) return 0.0f;
        if (std::isinf(value))
            return value > 0 ? std::numeric_limits<float>::max() : std::numeric_limits<float>::lowest();
        return value;
    }

private:
    template <class R, class Owner, class V>
    static bool ReadSpec(const JsonValue& json, R& record, JsonReadContext& context,
                         const JsonField<Owner, V>& field) {
        const JsonValue* found = JsonAccess::Find(json, field.key);
        if (!found) return true;
        if (ReadValue(*found, record.*field.member, context)) return true;
        context.AddKey(field.key);
        return false;
    }

    template <class R, class B>
    static bool ReadSpec(const JsonValue& json, R& record, JsonReadContext& context, JsonBaseFields<B>) {
        return ReadRecord(json, static_cast<B&>(record), context);
    }

    template <class R, class Owner, class V>
    static void WriteSpec(JsonValue& json, const R& record, const JsonField<Owner, V>& field) {
        WriteValue(JsonAccess::Member(json, field.key), record.*field.member);
    }

    template <class R, class B>
    static void WriteSpec(JsonValue& json, const R& record, JsonBaseFields<B>) {
        WriteRecord(json, static_cast<const B&>(record));
    }

    template <class I>
    static bool ReadInteger(const JsonValue& json, I& value, JsonReadContext& context) {
        // Whole numbers only: 1.0 or "1" in an integer field is a value of the wrong form.
        if (!JsonAccess::IsInteger(json)) return context.Fail("expected a whole number");
        if (JsonAccess::IsUnsigned(json)) {
            const std::uint64_t number = JsonAccess::Unsigned(json);
            if (number > static_cast<std::uint64_t>(std::numeric_limits<I>::max()))
                return context.Fail("number out of range");
            value = static_cast<I>(number);
            return true;
        }
        const std::int64_t number = JsonAccess::Integer(json);
        if (number < static_cast<std::int64_t>(std::numeric_limits<I>::min()) ||
            number > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
            return context.Fail("number out of range");
        value = static_cast<I>(number);
        return true;
    }

    template <class E>
    static bool ReadEnum(const JsonValue& json, E& value, JsonReadContext& context) {
        std::optional<E> member;
        if (JsonAccess::IsString(json)) {
            const std::string& name = JsonAccess::String(json);
            member = ModelEnum::Parse<E>(name);
            if (!member) {
                const std::string shown = name.size() > 40 ? name.substr(0, 40) + "..." : name;
                return context.Fail("\"" + shown + "\" is no member of " + std::string(ModelEnum::TypeName<E>()));
            }
        } else if (JsonAccess::IsInteger(json)) {
            if (JsonAccess::IsUnsigned(json)) {
                const std::uint64_t number = JsonAccess::Unsigned(json);
                if (number <= static_cast<std::uint64_t>(std::numeric_limits<long long>::max()))
                    member = ModelEnum::FromValue<E>(static_cast<long long>(number));
            } else {
                member = ModelEnum::FromValue<E>(JsonAccess::Integer(json));
            }
            if (!member)
                return context.Fail("number is no member of " + std::string(ModelEnum::TypeName<E>()));
        } else {
            return context.Fail("expected a member name of " + std::string(ModelEnum::TypeName<E>()));
        }
        value = *member;
        return true;
    }
};

}  // namespace MAVO3::Server::Domain::Models

// Defines the reader and writer that MODELS_JSON_RECORD declared, from the record's JsonFields().
#define MODELS_JSON_CODEC(Record)                                                                        \
    bool ReadRecord(const ::MAVO3::Server::Domain::Models::JsonValue& json, Record& record,              \
                    ::MAVO3::Server::Domain::Models::JsonReadContext& context) {                         \
        return ::MAVO3::Server::Domain::Models::JsonCodec::ReadFields(json, record, context);            \
    }                                                                                                    \
    void WriteRecord(::MAVO3::Server::Domain::Models::JsonValue& json, const Record& record) {           \
        ::MAVO3::Server::Domain::Models::JsonCodec::WriteFields(json, record);                           \
    }                                                                                                    \
    static_assert(true)
