#pragma once

namespace engine {
class Button;
class Scene;
}  // namespace engine

namespace content {

// The tutorial canvas of the start-up scene, kept across scene loads: the five part managers and the steps of
// the profile-creation stretch, each step hidden until its part manager shows it.
void BuildTutorialCanvas(engine::Scene& scene);

// The pulses of the profile-creation hub's three choice buttons, each with its shine.
void AddTutorialPulses(engine::Button& selectCharacter, engine::Button& selectTruck, engine::Button& selectCompanyLogo);

// The guide character's animation controller, by path.
void RegisterTutorialAssets();

}  // namespace content
