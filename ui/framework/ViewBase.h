#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// A view of the navigation kit: it shows by switching its object on and hides by switching it off, and is
// reached by its class name through the shared navigation service. The hooks are for the views built on it.
class ViewBase : public engine::Component {
public:
    virtual void Show();
    virtual void Hide();
    virtual void AddEvents() {}
    virtual void RemoveEvents() {}
    virtual void Init() {}
    virtual void Terminate() {}
    virtual void OnHide() {}
    virtual void OnShow() {}

    // False when a view of the same class is registered already; that one stays.
    bool Subscribe();
    void UnSubscribe();
    void NavigateTo(const std::string& viewName);

    // The name the view is registered under: its class name without namespaces.
    std::string ViewName() const;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
