#pragma once

namespace content {

// The string table every text of the game is looked up in.
inline constexpr const char* kStringTable = "GameText";

// Registers the locales ("en", "tr") and their tables from content/localization/. A missing or malformed
// table throws, naming the file: the game cannot show its texts without them.
void RegisterLocalization();

}  // namespace content
