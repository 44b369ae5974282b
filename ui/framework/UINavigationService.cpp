/*
 * Finds views by class name and shows or hides them on request. It holds them through Refs and
 * does not own them, so a view destroyed without unsubscribing reads as null and is passed over.
 */
#include "ui/framework/UINavigationService.h"

#include "ui/framework/ViewBase.h"

namespace Jov {

bool UINavigationService::Subscribe(ViewBase& view) {
    // A new name gets an empty entry here, which is then filled like a freed one. Subscribing the
    // same view twice succeeds.
    engine::Ref<ViewBase>& entry = _views[view.ViewName()];
    // An entry whose view was destroyed is free again.
    if (entry && entry.get() != &view) return false;
    entry = &view;
    return true;
}

void UINavigationService::UnSubscribe(const ViewBase& view) { _views.erase(view.ViewName()); }

ViewBase* UINavigationService::Find(const std::string& viewName) const {
    const auto found = _views.find(viewName);
    return found == _views.end() ? nullptr : found->second.get();
}

void UINavigationService::Navigate(const std::string& viewName) {
    // The target is hidden along with the rest, so even a view already on screen runs OnHide and
    // then OnShow.
    HideAll();
    if (ViewBase* view = Find(viewName)) view->Show();
}

void UINavigationService::HideAll() {
    for (auto& [name, view] : _views)
        if (view) view->Hide();
}

bool UINavigationService::Show(const std::string& viewName) {
    ViewBase* view = Find(viewName);
    if (view) view->Show();
    return view != nullptr;
}

bool UINavigationService::Hide(const std::string& viewName) {
    ViewBase* view = Find(viewName);
    if (view) view->Hide();
    return view != nullptr;
}

}  // namespace Jov
