#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Operation.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringTable.h"
#include "engine/localization/TableLoad.h"

namespace engine {

// Localised texts: locales and string-table collections registered by content, and per run the selected
// locale, the initialisation and the tables loaded so far. Main thread only.
//
// Tables are found by collection name and locale name. Nothing is loaded until the run asks: initialisation
// loads every collection of the selected locale, LoadTable loads one.
class Localization {
public:
    using LocaleListener = std::function<void(const Locale& selected)>;

    // Content, once per process. Locales are offered in the order registered; a name registered again keeps
    // its place and takes the new code.
    static void RegisterLocale(std::string name, std::string code);
    // `jsonText` is one JSON object of key -> string. A malformed table logs an error naming the collection
    // and the locale and registers nothing (an earlier registration of the pair stays). True when registered.
    static bool RegisterTable(std::string collection, std::string localeName, std::string_view jsonText);

    static std::vector<Locale> AvailableLocales();

    // None until initialisation selects the first available locale, unless one was selected before.
    static std::optional<Locale> SelectedLocale();
    // Selects the available locale of that name and tells the listeners, in the order added, if the selection
    // changed. A name that no available locale has is logged as an error and changes nothing.
    static void SetSelectedLocale(const Locale& locale);
    // Listeners hear every change of the selected locale, the one initialisation makes included.
    static int AddSelectedLocaleListener(LocaleListener listener);
    static void RemoveSelectedLocaleListener(int id);

    // Starts the run's initialisation on the first call; every call returns the same operation. It completes
    // in the asynchronous stage of a later frame, never inside the call: it selects a locale if none is, then
    // loads that locale's tables, then reports success.
    static Operation Initialize();

    // The table if this run has loaded it, else none: the way to use a table at once.
    static std::shared_ptr<const StringTable> TableNow(std::string_view collection, const Locale& locale);
    // Done in the asynchronous stage of a later frame, never inside the call, even for a table the run holds
    // already: with the table, or with none and an error naming the collection and locale when there is none.
    static TableLoad LoadTable(std::string_view collection, const Locale& locale);

    struct Test {
        // Initialisation reports failure: no locale is selected for it and no table loaded.
        static void FailInitialization();
        // Initialisation waits, from now or from its start, until released; it then completes in a later frame.
        static void HoldInitialization();
        static void ReleaseInitialization();
        // Adds or replaces an entry of this run's table of that collection and locale name, whether the table is
        // loaded yet or not; a pair content has no table for gets one.
        static void AddEntry(std::string collection, std::string localeName, std::string key, std::string text);
    };
};

}  // namespace engine
