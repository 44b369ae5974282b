#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/ui/UIEvent.h"

namespace engine {

// A text the player can edit. `changed` runs whenever the text really changes; `edited` when an edit ends
// (EndEdit), with the final text. A character limit above 0 cuts longer texts, counting characters, not bytes,
// so a cut never splits one. `interactable` tells whether the player may edit; code sets the text either way.
class InputField : public Component {
public:
    InputField() = default;

    const std::string& text() const { return text_; }
    void setText(std::string text) { Set(std::move(text), true); }
    void SetWithoutNotify(std::string text) { Set(std::move(text), false); }

    int characterLimit() const { return characterLimit_; }
    // 0 (or less): no limit. A lower limit cuts the current text, notifying.
    void setCharacterLimit(int limit);

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    // The player finished editing: runs the `edited` listeners with the text.
    void EndEdit();

    UIEvent<const std::string&> changed;
    UIEvent<const std::string&> edited;

    ENGINE_COPYABLE(Component, text_, characterLimit_, interactable_, changed, edited);

private:
    void Set(std::string text, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    bool interactable_ = true;
};

}  // namespace engine
