/*
 * Checks tweens that are described by a table of named arguments instead of by chained calls.
 * MoveTo and RotateTo read the keys for the target, the space, the duration, the delay, the easing
 * and the looping, and return a Tween handle. The first test steps each table through two seconds
 * and compares the pose after each one. The others check that a bad entry costs only itself and a
 * warning, and that a tween ends with its object.
 */
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/HashTween.h"
#include "support/EngineTest.h"

namespace {

using engine::HashTween;
using engine::Vector3;

class HashTweenTest : public testing_support::EngineTest {};

// Each table of arguments against where the object stands at the end of one second, and how often a second run
// of the same second brings it back there (a ping-pong).
TEST_F(HashTweenTest, TheKeysSayWhatMovesOrTurnsHowFarAndHowLong) {
    struct Case {
        const char* name;
        bool rotate;
        HashTween::Args args;
        Vector3 after;       // local position or local Euler angles after 1 s
        Vector3 afterTwo;    // after 2 s
    };
    const Case cases[] = {
        {"a world move", false, {{"position", Vector3{10, 0, 0}}, {"time", 1}, {"easetype", "linear"}}, {10, 0, 0}, {10, 0, 0}},
        {"one axis, the others stay", false, {{"z", 4}, {"time", 1}}, {1, 2, 4}, {1, 2, 4}},
        {"a local move, half way", false,
         {{"position", Vector3{1, 2, 13}}, {"islocal", true}, {"time", 2}, {"easetype", "linear"}}, {1, 2, 8}, {1, 2, 13}},
        {"after a delay", false, {{"x", 5}, {"delay", 1}, {"time", 1}, {"easetype", "linear"}}, {1, 2, 3}, {5, 2, 3}},
        {"back and forth", false, {{"y", 6}, {"time", 1}, {"easetype", "easeInOutCubic"}, {"looptype", "pingPong"}},
         {1, 6, 3}, {1, 2, 3}},
        {"a turn about z", true, {{"z", 60}, {"islocal", true}, {"time", 1}}, {0, 0, 60}, {0, 0, 60}},
        {"a turn swinging back", true, {{"rotation", Vector3{0, 90, 0}}, {"time", 1}, {"looptype", "pingPong"}},
         {0, 90, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* object = NewObject(c.name);
        // The start differs on each axis, so an axis the table leaves out shows if it is moved.
        // The half-way row goes from z = 3 to 13 in 2 s and so stands at 8 after one.
        object->transform().setLocalPosition({1, 2, 3});
        c.rotate ? HashTween::RotateTo(object, c.args) : HashTween::MoveTo(object, c.args);
        // How far from `expected`: in units for a move, in degrees for a turn (so 359.9 reads as near 0).
        const auto off = [&](Vector3 expected) {
            const engine::Transform& pose = object->transform();
            return c.rotate ? engine::Quaternion::Angle(pose.localRotation(), engine::Quaternion::Euler(expected))
                            : Vector3::Distance(pose.localPosition(), expected);
        };
        StepSeconds(1);
        EXPECT_LT(off(c.after), 0.1f);
        StepSeconds(1);
        EXPECT_LT(off(c.afterTwo), 0.1f);
        // Destroying the object ends its tween too, so a looping row does not run on beside the
        // next one.
        engine::World::DestroyNow(object);
    }
    // Every key and value in the table above is a known one, so a single warning here means that
    // one of them was not understood.
    EXPECT_EQ(log().Count("HashTween", engine::LogType::Warning), 0);
}

TEST_F(HashTweenTest, UnknownKeysValuesOfTheWrongKindAndUnknownNamesAreLoggedAndIgnored) {
    engine::GameObject* object = NewObject("Platform");
    HashTween::MoveTo(object, {{"x", 4},
                               {"speed", 3},
                               {"time", "fast"},
                               {"easetype", "easeOutBounce"},
                               {"looptype", "forever"},
                               {"islocal", 1}});
    // The duration "fast" is refused, so the move runs for its default time, which must be over
    // within 1.05 s. The object starts at the origin, and the valid "x" alone brings it to (4, 0,
    // 0).
    StepSeconds(1.05);
    EXPECT_LT(Vector3::Distance(object->transform().position(), {4, 0, 0}), 0.01f) << "the rest of the table holds";
    for (const char* key : {"\"speed\"", "\"time\"", "\"easetype\"", "\"looptype\"", "\"islocal\""})
        EXPECT_EQ(log().Count(key, engine::LogType::Warning), 1) << key;
}

TEST_F(HashTweenTest, ATweenDiesWithItsObject) {
    engine::GameObject* object = NewObject("Hammer");
    const engine::Tween tween = HashTween::RotateTo(object, {{"z", 45}, {"time", 3}, {"looptype", "pingPong"}});
    StepSeconds(0.5);
    EXPECT_TRUE(tween.IsActive());
    engine::World::Destroy(object);
    Step();
    EXPECT_FALSE(tween.IsActive());
    // A null object gives back a handle that is not active, so a caller can use the result without
    // testing the object first.
    EXPECT_FALSE(HashTween::MoveTo(nullptr, {{"x", 1}}).IsActive());
}

}  // namespace
