/*
 * Keeps the store's pending and owned transactions in one JSON file with an array for each.
 * Loading is all or nothing: a single bad entry in either array makes the whole file count as
 * unreadable, and it is then renamed and an empty state returned. Saving writes the whole state
 * anew each time, so the caller must pass both lists complete. With an empty path both directions
 * do nothing.
 */
#include "platform/store/TransactionFile.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/detail/AtomicFile.h"
#include "platform/crypto/detail/ProtectedFile.h"

namespace platform::store {
namespace {

using Json = nlohmann::json;
constexpr unsigned kOwnerOnly = 0600;

// Gives nullopt for a malformed list, but an empty list when the key is absent, so a file with
// only "owned" still loads.
std::optional<std::vector<StoredTransaction>> ReadList(const Json& root, const char* key) {
    const auto list = root.find(key);
    if (list == root.end()) return std::vector<StoredTransaction>{};
    if (!list->is_array()) return std::nullopt;
    std::vector<StoredTransaction> transactions;
    for (const Json& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        StoredTransaction transaction;
        for (auto [field, target] : {std::pair{"productId", &transaction.productId},
                                     std::pair{"transactionId", &transaction.transactionId},
                                     std::pair{"receipt", &transaction.receipt}}) {
            const auto value = entry.find(field);
            if (value == entry.end() || !value->is_string()) return std::nullopt;
            *target = value->get<std::string>();
        }
        // A transaction is tied to its product by this id, so an empty one fails the list; an
        // empty transactionId or receipt is accepted.
        if (transaction.productId.empty()) return std::nullopt;
        transactions.push_back(std::move(transaction));
    }
    return transactions;
}

Json WriteList(const std::vector<StoredTransaction>& transactions) {
    Json list = Json::array();
    for (const StoredTransaction& t : transactions)
        list.push_back({{"productId", t.productId}, {"transactionId", t.transactionId}, {"receipt", t.receipt}});
    return list;
}

}  // namespace

TransactionFile::TransactionFile(std::filesystem::path folder) {
    if (!folder.empty()) file_ = std::move(folder) / kFileName;
}

// No text and no error gives an empty state without logging. A read error is logged and the file
// stays where it is; only text that was read but does not fit is set aside.
StoreState TransactionFile::Load() const {
    if (file_.empty()) return {};
    std::string error;
    const auto text = engine::detail::AtomicFile::Read(file_, error);
    if (!text) {
        if (!error.empty()) engine::Log::Error("StorePurchasing: " + error + "; starting with no transactions");
        return {};
    }
    // The parser's own message would quote the text, which holds receipts: only the file is named.
    const Json root = Json::parse(*text, nullptr, /*allow_exceptions=*/false);
    // With exceptions off, broken JSON comes back as a discarded value, which is not an object and
    // so falls through to SetAside.
    if (root.is_object()) {
        auto pending = ReadList(root, "pending");
        auto owned = ReadList(root, "owned");
        if (pending && owned) return {std::move(*pending), std::move(*owned)};
    }
    SetAside();
    return {};
}

void TransactionFile::SetAside() const {
    // A fresh name each time, so an earlier set-aside file is never overwritten.
    std::filesystem::path aside;
    std::error_code ec;
    for (int n = 1;; ++n) {
        aside = file_;
        aside += ".unreadable-" + std::to_string(n);
        // If the check itself fails, exists returns false and the loop ends; the rename below then
        // sets ec anew, so the log reports the rename's own result.
        if (!std::filesystem::exists(aside, ec)) break;
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec)
        engine::Log::Error("StorePurchasing: " + file_.string() + " does not read and cannot be set aside (" +
                           ec.message() + "); starting with no transactions");
    else
        engine::Log::Error("StorePurchasing: " + file_.string() + " does not read; set aside as " + aside.string() +
                           "; starting with no transactions");
}

// An empty path counts as success, so a store without a data folder sees no failed saves.
bool TransactionFile::Save(const StoreState& state) const {
    if (file_.empty()) return true;
    const Json root = {{"pending", WriteList(state.pending)}, {"owned", WriteList(state.owned)}};
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::string error;
    // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
    // would throw here and the save would be lost.
    if (!crypto::detail::ReplaceFile(file_, root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n", kOwnerOnly, error)) {
        engine::Log::Error("StorePurchasing: cannot save the store's transactions: " + error);
        return false;
    }
    return true;
}

}  // namespace platform::store
