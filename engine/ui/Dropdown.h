#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Text;

// A choice among a list of options. `value` is the chosen option's index, kept inside the list (0 while the list
// is empty); `changed` runs only when it really changes. The caption text shows the chosen option's text after
// RefreshShownValue, which a set of the value also does. `interactable` tells whether the player may open it.
class Dropdown : public Component {
public:
    Dropdown() = default;

    const std::vector<std::string>& options() const { return options_; }
    // Appends to the list; the value stays.
    void AddOptions(const std::vector<std::string>& options);
    // Empties the list; the value goes to 0, without notifying (nothing is chosen to report).
    void ClearOptions();

    int value() const { return value_; }
    void setValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    Text* captionText() const { return caption_.get(); }
    void setCaptionText(Text* caption);
    // Writes the chosen option's text into the caption (empty with no options).
    void RefreshShownValue();

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable) { interactable_ = interactable; }

    UIEvent<int> changed;

    ENGINE_COPYABLE_DECLARED;

private:
    void Set(int value, bool notify);

    std::vector<std::string> options_;
    int value_ = 0;
    Ref<Text> caption_;
    bool interactable_ = true;
};

}  // namespace engine
