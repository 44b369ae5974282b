#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/animation/IkGoal.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// Plays a controller's state machines. Nothing is drawn: each frame's engine-systems stage moves every enabled
// animator on an active object with a controller by game time x speed, layer by layer: first the layer's first
// transition whose conditions hold is taken (using up its triggers), then its state's time advances and every
// animation event passed calls the named operation of that name on the animator's object (TimedCalls); then
// the inverse-kinematics pass runs for the layers that have it.
//
// Parameters are read and set by name or by name hash. Each kind reads as any other (a float 1.5 reads as the
// integer 1 and the bool true; a bool reads as 0 or 1), and a value set through another kind is converted to
// the parameter's own. A name the controller lacks logs a warning and changes nothing (reads give 0 or false).
class Animator : public Component {
public:
    Animator() = default;

    // A stable 32-bit hash of a parameter or state name: the same in every run.
    static int HashName(std::string_view name);

    AnimatorController* controller() const { return controller_.get(); }
    // Starts over with this controller (or none): every parameter at its default, every layer in its first state.
    void setController(AnimatorController* controller);

    // Multiplies the time states advance by; 0 holds them (and their events) where they are.
    float speed() const { return speed_; }
    void setSpeed(float speed) { speed_ = speed; }
    bool applyRootMotion = true;

    void SetFloat(std::string_view name, float value);
    void SetFloat(int nameHash, float value);
    void SetInteger(std::string_view name, int value);
    void SetInteger(int nameHash, int value);
    void SetBool(std::string_view name, bool value);
    void SetBool(int nameHash, bool value);
    // Stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int nameHash);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int nameHash);
    float GetFloat(std::string_view name) const;
    float GetFloat(int nameHash) const;
    int GetInteger(std::string_view name) const;
    int GetInteger(int nameHash) const;
    bool GetBool(std::string_view name) const;
    bool GetBool(int nameHash) const;

    // The controller's parameters in order, with their defaults (empty without a controller).
    const std::vector<AnimatorParameterInfo>& parameters() const;
    int layerCount() const;

    // Puts the layer (or, for a negative layer, the first layer that has the state) in the state at once, at
    // that point of its clip.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    // The same, as a cross-fade of `duration` seconds; the layer reports the new state from the call on.
    void CrossFade(std::string_view state, float duration, int layer = -1, float normalizedTimeOffset = 0);
    AnimatorStateInfo CurrentState(int layer = 0) const;

    // Inverse-kinematics goals, set by the pass handlers (IIkPassHandler) and read back by tests. Weights are
    // clamped to 0..1. A goal rotation is normalised when set (a zero one becomes the identity), so a rotation
    // built by multiplying with unnormalised factors still means a rotation.
    void SetLookAtWeight(float weight);
    void SetLookAtPosition(Vector3 position) { lookAtPosition_ = position; }
    float lookAtWeight() const { return lookAtWeight_; }
    Vector3 lookAtPosition() const { return lookAtPosition_; }
    void SetIkPosition(IkGoal goal, Vector3 position) { Goal(goal).position = position; }
    void SetIkRotation(IkGoal goal, Quaternion rotation) { Goal(goal).rotation = rotation.Normalized(); }
    void SetIkPositionWeight(IkGoal goal, float weight);
    void SetIkRotationWeight(IkGoal goal, float weight);
    Vector3 IkPosition(IkGoal goal) const { return Goal(goal).position; }
    Quaternion IkRotation(IkGoal goal) const { return Goal(goal).rotation; }
    float IkPositionWeight(IkGoal goal) const { return Goal(goal).positionWeight; }
    float IkRotationWeight(IkGoal goal) const { return Goal(goal).rotationWeight; }

    void OnEnabled() override;

    // One update of `seconds` game time (before the speed applies): what the engine-systems stage runs.
    void Advance(double seconds);

    struct Test {
        struct FiredEvent {
            std::string state;
            std::string functionName;
            std::int64_t frame;
        };
        // Every animation event this animator passed, in order.
        static const std::vector<FiredEvent>& FiredEvents(const Animator& animator) { return animator.fired_; }
    };

    // The controller and settings are copied; the copy starts its controller afresh.
    ENGINE_COPYABLE_DECLARED;

private:
    struct Value {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct LayerPlayback {
        int state = -1;
        double normalizedTime = 0;
        bool entered = true;  // no update has moved the state yet, so an event at its start point still fires
        float fadeDuration = 0;
        std::uint64_t entries = 0;  // counts the states entered, so events notice a change they caused
    };
    struct IkGoalState {
        Vector3 position;
        Quaternion rotation;
        float positionWeight = 0;
        float rotationWeight = 0;
    };

    int Find(std::string_view name, const char* what) const;
    int Find(int nameHash, const char* what) const;
    void Set(int index, Value value, AnimatorParameterType given);
    Value Read(int index) const;
    void EnterState(int layer, int state, double normalizedTime, float fadeDuration);
    bool Holds(const AnimatorCondition& condition) const;
    void TakeTransition(int layer);
    // False once an event's operation destroyed the animator, swapped its controller or moved the layer on.
    bool AdvanceLayer(int layer, double seconds);
    void RunIkPass();
    IkGoalState& Goal(IkGoal goal) { return goals_[static_cast<int>(goal)]; }
    const IkGoalState& Goal(IkGoal goal) const { return goals_[static_cast<int>(goal)]; }

    Ref<AnimatorController> controller_;
    float speed_ = 1;
    std::vector<Value> values_;
    std::vector<int> hashes_;
    std::vector<LayerPlayback> layers_;
    std::uint64_t swaps_ = 0;  // counts controller changes, so events notice one they caused
    float lookAtWeight_ = 0;
    Vector3 lookAtPosition_;
    std::array<IkGoalState, 4> goals_{};
    std::vector<Test::FiredEvent> fired_;
    bool listed_ = false;  // in the animator system's list
    friend class AnimatorSystem;
};

}  // namespace engine
