/*
 * Holds compile-time constants only. The showroom and the main menu follow one pattern: opening
 * has duration and delay 0, closing has 0.5 for both.
 */
#pragma once

namespace Jov {

// Camera fade and blend timings of the menu, the showroom and the garage, in seconds.
struct CameraConst {
    static constexpr float CAMERA_FADE_BLEND_START_MENU_DURATION = 0.6f;
    static constexpr float CAMERA_FADE_BLEND_MENU_DURATION = 2;
    static constexpr float CAMERA_FADE_MENU_DURATION = 0.1f;
    static constexpr float CAMERA_FADE_SHOWROOM_OPEN_DURATION = 0;
    static constexpr float CAMERA_FADE_SHOWROOM_OPEN_DELAY = 0;
    // Passed to CameraActivator::WaitCameraForFade as duration and delay, this pair would call
    // back after 0.5 + 0.5 = 1 s.
    static constexpr float CAMERA_FADE_SHOWROOM_CLOSE_DURATION = 0.5f;
    static constexpr float CAMERA_FADE_SHOWROOM_CLOSE_DELAY = 0.5f;
    static constexpr float CAMERA_FADE_MAIN_MENU_OPEN_DURATION = 0;
    static constexpr float CAMERA_FADE_MAIN_MENU_OPEN_DELAY = 0;
    static constexpr float CAMERA_FADE_MAIN_MENU_CLOSE_DURATION = 0.5f;
    static constexpr float CAMERA_FADE_MAIN_MENU_CLOSE_DELAY = 0.5f;
    static constexpr float CAMERA_FADE_COMPANY_DURATION = 0.1f;
    static constexpr float CAMERA_FADE_DELAY = 0;
    static constexpr float CAMERA_FADE_DURATION = 0.5f;
};

}  // namespace Jov
