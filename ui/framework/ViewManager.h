#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "ui/framework/ViewBase.h"

namespace Jov {

// Starts and ends the views of the navigation kit it lists, in list order.
class ViewManager final : public engine::Component {
public:
    void OnStarted() override {
        for (const auto& view : _views)
            if (view) view->Init();
    }
    void OnDestroyed() override {
        for (const auto& view : _views)
            if (view) view->Terminate();
    }

    std::vector<engine::Ref<ViewBase>> _views;

    ENGINE_COPYABLE(engine::Component, _views);
};

}  // namespace Jov
