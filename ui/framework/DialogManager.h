#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The character dialogue box. For now it holds the rate-us flag: when set, the dialog manager offers the
// rate-us dialog. The dialogs themselves come with the UI framework.
class DialogManager : public engine::Component {
public:
    static inline engine::Ref<DialogManager> Instance;

    void OnCreated() override { Instance = this; }

    bool rateUs = false;
};

}  // namespace Jov
