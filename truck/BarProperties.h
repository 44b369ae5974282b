#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "truck/BarLightReference.h"

namespace Jov {

// The holder on a bull bar of its light mounts, one list per kind of light the bar can carry.
class BarProperties : public engine::Component {
public:
    std::vector<BarLightReference> lightLedReferenceList;
    std::vector<BarLightReference> lightSpotReferenceList;
    std::vector<BarLightReference> lightBeaconReferenceList;
    std::vector<BarLightReference> lightWarningReferenceList;
    std::vector<BarLightReference> lightHornReferenceList;

    ENGINE_COPYABLE(engine::Component, lightLedReferenceList, lightSpotReferenceList, lightBeaconReferenceList,
                    lightWarningReferenceList, lightHornReferenceList);
};

}  // namespace Jov
