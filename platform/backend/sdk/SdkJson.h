#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::backend {

// The wire form keeps key order (price tables, bundled currencies, custom data), so records use ordered JSON.
using Json = nlohmann::ordered_json;

// A JSON object whose key order matters, read and written in that order.
template <class V>
struct OrderedTable {
    std::vector<std::pair<std::string, V>> entries;

    const V* Find(const std::string& key) const {
        for (const auto& [k, v] : entries)
            if (k == key) return &v;
        return nullptr;
    }
    bool empty() const { return entries.empty(); }
    friend bool operator==(const OrderedTable&, const OrderedTable&) = default;
};

template <class BasicJsonType, class V>
void to_json(BasicJsonType& j, const OrderedTable<V>& table) {
    j = BasicJsonType::object();
    for (const auto& [key, value] : table.entries) j[key] = value;
}

template <class BasicJsonType, class V>
void from_json(const BasicJsonType& j, OrderedTable<V>& table) {
    table.entries.clear();
    if (j.is_null()) return;
    if (!j.is_object()) throw nlohmann::detail::type_error::create(302, "expected an object", &j);
    for (auto it = j.begin(); it != j.end(); ++it) {
        table.entries.emplace_back(it.key(), it.value().template get<V>());
    }
}

}  // namespace platform::backend

// Absent optionals are written as null and read from null or a missing key.
namespace nlohmann {
template <class T>
struct adl_serializer<std::optional<T>> {
    template <class BasicJsonType>
    static void to_json(BasicJsonType& j, const std::optional<T>& value) {
        if (value)
            j = *value;
        else
            j = nullptr;
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& j, std::optional<T>& value) {
        if (j.is_null())
            value.reset();
        else
            value = j.template get<T>();
    }
};
}  // namespace nlohmann

// Record codecs for ordered JSON: every field by its own name; a missing key keeps the field's default.
#define SDK_RECORD(Type, ...)                                                                              \
    template <class BasicJsonType>                                                                         \
    inline void to_json(BasicJsonType& nlohmann_json_j, const Type& nlohmann_json_t) {                     \
        nlohmann_json_j = BasicJsonType::object();                                                         \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_TO, __VA_ARGS__))                           \
    }                                                                                                      \
    template <class BasicJsonType>                                                                         \
    inline void from_json(const BasicJsonType& nlohmann_json_j, Type& nlohmann_json_t) {                   \
        const Type nlohmann_json_default_obj{};                                                            \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NLOHMANN_JSON_FROM_WITH_DEFAULT, __VA_ARGS__))            \
    }

// A record without fields: written as {}, read from any object.
#define SDK_EMPTY_RECORD(Type)                                                                 \
    template <class BasicJsonType>                                                             \
    inline void to_json(BasicJsonType& j, const Type&) {                                       \
        j = BasicJsonType::object();                                                           \
    }                                                                                          \
    template <class BasicJsonType>                                                             \
    inline void from_json(const BasicJsonType& j, Type&) {                                     \
        if (!j.is_object() && !j.is_null())                                                    \
            throw nlohmann::detail::type_error::create(302, "expected an object", &j);         \
    }
