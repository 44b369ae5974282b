#include "ui/framework/ButtonImageSelector.h"

#include "engine/GameObject.h"

namespace Jov {

void ButtonImageSelector::ChangeStatus() {
    // A selector without images has nothing to switch (and no count to wrap at).
    if (img.empty()) return;
    currentStatus = currentStatus + 1 >= static_cast<int>(img.size()) ? 0 : currentStatus + 1;
    for (const engine::Ref<engine::Image>& image : img)
        if (image) image->gameObject().SetActive(false);
    const engine::Ref<engine::Image>& shown = img[static_cast<std::size_t>(currentStatus)];
    if (shown) shown->gameObject().SetActive(true);
}

}  // namespace Jov
