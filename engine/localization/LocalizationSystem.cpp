/*
 * Drives one run's localisation from a hook on the Async stage. Initialize and LoadTable only
 * record the request and its frame; the hook does the work in a later frame, initialisation first
 * and then the loads that are due. Both fill tables_ through Load, which merges registered content
 * with added entries, and a table already held is used again. Selecting a locale, by contrast,
 * takes effect at once and loads no tables.
 */
#include "engine/localization/LocalizationSystem.h"

#include <algorithm>
#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/localization/LocalizationContent.h"

namespace engine {

LocalizationSystem::LocalizationSystem(Runtime& runtime) : runtime_(runtime) {
    hook_ = runtime_.AddStageHook(FrameStage::Async, [this] { RunAsyncStage(); });
}

LocalizationSystem::~LocalizationSystem() {
    runtime_.RemoveStageHook(hook_);
    // Loads that never finished: their callbacks may hold their own handles.
    for (auto& load : pending_) load.state->callbacks.clear();
}

void LocalizationSystem::Select(const Locale& locale) {
    auto available = LocalizationContent::FindLocale(locale.name);
    if (!available) {
        Log::Error(fmt::format("Localization: locale \"{}\" is not available", locale.name));
        return;
    }
    // Compares the code as well as the name, so selecting "en" again after content gave it a new
    // code counts as a change.
    if (selected_ == available) return;
    Change(*available);
}

void LocalizationSystem::Change(const Locale& locale) {
    // Set before the listeners are told, so one that asks for the selected locale gets the new
    // one.
    selected_ = locale;
    // Listeners may add or remove listeners, or select again; each one present now is told once, unless it
    // was removed before its turn.
    std::vector<int> ids;
    for (const auto& [id, listener] : listeners_) ids.push_back(id);
    for (int id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(), [id](const auto& entry) { return entry.first == id; });
        if (it == listeners_.end()) continue;
        // A copy, since the listener may remove itself or add others while it runs, which could
        // destroy or move the stored function.
        auto listener = it->second;
        listener(locale);
    }
}

int LocalizationSystem::AddListener(LocaleListener listener) {
    // Ids are not reused within a run, so Change cannot mistake a newly added listener for one
    // removed during its loop.
    const int id = nextListenerId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void LocalizationSystem::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

Operation LocalizationSystem::Initialize() {
    if (!initializationStarted_) {
        initializationStarted_ = true;
        // Completion needs a frame greater than this one: started in frame 10, it finishes in
        // frame 11 at the soonest.
        initializationDueAfter_ = std::max(initializationDueAfter_, runtime_.TimeData().frameCount);
    }
    return initialization_;
}

void LocalizationSystem::ReleaseInitialization() {
    holdInitialization_ = false;
    // Counts from the release: started in frame 3 and released in frame 8, it finishes in frame 9
    // at the soonest.
    initializationDueAfter_ = std::max(initializationDueAfter_, runtime_.TimeData().frameCount);
}

void LocalizationSystem::RunAsyncStage() {
    const std::int64_t frame = runtime_.TimeData().frameCount;
    if (initializationStarted_ && !initialization_.IsDone() && !holdInitialization_ && frame > initializationDueAfter_)
        FinishInitialization();

    // Loads asked for from here on wait for the next frame.
    std::vector<PendingLoad> due;
    std::vector<PendingLoad> later;
    // In frame 7, requests from frame 6 are due and those from frame 7 wait, even if made before
    // this stage. The split is done before the first Finish, so a load requested during one joins
    // the new pending_ and not the list being walked.
    for (auto& load : pending_) (load.requestFrame < frame ? due : later).push_back(std::move(load));
    pending_ = std::move(later);
    for (auto& load : due) {
        std::shared_ptr<StringTable> table;
        // Two due requests for the same pair share one table: the first loads it and the second
        // finds it here.
        if (auto it = tables_.find(load.key); it != tables_.end())
            table = it->second;
        else
            table = Load(load.key, load.locale);
        if (!table)
            Log::Error(fmt::format("Localization: no string table \"{}\" for locale \"{}\"", load.key.first,
                                   load.key.second));
        TableLoad::Finish(*load.state, std::move(table));
    }
}

void LocalizationSystem::FinishInitialization() {
    // Read only at this point, so a failure can still be asked for after Initialize, up to the
    // frame of completion.
    if (failInitialization_) {
        initialization_.Fail();
        return;
    }
    const auto& locales = LocalizationContent::Locales();
    if (!selected_ && !locales.empty()) Change(locales.front());
    if (selected_) {
        // Read after Change has told the listeners, as one of them may have selected another
        // locale; that one's tables are loaded.
        const Locale locale = *selected_;
        auto collections = LocalizationContent::CollectionsOf(locale.name);
        for (const auto& [key, entries] : addedEntries_)
            if (key.second == locale.name) collections.push_back(key.first);
        // The names are gathered beforehand because Load erases from addedEntries_. A collection
        // known from both sources comes up twice, and the check on tables_ skips the second.
        for (const auto& collection : collections) {
            TableKey key(collection, locale.name);
            if (!tables_.contains(key)) Load(key, locale);
        }
    }
    // Comes last, so the tables are in place when success is reported. With no locale registered
    // or selected it still succeeds, with nothing loaded.
    initialization_.Complete();
}

std::shared_ptr<StringTable> LocalizationSystem::Load(const TableKey& key, const Locale& locale) {
    auto entries = LocalizationContent::Table(key.first, key.second);
    auto added = addedEntries_.find(key);
    if (!entries && added == addedEntries_.end()) return nullptr;
    if (!entries) entries.emplace();
    if (added != addedEntries_.end()) {
        // Added entries win: if content has "hello" as "Hi" and "Hey" was added, the table says
        // "Hey".
        for (auto& [entryKey, text] : added->second) entries->insert_or_assign(entryKey, std::move(text));
        addedEntries_.erase(added);
    }
    // The registered locale is preferred, as the caller's may carry a different code.
    auto table = std::make_shared<StringTable>(key.first, LocalizationContent::FindLocale(key.second).value_or(locale),
                                               std::move(*entries));
    // emplace would keep an existing table and leave the returned one unshared, so callers check
    // tables_ first.
    tables_.emplace(key, table);
    return table;
}

std::shared_ptr<const StringTable> LocalizationSystem::TableNow(std::string_view collection,
                                                                std::string_view localeName) const {
    auto it = tables_.find(TableKey(collection, localeName));
    if (it == tables_.end()) return nullptr;
    return it->second;
}

TableLoad LocalizationSystem::LoadTable(std::string_view collection, const Locale& locale) {
    auto state = std::make_shared<TableLoad::State>();
    pending_.push_back({runtime_.TimeData().frameCount, TableKey(collection, locale.name), locale, state});
    return TableLoad(std::move(state));
}

void LocalizationSystem::AddEntry(std::string collection, std::string localeName, std::string key, std::string text) {
    TableKey tableKey(std::move(collection), std::move(localeName));
    if (auto it = tables_.find(tableKey); it != tables_.end()) {
        // Changes the shared table itself, so those already holding it see the new text.
        it->second->Set(std::move(key), std::move(text));
        return;
    }
    // Waits here until Load merges it; adding the same key again replaces the text.
    addedEntries_[std::move(tableKey)].insert_or_assign(std::move(key), std::move(text));
}

}  // namespace engine
