/*
 * Looks up translated strings and writes them into labels, and keeps the engine's selected locale
 * in step with the player's language. AddEvents starts the chain: it hooks the login event and
 * waits for initialisation, which opens synchronous lookups and requests the fallback table.
 * Asynchronous lookups wait for that same initialisation themselves, so they may be called
 * earlier. Both kinds ask the selected locale first and the fallback second. The label writers run
 * detached and finish later, which is why they hold copies of their strings and a Ref to the
 * label.
 */
#include "core/localization/LocalizationManager.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <utility>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "engine/localization/Localization.h"

namespace Jov {

using engine::Localization;
using engine::Ref;
using engine::Task;
using engine::Text;

namespace {

bool IsNullOrWhiteSpace(const std::string& text) {
    // An empty string counts as blank too, because all_of is true for an empty range.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;  // an empty placeholder matches nothing
    // The search resumes behind the inserted text, so a replacement containing the placeholder
    // cannot loop: "x-x" with x to xx becomes "xx-x", goes on at 2 and ends as "xx-xx".
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A missing table and a missing entry both give nullopt, which lets callers move on to the next
// locale. An entry with empty text still counts as found.
std::optional<std::string> EntryText(const std::shared_ptr<const engine::StringTable>& table, const std::string& key) {
    if (!table) return std::nullopt;
    const auto entry = table->Lookup(key);
    if (!entry) return std::nullopt;
    return entry->Text();
}

// The fallback locale when it is available and not the one already asked.
std::optional<engine::Locale> FallbackFor(const engine::Locale& selected) {
    if (selected.name == LocalizationManager::kFallbackLanguage) return std::nullopt;
    for (const engine::Locale& locale : Localization::AvailableLocales())
        if (locale.name == LocalizationManager::kFallbackLanguage) return locale;
    return std::nullopt;
}

// The text of `key` in the locale selected when the lookup can run, else in the fallback locale; waits for the
// localisation to start.
Task<std::optional<std::string>> LookupAsync(std::string collection, std::string key, bool useLoadedTable) {
    // The strings are taken by value because the coroutine can outlive the caller's own strings
    // once it suspends.
    engine::Operation initialization = Localization::Initialize();
    co_await initialization;
    if (initialization.Failed()) co_return std::nullopt;
    const std::optional<engine::Locale> locale = Localization::SelectedLocale();
    if (!locale) co_return std::nullopt;
    // The fallback is asked when the table or just this one key is missing, so a partly translated
    // locale mixes in fallback texts.
    for (const std::optional<engine::Locale>& asked : {locale, FallbackFor(*locale)}) {
        if (!asked) continue;
        std::shared_ptr<const engine::StringTable> table;
        // A table already in memory spares the load; without one, the next line waits for it.
        if (useLoadedTable) table = Localization::TableNow(collection, *asked);
        if (!table) table = co_await Localization::LoadTable(collection, *asked);
        if (std::optional<std::string> text = EntryText(table, key)) co_return text;
    }
    co_return std::nullopt;
}

Task<> SetTextTask(std::string collection, std::string key, Ref<Text> text, std::string endText) {
    const std::optional<std::string> value = co_await LookupAsync(std::move(collection), std::move(key), false);
    // Tested after the wait, as the label may have been destroyed meanwhile. A key without text
    // still shows endText alone.
    if (text) text->setText(value.value_or("") + endText);
}

Task<> AddTextTask(std::string collection, std::string key, Ref<Text> text) {
    const std::optional<std::string> value = co_await LookupAsync(std::move(collection), std::move(key), false);
    // Appends to what the label holds when the lookup ends, not when it was requested; without a
    // value the label stays as it is.
    if (text && value) text->setText(text->text() + *value);
}

Task<> SetTextWithVariablesTask(std::string collection, std::string key, Ref<Text> text,
                                std::vector<std::string> names, std::vector<std::string> values,
                                std::function<void()> onComplete) {
    // The key is copied and not moved, since the warning below still needs it.
    const std::optional<std::string> value = co_await LookupAsync(std::move(collection), key, false);
    if (text) {
        std::string result = value.value_or("");
        // Names and values are matched by index. With three names and two values, two are
        // replaced, the third placeholder stays visible and a warning is logged; surplus values
        // are ignored silently.
        const std::size_t pairs = std::min(names.size(), values.size());
        if (pairs < names.size())
            engine::Log::Warning("LocalizationManager: '" + key + "' has " + std::to_string(names.size()) +
                                 " placeholders but " + std::to_string(values.size()) + " replacements");
        // Pairs run in order on the same string, so a later name is also replaced inside values
        // inserted earlier.
        for (std::size_t i = 0; i < pairs; ++i) ReplaceAll(result, names[i], values[i]);
        text->setText(std::move(result));
    }
    // Runs even if the label is gone or no text was found, so callers can rely on it for their
    // next step.
    if (onComplete) onComplete();
}

}  // namespace

void LocalizationManager::OnCreated() {
    // A reloaded start-up scene brings copies; the first live manager stays the one everybody reaches.
    if (!Instance) Instance = this;
}

void LocalizationManager::OnDestroyed() {
    // Only the registered manager clears the pointer; a destroyed copy must not unhook the live
    // one.
    if (Instance.get() == this) Instance = nullptr;
}

void LocalizationManager::AddEvents() {
    _hooks.Add(Events::PlayFab::OnLoggedIn, {this, &LocalizationManager::OnLoggedIn});
    // Marks this registration. If the counter goes from 0 to 1 here, to 2 in RemoveEvents and to 3
    // in the next AddEvents, the callback holding 1 is ignored and only the one holding 3 acts.
    const int registration = ++initializationRegistration_;
    Localization::Initialize().OnDone([self = Ref<LocalizationManager>(this), registration] {
        // Every call gives the run's one initialisation, so it is asked again rather than kept in its own callback.
        if (self && self->initializationRegistration_ == registration)
            self->OnInitializationCompleted(!Localization::Initialize().Failed());
    });
}

void LocalizationManager::RemoveEvents() {
    _hooks.RemoveAll();
    // A pending initialisation callback cannot be taken back, so its number is made stale instead.
    ++initializationRegistration_;
}

void LocalizationManager::OnInitializationCompleted(bool succeeded) {
    if (!succeeded) {
        // Texts stay unset for the run; the game goes on.
        engine::Log::Error("Localization Can not be Initialized!");
        return;
    }
    _isInitialized = true;
    // GetLocalizedString returns nothing until this is set.
    localizationSettings = true;
    const std::optional<engine::Locale> selected = Localization::SelectedLocale();
    engine::Log::Info("GetSelectedLocale " + (selected ? selected->Text() : std::string()));
    // Initialisation loads the selected locale's tables only; the fallback's is asked for here so that
    // synchronous lookups find it too.
    for (const engine::Locale& locale : Localization::AvailableLocales())
        if (locale.name == kFallbackLanguage && !Localization::TableNow(tableReference, locale))
            Localization::LoadTable(tableReference, locale);
    // Applies a language stored before initialisation. It is cleared after the call, because
    // SetLocale receives selectedLanguage itself by reference.
    if (updateLang && !IsNullOrWhiteSpace(selectedLanguage)) {
        SetLocale(selectedLanguage);
        updateLang = false;
        selectedLanguage.clear();
    }
}

void LocalizationManager::OnLoggedIn() {
    if (PlayFabManager::Instance) SetLocale(PlayFabManager::Instance->pfAuthentication.Language);
}

// Names are compared exactly, case included. For an unknown language the current locale stays
// selected, though selectedLanguage has already taken the new name.
void LocalizationManager::SetLocale(const std::string& language) {
    selectedLanguage = language;
    for (const engine::Locale& locale : Localization::AvailableLocales())
        if (locale.name == language) {
            Localization::SetSelectedLocale(locale);
            return;
        }
    engine::Log::Info(language + " can not be found in the locales!!");
}

std::vector<engine::Locale> LocalizationManager::GetAvailableLocales() const { return Localization::AvailableLocales(); }

void LocalizationManager::SetTextAsync(const std::string& key, Text* text, const std::string& endText) {
    SetTextTask(tableReference, key, text, endText).Forget();
}

void LocalizationManager::SetTextAsyncWithVariable(const std::string& key, Text* text,
                                                   const std::string& variableKeyName,
                                                   const std::string& variableKeyValue,
                                                   std::function<void()> onComplete) {
    // The single name and value become one-element lists, so both overloads share the same
    // replacement code.
    SetTextWithVariablesTask(tableReference, key, text, {variableKeyName}, {variableKeyValue}, std::move(onComplete))
        .Forget();
}

void LocalizationManager::SetTextAsyncWithVariable(const std::string& key, Text* text,
                                                   const std::vector<std::string>& variableKeyName,
                                                   const std::vector<std::string>& variableKeyValue,
                                                   std::function<void()> onComplete) {
    SetTextWithVariablesTask(tableReference, key, text, variableKeyName, variableKeyValue, std::move(onComplete))
        .Forget();
}

void LocalizationManager::AddTextAsync(const std::string& key, Text* text) {
    AddTextTask(tableReference, key, text).Forget();
}

// Never waits or loads: a table not yet in memory counts as having no text, and the fallback is
// tried the same way.
std::optional<std::string> LocalizationManager::GetLocalizedString(const std::string& key) const {
    if (IsNullOrWhiteSpace(key) || !localizationSettings) return std::nullopt;
    const std::optional<engine::Locale> locale = Localization::SelectedLocale();
    if (!locale) return std::nullopt;
    if (std::optional<std::string> text = EntryText(Localization::TableNow(tableReference, *locale), key)) return text;
    const std::optional<engine::Locale> fallback = FallbackFor(*locale);
    if (!fallback) return std::nullopt;
    return EntryText(Localization::TableNow(tableReference, *fallback), key);
}

Task<std::optional<std::string>> LocalizationManager::GetLocalizedStringAsync(const std::string& key) {
    if (IsNullOrWhiteSpace(key)) {
        // Completes at once without touching the localisation.
        return []() -> Task<std::optional<std::string>> { co_return std::nullopt; }();
    }
    // Unlike GetLocalizedString, this waits for initialisation and loads a missing table, so
    // nullopt means that no text could be found.
    return LookupAsync(tableReference, key, true);
}

}  // namespace Jov
