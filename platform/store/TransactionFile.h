#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::store {

// A transaction the store keeps across runs: one the game has not confirmed yet, or an owned
// non-consumable.
struct StoredTransaction {
    std::string productId;
    std::string transactionId;
    std::string receipt;
};

struct StoreState {
    std::vector<StoredTransaction> pending;
    std::vector<StoredTransaction> owned;
};

// The store's own state file in the device's data folder: owner-only, replaced atomically, so a purchase
// the game has not confirmed is delivered again after a crash. A file that does not read is set aside
// under a name of its own and read as empty; only its name is logged, since it holds receipts.
class TransactionFile {
public:
    static constexpr const char* kFileName = "store_transactions.json";

    // Empty folder: nothing is read or written.
    explicit TransactionFile(std::filesystem::path folder);

    StoreState Load() const;
    // False (logged, without the contents) when the file could not be replaced; it is then as it was.
    bool Save(const StoreState& state) const;

    const std::filesystem::path& path() const { return file_; }

private:
    void SetAside() const;

    std::filesystem::path file_;
};

}  // namespace platform::store
