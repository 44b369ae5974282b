/*
 * Rewrites the text of its own object's label once at start, and leaves it untouched when there is
 * no label or the text is not an int.
 */
#include "core/helpers/NumberFormat.h"

#include <cctype>
#include <charconv>
#include <string>

#include "core/helpers/NumberFloatManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

namespace Jov {

void NumberFormat::OnStarted() {
    engine::Text* text = gameObject().Get<engine::Text>();
    if (!text) return;
    // An integer with optional surrounding white space and sign.
    std::string trimmed = text->text();
    const auto first = trimmed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return;
    trimmed = trimmed.substr(first, trimmed.find_last_not_of(" \t\r\n") - first + 1);
    const char* begin = trimmed.data();
    const char* end = begin + trimmed.size();
    // from_chars takes a minus but no plus, so "+5" is parsed from the 5, while "+-5" keeps its
    // plus and is refused.
    if (*begin == '+' && begin + 1 != end && begin[1] != '-') ++begin;
    int number = 0;
    const auto [ptr, error] = std::from_chars(begin, end, number);
    // An out-of-range number sets error, and "12a" stops ptr before end; both keep their text.
    if (error != std::errc() || ptr != end || begin == end) return;
    text->setText(NumberFloatManager::NumberFix(static_cast<float>(number)));
}

}  // namespace Jov
