#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Task.h"
#include "engine/localization/Locale.h"
#include "engine/ui/Text.h"

namespace Jov {

// The game's texts by key from one string table, in the locale that follows the player's profile language.
// Lookups made before the localisation has started wait for it; once it has failed they find no text. A key the
// selected locale's table lacks shows its English text, so a translation need only hold what it translates.
class LocalizationManager : public engine::Component {
public:
    static constexpr const char* kFallbackLanguage = "en";
    static inline engine::Ref<LocalizationManager> Instance;

    void OnCreated() override;
    void OnEnabled() override { AddEvents(); }
    void OnDisabled() override { RemoveEvents(); }
    void OnDestroyed() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Scene settings: the table every lookup reads, and a language to apply once the localisation has started.
    std::string tableReference;
    bool updateLang = false;
    std::string selectedLanguage;
    // Held once the localisation has started successfully; synchronous lookups need it.
    bool localizationSettings = false;

    // Selects the available locale named exactly `language`; an unknown name is logged and changes nothing.
    void SetLocale(const std::string& language);
    std::vector<engine::Locale> GetAvailableLocales() const;

    // Fire-and-forget: the label gets the text of `key` followed by `endText` (`endText` alone when the
    // table has no such key).
    void SetTextAsync(const std::string& key, engine::Text* text, const std::string& endText);
    // The label gets the text with every occurrence of the placeholder replaced; then `onComplete` runs.
    void SetTextAsyncWithVariable(const std::string& key, engine::Text* text, const std::string& variableKeyName,
                                  const std::string& variableKeyValue, std::function<void()> onComplete = {});
    // Placeholders and replacements pair by position, each step on the result of the one before.
    void SetTextAsyncWithVariable(const std::string& key, engine::Text* text,
                                  const std::vector<std::string>& variableKeyName,
                                  const std::vector<std::string>& variableKeyValue,
                                  std::function<void()> onComplete = {});
    // Appends the text of `key`; the label stays as it is when the table has no such key.
    void AddTextAsync(const std::string& key, engine::Text* text);

    // From the tables as loaded now, without waiting; none when not started, not loaded or no such key. The
    // fallback table is asked for once the localisation has started, so the fallback holds here a frame later.
    std::optional<std::string> GetLocalizedString(const std::string& key) const;
    // Waits for the table if needed; none for a blank key or no such key.
    engine::Task<std::optional<std::string>> GetLocalizedStringAsync(const std::string& key);

private:
    void AddEvents();
    void RemoveEvents();
    void OnLoggedIn();
    void OnInitializationCompleted(bool succeeded);

    bool _isInitialized = false;
    // Bumped on every disable, so a completion registered before it is not acted on.
    int initializationRegistration_ = 0;

    EventHooks _hooks;
};

}  // namespace Jov
