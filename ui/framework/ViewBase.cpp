/*
 * Shows and hides a view by its object's active state and connects it to the shared navigation
 * service, which is created on first use.
 */
#include "ui/framework/ViewBase.h"

#include <typeinfo>

#include "core/managers/ServiceLocator.h"
#include "engine/GameObject.h"
#include "engine/TypeName.h"
#include "ui/framework/UINavigationService.h"

namespace Jov {

void ViewBase::Show() {
    // A view already visible stops here, so OnShow does not run again for it; Hide mirrors this
    // for OnHide.
    if (gameObject().activeInHierarchy()) return;
    gameObject().SetActive(true);
    OnShow();
}

void ViewBase::Hide() {
    if (!gameObject().activeInHierarchy()) return;
    gameObject().SetActive(false);
    OnHide();
}

bool ViewBase::Subscribe() { return ServiceLocator<UINavigationService>::GetOrCreate().Subscribe(*this); }

void ViewBase::UnSubscribe() { ServiceLocator<UINavigationService>::GetOrCreate().UnSubscribe(*this); }

void ViewBase::NavigateTo(const std::string& viewName) {
    ServiceLocator<UINavigationService>::GetOrCreate().Navigate(viewName);
}

std::string ViewBase::ViewName() const {
    // Through a polymorphic object typeid gives the most derived class, so each subclass gets its
    // own name. For "Jov::Menu::ShopView" the last "::" is at 9, and the text from 11 on is
    // "ShopView".
    const std::string name = engine::DemangledName(typeid(*this));
    const std::size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace Jov
