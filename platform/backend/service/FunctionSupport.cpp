/*
 * Checks a cloud function's JSON parameter field by field, checks that the caller owns an item,
 * and builds the common answer parts. The parameter readers fetch their value through one lookup
 * and refuse by throwing, so the code after a reader works on a value that already passed. Item
 * changes follow the same order: the ownership check comes first, because the update and delete
 * helpers do not report an id that matched nothing. Balances go into an answer as they stand when
 * it is built, so charges and grants belong before it.
 */
#include "platform/backend/service/FunctionSupport.h"

#include <cctype>

#include "platform/backend/service/BackendService.h"
#include "platform/backend/service/Database.h"
#include "platform/backend/service/Sessions.h"
#include "platform/backend/service/seed/SeedContent.h"

namespace platform::backend::service {
namespace {

// Being [[noreturn]] lets RequireWhole and RequireEnum end with this call instead of a return
// value.
[[noreturn]] void Missing(const char* key, const char* why) {
    RefuseFunction(FunctionErrorType::NULL_ERROR, std::string(key) + " " + why);
}

// A parameter that is not an object and an absent key both read as null, so callers need one type
// check for every case. The result refers into `parameter` or to the static null, never to a
// temporary, and is valid only as long as `parameter` lives.
const Json& FieldOf(const Json& parameter, const char* key) {
    static const Json kNull = nullptr;
    if (!parameter.is_object()) return kNull;
    const auto it = parameter.find(key);
    return it == parameter.end() ? kNull : *it;
}

// The length counts bytes. Space (0x20), DEL (0x7F), control characters and every byte of a
// non-ASCII character fail the range check.
bool IsPrintableId(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (unsigned char c : id)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

}  // namespace

const Json& RequireRecord(const Json& parameter, const char* key) {
    const Json& value = FieldOf(parameter, key);
    if (!value.is_object()) Missing(key, "is missing");
    return value;
}

// A wrong type and an excessive length are refused with different kinds: NULL_ERROR and
// NOT_ALLOWED. An empty list passes, and the elements are left for the caller to check, as
// LuckyWheelDropTableGet does with RequireId.
const Json& RequireList(const Json& parameter, const char* key, std::size_t maxCount) {
    const Json& value = FieldOf(parameter, key);
    if (!value.is_array()) Missing(key, "is missing");
    if (value.size() > maxCount) RefuseFunction(FunctionErrorType::NOT_ALLOWED, std::string(key) + " is too long");
    return value;
}

std::string RequireId(const Json& parameter, const char* key) {
    const Json& value = FieldOf(parameter, key);
    if (!value.is_string() || !IsPrintableId(value.get<std::string>())) Missing(key, "is missing or not an id");
    return value.get<std::string>();
}

// Absent, null and "" all come back as "", while a value of another type or a malformed id is
// still refused.
std::string OptionalId(const Json& parameter, const char* key) {
    const Json& value = FieldOf(parameter, key);
    if (value.is_null()) return {};
    if (!value.is_string()) Missing(key, "is not an id");
    const std::string id = value.get<std::string>();
    if (!id.empty() && !IsPrintableId(id)) Missing(key, "is not an id");
    return id;
}

// The limit counts bytes, not characters, and an empty text passes.
std::string RequireText(const Json& parameter, const char* key, std::size_t maxLength) {
    const Json& value = FieldOf(parameter, key);
    if (!value.is_string()) Missing(key, "is missing");
    if (value.get_ref<const std::string&>().size() > maxLength) Missing(key, "is too long");
    return value.get<std::string>();
}

// A number written with a fraction, even 1.0, is parsed as floating point and refused.
std::int64_t RequireWhole(const Json& parameter, const char* key) {
    const Json& value = FieldOf(parameter, key);
    if (value.is_number_integer()) return value.get<std::int64_t>();
    if (value.is_number_unsigned()) {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(INT64_MAX)) return static_cast<std::int64_t>(u);
    }
    Missing(key, "is missing or not a whole number");
}

// The result is the position in `names`, so their order must match the numbers the client sends.
// With {"Red", "Green", "Blue"}, "green" and 1 both give 1, while 3 and -1 are refused.
int RequireEnum(const Json& parameter, const char* key, std::initializer_list<const char*> names) {
    const Json& value = FieldOf(parameter, key);
    const int count = static_cast<int>(names.size());
    if (value.is_number_integer()) {
        const auto n = value.get<std::int64_t>();
        if (n >= 0 && n < count) return static_cast<int>(n);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        int index = 0;
        for (const char* name : names) {
            const std::string_view candidate(name);
            // Equal lengths are required first, which keeps candidate[i] in range in the loop
            // below.
            bool same = candidate.size() == text.size();
            for (std::size_t i = 0; same && i < text.size(); ++i)
                same = std::tolower(static_cast<unsigned char>(text[i])) ==
                       std::tolower(static_cast<unsigned char>(candidate[i]));
            if (same) return index;
            ++index;
        }
    }
    Missing(key, "is not a known value");
}

// Works in two passes: the first checks the whole shape, the second adds up the digits. "-12.5"
// gives whole 12 and fraction 5 * 0.1, so -12.5; "+5" and "1e3" give nullopt.
std::optional<double> ParseInvariantDecimal(std::string_view text) {
    if (text.empty() || text.size() > 16) return std::nullopt;
    std::size_t i = 0;
    if (text[0] == '-') ++i;
    const std::size_t digitsStart = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
    // Refuses a lone "-" and a number without a leading digit, such as ".5".
    if (i == digitsStart) return std::nullopt;
    if (i < text.size() && text[i] == '.') {
        ++i;
        const std::size_t fractionStart = i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
        // Refuses a point with nothing after it, such as "5.".
        if (i == fractionStart) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    // The text is plain digits, so reading it cannot depend on the locale.
    double whole = 0, fraction = 0, scale = 1;
    bool inFraction = false;
    for (std::size_t k = digitsStart; k < text.size(); ++k) {
        if (text[k] == '.') {
            inFraction = true;
            continue;
        }
        const int digit = text[k] - '0';
        if (inFraction) {
            // The scale shrinks before it is used, so the first digit after the point counts
            // tenths and the next hundredths.
            scale /= 10;
            fraction += digit * scale;
        } else {
            whole = whole * 10 + digit;
        }
    }
    const double value = whole + fraction;
    return text[0] == '-' ? -value : value;
}

// "ff00aB" becomes "FF00AB"; a leading "#" makes seven characters and gives nullopt.
std::optional<std::string> NormalizeColour(std::string_view text) {
    if (text.size() != 6) return std::nullopt;
    std::string colour(text);
    for (char& c : colour) {
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return colour;
}

ItemInstance RequireOwned(CallContext& ctx, const std::string& instanceId, std::string_view expectedClass) {
    // This lookup does not filter by player, so another player's instance can be told apart from
    // an unknown id. TicketIfStillHeld depends on that: it takes NULL_ERROR to mean the ticket is
    // gone and passes other refusals on.
    auto owner = ctx.db.Prepare("SELECT player_id FROM items WHERE instance_id = ?");
    owner.Bind(1, instanceId);
    if (!owner.Step()) RefuseFunction(FunctionErrorType::NULL_ERROR, "unknown item instance");
    if (owner.Text(0) != ctx.playerId) RefuseFunction(FunctionErrorType::NOT_ALLOWED, "not owned");
    auto item = FindItem(ctx.db, ctx.playerId, instanceId);
    if (!item) RefuseFunction(FunctionErrorType::NULL_ERROR, "unknown item instance");
    if (!expectedClass.empty() && item->itemClass != expectedClass)
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "wrong item class");
    return *item;
}

// The stored object is replaced, not merged, so a caller that changes one key must start from the
// existing data, as StoreUses does.
void UpdateItemData(CallContext& ctx, const std::string& instanceId, const Json& customData) {
    ctx.db.Prepare("UPDATE items SET custom_data = ? WHERE instance_id = ? AND player_id = ?")
        .BindAll(customData.dump(), instanceId, ctx.playerId)
        .Run();
}

void RemoveItem(CallContext& ctx, const std::string& instanceId) {
    ctx.db.Prepare("DELETE FROM items WHERE instance_id = ? AND player_id = ?").BindAll(instanceId, ctx.playerId).Run();
}

// A value that is not a text reads like an absent key, so StoredUses treats both as no stored
// count.
std::string ItemText(const ItemInstance& item, const char* key) {
    if (!item.customData.is_object()) return {};
    const auto it = item.customData.find(key);
    return it != item.customData.end() && it->is_string() ? it->get<std::string>() : std::string();
}

void RequireOwnSession(CallContext& ctx, const std::string& ticketSent) {
    if (ticketSent.empty() || !IsSessionTicket(ctx.ticketHash, ticketSent))
        RefuseFunction(FunctionErrorType::SESSION_ERROR, "the session ticket is not this session's");
}

Json AzureResponse(CallContext& ctx, const std::string& itemInstanceId) {
    return {{"ItemInstanceId", itemInstanceId}, {"inventoryVirtualCurrency", Balances(ctx)}};
}

// A zero amount always passes. A negative amount or unknown code is not a refusal: Charge throws
// std::invalid_argument for it.
void ChargeOrRefuse(CallContext& ctx, std::string_view code, std::int64_t amount) {
    if (!Charge(ctx, code, amount))
        RefuseFunction(FunctionErrorType::NOT_ALLOWED, "insufficient " + std::string(code));
}

Json TitleRecord(CallContext& ctx, std::string_view key) {
    const std::string* text = ctx.seed.FindTitleData(key);
    if (text == nullptr) return Json::object();
    // With exceptions off, unreadable text parses to a discarded value, which is not an object and
    // so takes the same path as an array or a scalar below.
    Json record = Json::parse(*text, nullptr, false);
    return record.is_object() ? record : Json::object();
}

}  // namespace platform::backend::service
