/*
 * Walks the player's character by working the on-screen move stick as a finger would. It picks the
 * nearest active trigger with the tag, presses the stick, then re-aims it before every frame until
 * the walker arrives, the target or walker goes, or the walk is given up. The stick is released on
 * the way out, whatever ended the walk.
 */
#include "content/play/OnFootCommands.h"

#include <cstdio>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/CharacterManager.h"
#include "ui/gameplay/JoystickScript.h"

namespace content::play {

namespace {

// Close enough to a trigger's centre to stand in it.
constexpr float kArrived = 0.5f;
// A walker that gains less than this in a second's frames is blocked.
constexpr float kProgressPerSecond = 0.2f;
constexpr int kFramesPerSecond = 60;
// The stick pushed this far from its centre, of its half-width.
constexpr float kPush = 0.9f;

// Height is left out, so a trigger whose centre lies above or below the walker can still be
// reached.
float Flat(engine::Vector3 from, engine::Vector3 to) {
    return engine::Vector2{to.x - from.x, to.z - from.z}.Magnitude();
}

std::string Metres(float distance) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", distance);
    return text;
}

}  // namespace

std::string OnFootCommands::WalkTo(const std::string& tag, int frameLimit, const std::function<bool()>& frame) {
    Jov::CharacterManager* manager = Jov::CharacterManager::Instance.get();
    // A running sequence also refuses the walk, even if the character is already on foot.
    if (!manager || !manager->Walking() || manager->InSequence()) return "nobody is on foot to walk to " + tag;
    const engine::Ref<Jov::CharacterItem> walker = manager->currentCharacter;
    engine::GameObject* stickObject = engine::World::FindNamed("MoveJoystick");
    const engine::Ref<Jov::JoystickScript> stick(stickObject ? stickObject->Get<Jov::JoystickScript>() : nullptr);
    if (!stick || !stick->gameObject().activeInHierarchy() || !stick->background)
        return "the move stick is not on the screen";

    engine::Ref<engine::GameObject> target;
    float nearest = std::numeric_limits<float>::max();
    for (engine::GameObject* candidate : engine::World::FindAllTagged(tag)) {
        // An object that carries the tag but has no collider could not act as a trigger, so it is
        // passed over.
        if (!candidate->activeInHierarchy() || !candidate->Get<engine::Collider>()) continue;
        const float distance = Flat(walker->transform().position(), candidate->transform().position());
        if (distance < nearest) {
            nearest = distance;
            target = candidate;
        }
    }
    if (!target) return "no " + tag + " trigger is in the loaded world";
    const std::string name = target->name();

    const auto push = [&stick](engine::Vector2 direction) {
        const engine::Rect base = stick->background->ScreenRect();
        engine::PointerData finger;
        // With a base 200 wide and a direction of length 1, the finger lies 0.9 * 100 = 90 from
        // the centre.
        finger.position = base.center() + direction * (kPush * base.width * 0.5f);
        stick->OnDrag(finger);
    };
    engine::PointerData down;
    down.position = stick->background->ScreenRect().center();
    stick->OnPointerDown(down);

    // The starting distance is the first mark for the blocked check.
    float lastCheck = nearest;
    std::string refused;
    for (int step = 0;; ++step) {
        // A pickup taken goes; a door walked into takes the walker into the truck.
        if (!target || !walker || !manager->Walking()) break;
        const engine::Vector3 at = walker->transform().position();
        const float distance = Flat(at, target->transform().position());
        if (distance < kArrived) break;
        // Comes after the arrival test, so a walker who gets there on the last permitted step
        // still succeeds.
        if (step >= frameLimit) {
            refused = "could not reach " + name + " in time, " + Metres(distance) + " m away";
            break;
        }
        // Once every 60 steps the distance must have shrunk by at least 0.2. Going from 10.0 to
        // 9.9 counts as blocked; 9.7 passes and becomes the next mark.
        if (step > 0 && step % kFramesPerSecond == 0) {
            if (lastCheck - distance < kProgressPerSecond) {
                refused = "could not reach " + name + ", blocked " + Metres(distance) + " m away";
                break;
            }
            lastCheck = distance;
        }
        // The inverse rotation turns the world offset into the walker's own axes, so a target
        // straight ahead gives the same push whichever way the walker faces. It is worked out anew
        // each step because the walker turns and moves.
        const engine::Vector3 way = walker->transform().rotation().Inverse() * (target->transform().position() - at);
        push(engine::Vector2{way.x, way.z}.Normalized());
        if (!frame()) {
            refused = "the game quit while walking to " + name;
            break;
        }
    }
    // The stick may have gone during the walk, for instance with its scene. If it is still there,
    // it must be let go, or it would stay pushed after the command returns.
    if (stick) {
        engine::PointerData up;
        up.position = stick->background->ScreenRect().center();
        stick->OnPointerUp(up);
    }
    // After a successful walk one more frame runs with the stick released. Its answer is not used,
    // as the walk is already done.
    if (refused.empty()) frame();
    return refused;
}

}  // namespace content::play
