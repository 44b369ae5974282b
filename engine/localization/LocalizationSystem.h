#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Operation.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"
#include "engine/localization/TableLoad.h"

namespace engine {

class Runtime;

// The localisation state of one run: the selected locale and its listeners, the initialisation, the tables
// loaded so far and the loads under way. Reached through Localization.
class LocalizationSystem {
public:
    using LocaleListener = std::function<void(const Locale&)>;

    explicit LocalizationSystem(Runtime& runtime);
    ~LocalizationSystem();
    LocalizationSystem(const LocalizationSystem&) = delete;
    LocalizationSystem& operator=(const LocalizationSystem&) = delete;

    const std::optional<Locale>& Selected() const { return selected_; }
    void Select(const Locale& locale);
    int AddListener(LocaleListener listener);
    void RemoveListener(int id);

    Operation Initialize();

    std::shared_ptr<const StringTable> TableNow(std::string_view collection, std::string_view localeName) const;
    TableLoad LoadTable(std::string_view collection, const Locale& locale);

    void FailInitialization() { failInitialization_ = true; }
    void HoldInitialization() { holdInitialization_ = true; }
    void ReleaseInitialization();
    void AddEntry(std::string collection, std::string localeName, std::string key, std::string text);

private:
    using TableKey = std::pair<std::string, std::string>;  // collection, locale name
    struct PendingLoad {
        std::int64_t requestFrame = 0;
        TableKey key;
        Locale locale;
        std::shared_ptr<TableLoad::State> state;
    };

    void RunAsyncStage();
    void FinishInitialization();
    // The run's table of that pair, loaded now if content or the test entries have it; none if neither does.
    std::shared_ptr<StringTable> Load(const TableKey& key, const Locale& locale);
    void Change(const Locale& locale);

    Runtime& runtime_;
    int hook_ = 0;

    std::optional<Locale> selected_;
    std::vector<std::pair<int, LocaleListener>> listeners_;
    int nextListenerId_ = 1;

    bool initializationStarted_ = false;
    bool failInitialization_ = false;
    bool holdInitialization_ = false;
    std::int64_t initializationDueAfter_ = 0;  // the frame after which it may complete
    Operation initialization_;

    std::map<TableKey, std::shared_ptr<StringTable>, std::less<>> tables_;
    std::map<TableKey, StringTable::Entries, std::less<>> addedEntries_;  // for tables not loaded yet
    std::vector<PendingLoad> pending_;                                      // in request order
};

}  // namespace engine
