#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <tuple>

namespace MAVO3::Server::Domain::Models {

// How a record of the backend contract is declared.
//
// The record is a plain struct whose members keep the contract's field names and declared order. Types that
// clash with a member's name are written qualified (`Models::CurrencyCode CurrencyCode`). Beside its
// members the struct lists its JSON form once, in declared order, base records first:
//
//   struct InventoryPaint : InventoryItem {
//       Text PaintName = "";
//       Shared<InventoryPaintData> inventoryPaintData;
//
//       static constexpr auto JsonFields() {
//           return JsonSchema(JsonBase<InventoryItem>(),
//                             JsonKey("PaintName", &InventoryPaint::PaintName),
//                             JsonKey("inventoryPaintData", &InventoryPaint::inventoryPaintData));
//       }
//   };
//   MODELS_JSON_RECORD(InventoryPaint);          // after the struct, in its header
//
//   MODELS_JSON_CODEC(InventoryPaint);           // in its source file, which includes "models/json/JsonCodec.h"
//
// A new record also joins the type list of its folder's tests/models/RecordRoundTrip*Test.cpp, whose tests find a
// member missing from JsonFields() or a field that does not survive a write and a read.
//
// The key strings are the JSON keys letter for letter, irregular spellings included; they live apart from the
// member names. The reader and the writer both come from JsonFields(), so a field cannot be written under one
// key and read under another. Field types are those of "models/Nullable.h", bool, int, std::uint32_t, float,
// MODELS_ENUM enumerations and other records (held by Shared<R>, or by value for SerializeVector2Int).
//
// A generic record defines the two functions as templates in its header instead of using the two macros:
//
//   template <class T>
//   bool ReadRecord(const JsonValue& json, Envelope<T>& record, JsonReadContext& context) {
//       return JsonCodec::ReadFields(json, record, context);
//   }
//   template <class T>
//   void WriteRecord(JsonValue& json, const Envelope<T>& record) { JsonCodec::WriteFields(json, record); }

using JsonValue = nlohmann::ordered_json;
class JsonReadContext;

template <class R, class V>
struct JsonField {
    std::string_view key;
    V R::*member;
};

template <class B>
struct JsonBaseFields {};

template <class R, class V>
constexpr JsonField<R, V> JsonKey(std::string_view key, V R::*member) {
    return {key, member};
}

template <class B>
constexpr JsonBaseFields<B> JsonBase() {
    return {};
}

template <class... Specs>
constexpr std::tuple<Specs...> JsonSchema(Specs... specs) {
    return std::tuple<Specs...>(specs...);
}

}  // namespace MAVO3::Server::Domain::Models

// Declares the reader and writer of a record; both are found by argument-dependent lookup.
#define MODELS_JSON_RECORD(Record)                                                                  \
    bool ReadRecord(const ::MAVO3::Server::Domain::Models::JsonValue& json, Record& record,         \
                    ::MAVO3::Server::Domain::Models::JsonReadContext& context);                     \
    void WriteRecord(::MAVO3::Server::Domain::Models::JsonValue& json, const Record& record)
