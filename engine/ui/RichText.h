#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"

namespace engine {

// A text label that reads markup: <color=#RRGGBB> (or #RRGGBBAA) ... </color> colours a
// stretch, <b>, <i> and <size=n> are taken and shown as nothing, and "&lt;" and "&amp;" show as "<" and "&".
// Anything else, an unknown tag or a stray "<", shows as written. Emoji and every other character show as they
// are (UTF-8). With markup off, the text shows exactly as set.
//
// Text from outside (other players' names) goes through EscapeMarkup before it is put into markup, so it shows
// as written and cannot colour, resize or break the text around it.
class RichText : public Text {
public:
    struct Run {
        std::string text;
        Color color;
        friend bool operator==(const Run&, const Run&) = default;
    };

    RichText() = default;

    bool markup() const { return markup_; }
    void setMarkup(bool markup) { markup_ = markup; }

    // What shows, in stretches of one colour, in order.
    std::vector<Run> Runs() const;
    // The characters that show.
    std::string ShownText() const;

    // The text written so that markup shows it as it stands.
    static std::string EscapeMarkup(std::string_view text);

    ENGINE_COPYABLE(Text, markup_);

private:
    bool markup_ = true;
};

}  // namespace engine
