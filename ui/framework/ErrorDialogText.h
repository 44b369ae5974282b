#pragma once

#include <string>

#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Jov {

// What the four error dialogs share: their texts come from the localisation table by key, and their close
// buttons raise the close of the error root.
namespace ErrorDialogText {

void Set(const std::string& key, const engine::Ref<engine::Text>& text);
// The button raises the close until `controls` are removed (the dialog's disable step).
void MakeCloseButton(ControlHooks& controls, const engine::Ref<engine::Button>& button);
void RaiseClose();

}  // namespace ErrorDialogText

}  // namespace Jov
