/*
 * Keeps the chosen index inside the option list and the caption in step with it through
 * RefreshShownValue.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Text.h"

namespace engine {

ENGINE_COPYABLE_DEFINE(Dropdown, Component, options_, value_, caption_, interactable_, changed);

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options_.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::setCaptionText(Text* caption) {
    caption_ = Ref<Text>(caption);
    RefreshShownValue();
}

void Dropdown::Set(int value, bool notify) {
    const int last = std::max(0, static_cast<int>(options_.size()) - 1);
    // With three options last is 2, so 7 becomes 2 and -1 becomes 0. An empty list gives 0 for
    // every value. RefreshShownValue indexes the list with the result unchecked.
    const int v = std::clamp(value, 0, last);
    if (v == value_) return;
    value_ = v;
    RefreshShownValue();
    if (notify) changed.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    if (Text* caption = caption_.get())
        caption->setText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
}

}  // namespace engine
