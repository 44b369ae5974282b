#pragma once

namespace Jov {

// How much a device can draw, sorted by its memory size.
enum class JovDeviceGeneration { None, VeryLowEndDevice, LowEndDevice, HighEndDevice };

constexpr const char* DeviceGenerationName(JovDeviceGeneration generation) {
    switch (generation) {
        case JovDeviceGeneration::VeryLowEndDevice: return "VeryLowEndDevice";
        case JovDeviceGeneration::LowEndDevice: return "LowEndDevice";
        case JovDeviceGeneration::HighEndDevice: return "HighEndDevice";
        case JovDeviceGeneration::None: break;
    }
    return "None";
}

}  // namespace Jov
