#pragma once

// Helpers every cloud function uses: reading its parameter, checking what the caller owns, the common
// answer fields.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/backend/service/FunctionRefusal.h"
#include "platform/backend/service/Inventory.h"
#include "platform/backend/service/ServiceJson.h"

namespace platform::backend::service {

struct CallContext;

// ---- Parameters (a missing or malformed field is NULL_ERROR) ------------------------------------------
const Json& RequireRecord(const Json& parameter, const char* key);   // an object
const Json& RequireList(const Json& parameter, const char* key, std::size_t maxCount = 50);
// Ids: non-empty, at most 64 printable ASCII characters.
std::string RequireId(const Json& parameter, const char* key);
std::string OptionalId(const Json& parameter, const char* key);       // "" when absent or null
std::string RequireText(const Json& parameter, const char* key, std::size_t maxLength);
std::int64_t RequireWhole(const Json& parameter, const char* key);    // any integer; bounds are the caller's
// An enumeration member by name (any case) or by number; NULL_ERROR when it is none of `names`.
int RequireEnum(const Json& parameter, const char* key, std::initializer_list<const char*> names);

// Numbers sent as text: optional "-", digits, optional "." and digits, at most 16 characters.
std::optional<double> ParseInvariantDecimal(std::string_view text);
// "RRGGBB" (six hex digits), upper-cased; nullopt otherwise.
std::optional<std::string> NormalizeColour(std::string_view text);

// ---- Ownership ----------------------------------------------------------------------------------------
// The caller's instance of the expected class (any class when empty). An unknown id is NULL_ERROR; another
// player's instance or a wrong class is NOT_ALLOWED.
ItemInstance RequireOwned(CallContext& ctx, const std::string& instanceId, std::string_view expectedClass);
// Replaces an instance's custom data (an object of texts).
void UpdateItemData(CallContext& ctx, const std::string& instanceId, const Json& customData);
void RemoveItem(CallContext& ctx, const std::string& instanceId);
// The custom-data text of a key, or "" when absent.
std::string ItemText(const ItemInstance& item, const char* key);

// ---- Sessions -----------------------------------------------------------------------------------------
// A ticket sent inside a parameter must be the calling session's own (SESSION_ERROR otherwise). It is
// compared by hash and never kept.
void RequireOwnSession(CallContext& ctx, const std::string& ticketSent);

// ---- Answers ------------------------------------------------------------------------------------------
// The fields of every AzureResponse: the instance acted on and the three balances.
Json AzureResponse(CallContext& ctx, const std::string& itemInstanceId = "");

// Charges an amount or refuses with NOT_ALLOWED ("insufficient CM").
void ChargeOrRefuse(CallContext& ctx, std::string_view code, std::int64_t amount);

// The title-data record of a key, parsed; an empty object when absent or unreadable.
Json TitleRecord(CallContext& ctx, std::string_view key);

}  // namespace platform::backend::service
