#pragma once

namespace content {

// Puts the cameras' picture presets into the built-in resource folder: the main and menu cameras' colour grading
// ("MainCameraBeautify", "UICameraBeautify") and the main camera's ambient occlusion outside and inside the cab
// ("MainCameraHBAO", "MainCameraHBAOInterior").
void RegisterPostProcessingPresets();

}  // namespace content
