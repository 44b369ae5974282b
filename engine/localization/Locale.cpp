/*
 * Formats a locale for display, such as "tr (tr-TR)".
 */
#include "engine/localization/Locale.h"

namespace engine {

std::string Locale::Text() const { return name + " (" + code + ")"; }

}  // namespace engine
