#pragma once

#include "ui/garage/TruckPropertiesCard.h"

namespace Jov {

// The card beside the company garage's carousel; its fields are scene content that no code writes.
class MyTrucksPropertiesPanel : public TruckPropertiesCard {
public:
    ENGINE_COPYABLE(TruckPropertiesCard);
};

}  // namespace Jov
