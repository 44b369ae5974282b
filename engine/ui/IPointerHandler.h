#pragma once

#include "engine/ui/PointerData.h"

namespace engine {

// What a component implements to receive pointer events on its object. Every call does nothing unless
// overridden, so a component picks the ones it needs.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(PointerData& /*data*/) {}
    virtual void OnPointerUp(PointerData& /*data*/) {}
    // Down and up on the same object.
    virtual void OnPointerClick(PointerData& /*data*/) {}
    virtual void OnPointerEnter(PointerData& /*data*/) {}
    virtual void OnPointerExit(PointerData& /*data*/) {}
    virtual void OnBeginDrag(PointerData& /*data*/) {}
    virtual void OnDrag(PointerData& /*data*/) {}
    virtual void OnEndDrag(PointerData& /*data*/) {}

protected:
    IPointerHandler() = default;
    IPointerHandler(const IPointerHandler&) = default;
    IPointerHandler& operator=(const IPointerHandler&) = default;
};

}  // namespace engine
