#pragma once

#include <map>
#include <string>

#include "engine/Ref.h"

namespace Jov {

class ViewBase;

// The registry of the navigation kit's views by class name, one shared instance (ServiceLocator). Navigating
// hides every view and shows the one asked for. A name nothing is registered under is refused to the caller
// (false) by the calls that need a view; navigating to it only hides everything.
class UINavigationService {
public:
    // False, and the first registration kept, when a view of the same class is registered already.
    bool Subscribe(ViewBase& view);
    // Removes the entry under the view's class name.
    void UnSubscribe(const ViewBase& view);
    void Navigate(const std::string& viewName);
    void HideAll();
    bool Show(const std::string& viewName);
    bool Hide(const std::string& viewName);

private:
    ViewBase* Find(const std::string& viewName) const;

    std::map<std::string, engine::Ref<ViewBase>> _views;
};

}  // namespace Jov
