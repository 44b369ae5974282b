/*
 * Static front for two stores with different lifetimes. Registration and the list of available
 * locales go to LocalizationContent, which is process-wide and needs no runtime. The other calls
 * are forwarded to the LocalizationSystem of the current runtime, and nothing is kept here.
 */
#include "engine/localization/Localization.h"

#include <utility>

#include "engine/Runtime.h"
#include "engine/localization/LocalizationContent.h"
#include "engine/localization/LocalizationSystem.h"

namespace engine {
namespace {

// Looked up on each call, so that calls follow whichever runtime is current.
LocalizationSystem& System() { return Runtime::Current().System<LocalizationSystem>(); }

}  // namespace

void Localization::RegisterLocale(std::string name, std::string code) {
    LocalizationContent::AddLocale(std::move(name), std::move(code));
}

bool Localization::RegisterTable(std::string collection, std::string localeName, std::string_view jsonText) {
    return LocalizationContent::AddTable(std::move(collection), std::move(localeName), jsonText);
}

// Returned as a copy, so locales registered later do not show up in a list already handed out.
std::vector<Locale> Localization::AvailableLocales() { return LocalizationContent::Locales(); }

std::optional<Locale> Localization::SelectedLocale() { return System().Selected(); }

void Localization::SetSelectedLocale(const Locale& locale) { System().Select(locale); }

// Ids are counted per run, so an id from one run may belong to a different listener in another.
int Localization::AddSelectedLocaleListener(LocaleListener listener) {
    return System().AddListener(std::move(listener));
}

void Localization::RemoveSelectedLocaleListener(int id) { System().RemoveListener(id); }

Operation Localization::Initialize() { return System().Initialize(); }

std::shared_ptr<const StringTable> Localization::TableNow(std::string_view collection, const Locale& locale) {
    // Only the name takes part in the lookup; the locale's code is ignored.
    return System().TableNow(collection, locale.name);
}

TableLoad Localization::LoadTable(std::string_view collection, const Locale& locale) {
    // The whole locale is passed on, because the table takes it when its name is not registered.
    return System().LoadTable(collection, locale);
}

void Localization::Test::FailInitialization() { System().FailInitialization(); }

void Localization::Test::HoldInitialization() { System().HoldInitialization(); }

void Localization::Test::ReleaseInitialization() { System().ReleaseInitialization(); }

void Localization::Test::AddEntry(std::string collection, std::string localeName, std::string key, std::string text) {
    System().AddEntry(std::move(collection), std::move(localeName), std::move(key), std::move(text));
}

}  // namespace engine
