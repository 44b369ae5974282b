/*
 * Overlays one set of cab references on a truck's, field by field and matched by member name, so a
 * source of any type will do as long as it has every member named here. A part the source lacks
 * leaves the truck's earlier one standing, which means that of two holders copied in turn the
 * later wins only where it has something to give.
 */
#pragma once

#include "truck/TruckProperties.h"

namespace Jov {

// Copies the cab parts that are set on `from` (an interior model's holder, or another truck's) into `to`;
// `started` always goes across, the wiper arrays only when they hold something.
template <class Source>
void CopyCabParts(TruckProperties& to, const Source& from) {
    const auto copyIfSet = [](auto& target, const auto& source) {
        if (source) target = source;
    };
    copyIfSet(to.bodyMaterial, from.bodyMaterial);
    copyIfSet(to.highIntSteeringWheel, from.highIntSteeringWheel);
    copyIfSet(to.lowIntSteeringWheel, from.lowIntSteeringWheel);
    copyIfSet(to.lowInterior, from.lowInterior);
    copyIfSet(to.highInterior, from.highInterior);
    copyIfSet(to.speedArrow, from.speedArrow);
    copyIfSet(to.rpmArrow, from.rpmArrow);
    copyIfSet(to.MainBody, from.MainBody);
    copyIfSet(to.LWindow, from.LWindow);
    copyIfSet(to.RWindow, from.RWindow);
    copyIfSet(to.SunWisor, from.SunWisor);
    copyIfSet(to.frontRainWindow, from.frontRainWindow);
    copyIfSet(to.leftRainWindow, from.leftRainWindow);
    copyIfSet(to.rightRainWindow, from.rightRainWindow);
    copyIfSet(to.insideRGBLight, from.insideRGBLight);
    copyIfSet(to.brakeIndicator, from.brakeIndicator);
    copyIfSet(to.dippedBeamIndicator, from.dippedBeamIndicator);
    copyIfSet(to.engineWarningIndicator, from.engineWarningIndicator);
    copyIfSet(to.fuelIndicator, from.fuelIndicator);
    copyIfSet(to.hazardIndicator, from.hazardIndicator);
    copyIfSet(to.highBeamIndicator, from.highBeamIndicator);
    copyIfSet(to.wiperIndicator, from.wiperIndicator);
    copyIfSet(to.leftSignalIndicator, from.leftSignalIndicator);
    copyIfSet(to.rightSignalIndicator, from.rightSignalIndicator);
    copyIfSet(to.neon, from.neon);
    copyIfSet(to.tempCarLOD, from.tempCarLOD);
    copyIfSet(to.cameraPosition, from.cameraPosition);
    copyIfSet(to.dirtTexture, from.dirtTexture);
    copyIfSet(to.bugWindow, from.bugWindow);
    // Untested, unlike the parts above, so the source's value replaces the truck's even when it is
    // false.
    to.started = from.started;
    const auto copyIfAny = [](auto& target, const auto& source) {
        if (!source.empty()) target = source;
    };
    // An array is replaced whole, not merged by index: two source wipers over three leave two. The
    // three arrays are tested separately, so an empty one keeps the truck's old entries beside
    // newly copied ones.
    copyIfAny(to.wipers, from.wipers);
    copyIfAny(to.wipersAnimatedPoint, from.wipersAnimatedPoint);
    copyIfAny(to.wiperWater, from.wiperWater);
}

}  // namespace Jov
