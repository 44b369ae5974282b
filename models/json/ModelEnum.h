#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace MAVO3::Server::Domain::Models {

// Member names of the contract's enumerations. The backend writes enumerations by member name, so each one is
// declared with MODELS_ENUM, which keeps the names next to the members:
//
//   MODELS_ENUM(GearShifting, Auto, Manuel);
//
// declares `enum class GearShifting : int { Auto, Manuel }` (members take their place in the list as value,
// from 0) and the name table that ModelEnum reads.
class ModelEnum {
public:
    template <std::size_t N>
    struct Table {
        std::string_view type;
        std::array<std::string_view, N> names;
    };

    template <class E>
    static constexpr std::size_t Count() {
        return TableOf<E>().names.size();
    }

    template <class E>
    static constexpr std::string_view TypeName() {
        return TableOf<E>().type;
    }

    // The member's name; empty for a value that is no member.
    template <class E>
    static constexpr std::string_view Name(E value) {
        constexpr auto table = TableOf<E>();
        const auto index = static_cast<long long>(value);
        if (index < 0 || index >= static_cast<long long>(table.names.size())) return {};
        return table.names[static_cast<std::size_t>(index)];
    }

    // The member with this name in any letter case; nothing for any other text.
    template <class E>
    static constexpr std::optional<E> Parse(std::string_view name) {
        constexpr auto table = TableOf<E>();
        for (std::size_t i = 0; i < table.names.size(); ++i)
            if (EqualsIgnoringCase(table.names[i], name)) return static_cast<E>(i);
        return std::nullopt;
    }

    // The member with this value; nothing for a value that is no member.
    template <class E>
    static constexpr std::optional<E> FromValue(long long value) {
        if (value < 0 || value >= static_cast<long long>(Count<E>())) return std::nullopt;
        return static_cast<E>(value);
    }

    // Used by MODELS_ENUM.
    static constexpr std::size_t CountNames(std::string_view list) {
        std::size_t count = 1;
        for (char c : list)
            if (c == ',') ++count;
        return count;
    }
    template <std::size_t N>
    static constexpr Table<N> SplitNames(std::string_view type, std::string_view list) {
        Table<N> table{type, {}};
        std::size_t index = 0;
        while (!list.empty()) {
            const std::size_t comma = list.find(',');
            std::string_view name = list.substr(0, comma);
            while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
            while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
            // Members are named only: their value is their place in the list.
            if (name.empty() || name.find_first_of("= ") != std::string_view::npos)
                throw "MODELS_ENUM members take no explicit values";
            table.names[index++] = name;
            if (comma == std::string_view::npos) break;
            list.remove_prefix(comma + 1);
        }
        return table;
    }

private:
    template <class E>
    static constexpr auto TableOf() {
        return ModelsEnumTable(E{});
    }

    static constexpr char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
    static constexpr bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (Lower(a[i]) != Lower(b[i])) return false;
        return true;
    }
};

}  // namespace MAVO3::Server::Domain::Models

#define MODELS_ENUM(Name, ...)                                                                                \
    enum class Name : int { __VA_ARGS__ };                                                                    \
    constexpr auto ModelsEnumTable(Name) {                                                                    \
        constexpr auto table = ::MAVO3::Server::Domain::Models::ModelEnum::SplitNames<                        \
            ::MAVO3::Server::Domain::Models::ModelEnum::CountNames(#__VA_ARGS__)>(#Name, #__VA_ARGS__);       \
        return table;                                                                                         \
    }                                                                                                         \
    static_assert(true)
