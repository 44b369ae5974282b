#pragma once

#include <string_view>

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// Reads an owned item's data record from the item's custom-data table. The table is not JSON: it has key names
// of its own ("Paint" for the fitted paint's instance id, "Color" for a part's colour), its values are all
// texts, and the backend's cloud functions write it. A record read from it starts from zero values, not from
// the record's defaults: a truck whose table has no stance keys has absent stance texts, not "0.04".
//
//   CustomDataReader::Read(customData, *this, CustomDataReader::Entry("Paint", &InventoryTruckData::PaintInstanceId),
//                          CustomDataReader::Entry("EngineLevel", &InventoryTruckData::EngineLevel));
class CustomDataReader {
public:
    template <class R, class V>
    struct Key {
        std::string_view name;
        V R::*member;
    };

    template <class R, class V>
    static constexpr Key<R, V> Entry(std::string_view name, V R::*member) {
        return {name, member};
    }

    // Every listed field takes its zero value (absent text, 0, false); then each entry of the table, in the
    // table's order, whose key matches a listed name exactly sets that field. Other entries are skipped.
    template <class R, class... Keys>
    static void Read(const Map<Text>& table, R& record, const Keys&... keys) {
        (Zero(record.*keys.member), ...);
        if (!table) return;
        for (const auto& [name, value] : *table)
            static_cast<void>(((name == keys.name && (Store(value, record.*keys.member), true)) || ...));
    }

    // A decimal integer with optional surrounding white space and sign; 0 for anything else, including a
    // number that does not fit 32 bits, so one malformed value does not stop the rest of the inventory.
    static int ParseInteger(const Text& value);
    // "true" or "false" in any letter case with optional surrounding white space; false for anything else.
    static bool ParseBool(const Text& value);

private:
    static void Zero(Text& field) { field.reset(); }
    static void Zero(int& field) { field = 0; }
    static void Zero(bool& field) { field = false; }

    static void Store(const Text& value, Text& field) { field = value; }
    static void Store(const Text& value, int& field) { field = ParseInteger(value); }
    static void Store(const Text& value, bool& field) { field = ParseBool(value); }
};

}  // namespace MAVO3::Server::Domain::Models
