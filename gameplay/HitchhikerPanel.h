#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The hitchhiker pop-up pair: a pick-up offer, or the notice that the cab is full.
// A stand-in kept until the hitchhiker pop-ups are built: it only records the calls ("show", "show full", "hide").
class HitchhikerPanel : public engine::Component {
public:
    static inline engine::Ref<HitchhikerPanel> Instance;

    // The first one created stays the one the truck's hub reaches.
    void OnCreated() override {
        if (!Instance) Instance = this;
    }

    void PopupShow(bool isFull) { calls.push_back(isFull ? "show full" : "show"); }
    void PopupHide() { calls.push_back("hide"); }

    std::vector<std::string> calls;
};

}  // namespace Jov
