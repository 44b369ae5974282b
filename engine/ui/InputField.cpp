#include "engine/ui/InputField.h"

#include <utility>

namespace engine {
namespace {

// Cuts UTF-8 text after `limit` characters; a character's continuation bytes stay with it.
void CutToCharacters(std::string& text, int limit) {
    if (limit <= 0) return;
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool continuation = (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
        if (continuation) continue;
        if (characters == limit) {
            text.resize(i);
            return;
        }
        ++characters;
    }
}

}  // namespace

void InputField::Set(std::string text, bool notify) {
    CutToCharacters(text, characterLimit_);
    if (text == text_) return;
    text_ = std::move(text);
    if (!notify) return;
    // Listeners get the text as it was set, even if one of them sets it again.
    const std::string value = text_;
    changed.Invoke(value);
}

void InputField::setCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    Set(text_, true);
}

void InputField::EndEdit() {
    const std::string value = text_;
    edited.Invoke(value);
}

}  // namespace engine
