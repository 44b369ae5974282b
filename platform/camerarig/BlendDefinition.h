#pragma once

namespace platform::camerarig {

enum class BlendStyle { Cut, EaseIn, EaseOut, EaseInOut, Linear };

// How one camera hands over to the next: the shape of the move and how long it takes.
struct BlendDefinition {
    BlendStyle style = BlendStyle::EaseInOut;
    float time = 2;  // seconds of game time

    // A cut shows the next camera at once.
    bool IsCut() const { return style == BlendStyle::Cut || time <= 0; }
    // The eased fraction of the way after `elapsed` seconds (1 for a cut and once the time is up).
    float Fraction(double elapsed) const;
};

}  // namespace platform::camerarig
