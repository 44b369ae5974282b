/*
 * Splits a label's text into runs of one colour in a single pass from left to right. At each step
 * Runs() consumes an escape, a known tag or a stretch of plain characters, and Append merges
 * neighbours of equal colour. ShownText() joins the same runs, so both agree on what is visible.
 */
#include "engine/ui/RichText.h"

namespace engine {
namespace {

constexpr std::string_view kEscapes[][2] = {{"&lt;", "<"}, {"&amp;", "&"}};

// Tags that change nothing a test reads; they are taken out of what shows.
bool IsStyleTag(std::string_view tag) {
    for (std::string_view plain : {"b", "/b", "i", "/i", "/size"})
        if (tag == plain) return true;
    // A bare "size=" with nothing after it is no style tag and shows as written.
    return tag.starts_with("size=") && tag.size() > 5;
}

void Append(std::vector<RichText::Run>& runs, Color color, std::string_view text) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}

}  // namespace

std::vector<RichText::Run> RichText::Runs() const {
    std::vector<Run> runs;
    if (!markup_) {
        Append(runs, color(), text());
        return runs;
    }
    // The open colours, innermost last. The label's own colour stays at the bottom and is never
    // popped, so back() is always valid.
    std::vector<Color> colors{color()};
    const std::string_view text = this->text();
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest[0] == '&') {
            bool escaped = false;
            for (const auto& [written, shown] : kEscapes)
                if (rest.starts_with(written)) {
                    Append(runs, colors.back(), shown);
                    // Skips the whole escape, so what it produced is not read again: "&amp;lt;"
                    // shows as "&lt;", not "<".
                    i += written.size();
                    escaped = true;
                    break;
                }
            if (escaped) continue;
        }
        if (rest[0] == '<') {
            const std::size_t close = rest.find('>');
            if (close != std::string_view::npos) {
                // The tag runs to the nearest '>', even across another '<'. In "<x<b>" the tag
                // read is "x<b", which is unknown, so "<x" shows as plain text and "<b>" is then
                // taken as a tag.
                const std::string_view tag = rest.substr(1, close - 1);
                Color color;
                if (tag.starts_with("color=") && Color::TryParseHtmlString(tag.substr(6), color)) {
                    colors.push_back(color);
                    i += close + 1;
                    continue;
                }
                // A closing tag with no colour open falls through and shows as written.
                if (tag == "/color" && colors.size() > 1) {
                    colors.pop_back();
                    i += close + 1;
                    continue;
                }
                if (IsStyleTag(tag)) {
                    i += close + 1;
                    continue;
                }
            }
        }
        // Plain characters up to the next one that may start markup.
        const std::size_t next = text.find_first_of("<&", i + 1);
        // The search began one past i, so a '<' or '&' that started no markup is emitted here and
        // the loop always advances.
        const std::size_t end = next == std::string_view::npos ? text.size() : next;
        Append(runs, colors.back(), text.substr(i, end - i));
        i = end;
    }
    return runs;
}

std::string RichText::ShownText() const {
    std::string shown;
    for (const Run& run : Runs()) shown += run.text;
    return shown;
}

// Goes through the source once, so the '&' of an escape it has just written is not escaped again.
std::string RichText::EscapeMarkup(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            escaped += "&lt;";
        else if (c == '&')
            escaped += "&amp;";
        else
            escaped += c;
    }
    return escaped;
}

}  // namespace engine
