#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The mission-complete screen on its (hidden) screen object: the "job complete" banner, the background, the
// eight reward rows, the top strip with the level and the experience bar, the accept and bonus-video buttons
// and the confetti. Every moving part starts outside the screen and slides to its place (the scene's end
// value 0) as the reveal runs, so the buttons are in a finger's reach only once they have come in.
void BuildMissionCompletePanel(engine::GameObject* screen);

}  // namespace content
