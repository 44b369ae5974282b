/*
 * Keeps an animator's parameter values and plays its controller's layers. Setters and getters turn
 * a name or hash into an index with Find, then convert in Set or Read; transitions test the same
 * values through Holds. Advance is one update: TakeTransition and AdvanceLayer for each layer,
 * then RunIkPass. Event operations and pass handlers may destroy the animator, swap its controller
 * or change a state, so a Ref to the animator, swaps_ and each layer's entries tell the running
 * update when to stop. setController sizes values_, hashes_ and layers_, which the rest index by
 * the controller's order.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/IIkPassHandler.h"
#include "engine/timed/TimedCalls.h"

namespace engine {
namespace {

const std::vector<AnimatorParameterInfo>& NoParameters() {
    static const std::vector<AnimatorParameterInfo> none;
    return none;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

int Animator::HashName(std::string_view name) {
    // 32-bit FNV-1a: fixed by its definition, so hashes kept in fields or sent to peers agree across runs.
    std::uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Through unsigned char, because plain char is signed on some platforms: a byte above 127
        // would be sign-extended there and give the same name another hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::setController(AnimatorController* controller) {
    controller_ = Ref<AnimatorController>(controller);
    // Counted on every call, even for the same controller or null, so an update in progress sees
    // that its layers were rebuilt.
    ++swaps_;
    values_.clear();
    hashes_.clear();
    layers_.clear();
    if (!controller) return;
    for (const AnimatorParameterInfo& parameter : controller->parameters) {
        // values_ and hashes_ stay parallel to the controller's parameters, so one index from Find
        // serves all three.
        values_.push_back({parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
        hashes_.push_back(HashName(parameter.name));
    }
    layers_.resize(controller->layers.size());
    for (std::size_t layer = 0; layer < layers_.size(); ++layer)
        if (!controller->layers[layer].states.empty()) EnterState(static_cast<int>(layer), 0, 0, 0);
}

const std::vector<AnimatorParameterInfo>& Animator::parameters() const {
    return controller_ ? controller_->parameters : NoParameters();
}

int Animator::layerCount() const { return controller_ ? static_cast<int>(layers_.size()) : 0; }

// Gives the first parameter of that name. The -1 of a miss is accepted by Set, which then does
// nothing, and by Read, which gives zeros; `what` only names the public method in the warning.
int Animator::Find(std::string_view name, const char* what) const {
    if (controller_) {
        const auto& list = controller_->parameters;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i].name == name) return static_cast<int>(i);
    }
    Log::Warning(std::string("Animator.") + what + ": " + gameObject().name() + " has no parameter \"" +
                 std::string(name) + "\"");
    return -1;
}

int Animator::Find(int nameHash, const char* what) const {
    if (controller_)
        for (std::size_t i = 0; i < hashes_.size(); ++i)
            if (hashes_[i] == nameHash) return static_cast<int>(i);
    Log::Warning(std::string("Animator.") + what + ": " + gameObject().name() + " has no parameter with hash " +
                 std::to_string(nameHash));
    return -1;
}

// SetFloat with 2.7 on an Int parameter makes asFloat 2.7, asInt 2 and asBool true, and stores
// just the 2; SetTrigger on a Float parameter stores 1.0.
void Animator::Set(int index, Value value, AnimatorParameterType given) {
    if (index < 0) return;
    // Stored in the parameter's own kind, converted from the kind it was given as.
    float asFloat = value.f;
    int asInt = value.i;
    bool asBool = value.b;
    switch (given) {
        case AnimatorParameterType::Float:
            asInt = static_cast<int>(value.f);
            asBool = value.f != 0;
            break;
        case AnimatorParameterType::Int:
            asFloat = static_cast<float>(value.i);
            asBool = value.i != 0;
            break;
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger:
            asFloat = value.b ? 1.0f : 0.0f;
            asInt = value.b ? 1 : 0;
            break;
    }
    Value& stored = values_[static_cast<std::size_t>(index)];
    // Only the field of the parameter's own kind is kept up to date. Read derives the other two
    // from it, so nothing should read them from values_ directly.
    switch (controller_->parameters[static_cast<std::size_t>(index)].type) {
        case AnimatorParameterType::Float: stored.f = asFloat; break;
        case AnimatorParameterType::Int: stored.i = asInt; break;
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: stored.b = asBool; break;
    }
}

Animator::Value Animator::Read(int index) const {
    if (index < 0) return {};
    const Value& stored = values_[static_cast<std::size_t>(index)];
    switch (controller_->parameters[static_cast<std::size_t>(index)].type) {
        case AnimatorParameterType::Float: return {stored.f, static_cast<int>(stored.f), stored.f != 0};
        case AnimatorParameterType::Int: return {static_cast<float>(stored.i), stored.i, stored.i != 0};
        case AnimatorParameterType::Bool:
        case AnimatorParameterType::Trigger: break;
    }
    return {stored.b ? 1.0f : 0.0f, stored.b ? 1 : 0, stored.b};
}

void Animator::SetFloat(std::string_view name, float value) {
    Set(Find(name, "SetFloat"), {value, 0, false}, AnimatorParameterType::Float);
}
void Animator::SetFloat(int nameHash, float value) {
    Set(Find(nameHash, "SetFloat"), {value, 0, false}, AnimatorParameterType::Float);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(Find(name, "SetInteger"), {0, value, false}, AnimatorParameterType::Int);
}
void Animator::SetInteger(int nameHash, int value) {
    Set(Find(nameHash, "SetInteger"), {0, value, false}, AnimatorParameterType::Int);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(Find(name, "SetBool"), {0, 0, value}, AnimatorParameterType::Bool);
}
void Animator::SetBool(int nameHash, bool value) {
    Set(Find(nameHash, "SetBool"), {0, 0, value}, AnimatorParameterType::Bool);
}
void Animator::SetTrigger(std::string_view name) {
    Set(Find(name, "SetTrigger"), {0, 0, true}, AnimatorParameterType::Trigger);
}
void Animator::SetTrigger(int nameHash) {
    Set(Find(nameHash, "SetTrigger"), {0, 0, true}, AnimatorParameterType::Trigger);
}
void Animator::ResetTrigger(std::string_view name) {
    Set(Find(name, "ResetTrigger"), {0, 0, false}, AnimatorParameterType::Trigger);
}
void Animator::ResetTrigger(int nameHash) {
    Set(Find(nameHash, "ResetTrigger"), {0, 0, false}, AnimatorParameterType::Trigger);
}
float Animator::GetFloat(std::string_view name) const { return Read(Find(name, "GetFloat")).f; }
float Animator::GetFloat(int nameHash) const { return Read(Find(nameHash, "GetFloat")).f; }
int Animator::GetInteger(std::string_view name) const { return Read(Find(name, "GetInteger")).i; }
int Animator::GetInteger(int nameHash) const { return Read(Find(nameHash, "GetInteger")).i; }
bool Animator::GetBool(std::string_view name) const { return Read(Find(name, "GetBool")).b; }
bool Animator::GetBool(int nameHash) const { return Read(Find(nameHash, "GetBool")).b; }

// Expects indices already checked against the controller. Setting entered lets an event exactly at
// normalizedTime fire on the next update that moves time; raising entries, even when the same
// state is entered again, tells an AdvanceLayer in progress that its remaining events are out of
// date.
void Animator::EnterState(int layer, int state, double normalizedTime, float fadeDuration) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    playback.state = state;
    playback.normalizedTime = normalizedTime;
    playback.entered = true;
    playback.fadeDuration = fadeDuration;
    ++playback.entries;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    CrossFade(state, 0, layer, normalizedTime);
}

void Animator::CrossFade(std::string_view state, float duration, int layer, float normalizedTimeOffset) {
    if (controller_) {
        const auto& layers = controller_->layers;
        // A negative layer searches from 0 upwards and stops at the first layer with the state. A
        // layer past the end leaves the loop empty and ends in the warning.
        const int first = layer < 0 ? 0 : layer;
        const int last = layer < 0 ? static_cast<int>(layers.size()) - 1 : layer;
        for (int l = first; l <= last && l < static_cast<int>(layers.size()); ++l) {
            const int index = layers[static_cast<std::size_t>(l)].FindState(state);
            if (index < 0) continue;
            EnterState(l, index, normalizedTimeOffset, duration);
            return;
        }
    }
    Log::Warning("Animator: " + gameObject().name() + " has no state \"" + std::string(state) + "\" on layer " +
                 std::to_string(layer));
}

AnimatorStateInfo Animator::CurrentState(int layer) const {
    if (!controller_ || layer < 0 || layer >= static_cast<int>(layers_.size())) return {};
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    if (playback.state < 0) return {};
    const AnimatorState& state =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state)];
    return {state.name, state.length, static_cast<float>(playback.normalizedTime), state.loop};
}

void Animator::SetLookAtWeight(float weight) { lookAtWeight_ = Clamp01(weight); }
void Animator::SetIkPositionWeight(IkGoal goal, float weight) { Goal(goal).positionWeight = Clamp01(weight); }
void Animator::SetIkRotationWeight(IkGoal goal, float weight) { Goal(goal).rotationWeight = Clamp01(weight); }

void Animator::OnEnabled() { AnimatorSystem::Current().Add(*this); }

// Looks the parameter up itself, since Find would log a warning on every update for an unknown
// name. Such a condition is false in every mode, IfNot included.
bool Animator::Holds(const AnimatorCondition& condition) const {
    int index = -1;
    const auto& list = controller_->parameters;
    for (std::size_t i = 0; i < list.size() && index < 0; ++i)
        if (list[i].name == condition.parameter) index = static_cast<int>(i);
    if (index < 0) return false;
    const Value value = Read(index);
    switch (condition.mode) {
        case AnimatorConditionMode::If: return value.b;
        case AnimatorConditionMode::IfNot: return !value.b;
        case AnimatorConditionMode::Greater: return value.f > condition.threshold;
        case AnimatorConditionMode::Less: return value.f < condition.threshold;
        // Both sides are cut to whole numbers: a Float parameter at 2.7 equals a threshold of 2.5,
        // since both become 2.
        case AnimatorConditionMode::Equals: return value.i == static_cast<int>(condition.threshold);
        case AnimatorConditionMode::NotEqual: return value.i != static_cast<int>(condition.threshold);
    }
    return false;
}

// Takes at most one transition per update. An empty condition list counts as holding, so such a
// transition is taken as soon as its source state is current and no earlier one applies.
void Animator::TakeTransition(int layer) {
    const AnimatorLayer& definition = controller_->layers[static_cast<std::size_t>(layer)];
    const LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    const std::string& current =
        playback.state < 0 ? std::string() : definition.states[static_cast<std::size_t>(playback.state)].name;
    for (const AnimatorTransition& transition : definition.transitions) {
        if (!transition.from.empty() && transition.from != current) continue;
        if (!std::all_of(transition.conditions.begin(), transition.conditions.end(),
                         [&](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Looked up before any trigger is cleared, so a transition to an unknown state uses none
        // up and the later ones still get their turn.
        const int target = definition.FindState(transition.to);
        if (target < 0) {
            Log::Warning("Animator: " + gameObject().name() + " has a transition to the unknown state \"" +
                         transition.to + "\"");
            continue;
        }
        const auto& list = controller_->parameters;
        // Parameter values are shared by all layers: a trigger used here is already clear when
        // later layers test their transitions in the same update.
        for (const AnimatorCondition& condition : transition.conditions)
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].name == condition.parameter && list[i].type == AnimatorParameterType::Trigger)
                    values_[i].b = false;
        EnterState(layer, target, 0, transition.duration);
        return;
    }
}

// Moves the layer's time first, then fires the events passed. The result tells Advance whether the
// layers it walks still stand: false means the animator is gone or its controller changed.
bool Animator::AdvanceLayer(int layer, double seconds) {
    LayerPlayback& playback = layers_[static_cast<std::size_t>(layer)];
    if (playback.state < 0) return true;
    const AnimatorState& state =
        controller_->layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(playback.state)];
    if (!(state.length > 0)) return true;
    const double from = playback.normalizedTime;
    // A negative speed runs time backwards, but not below 0, and such an update fires no events
    // because of the test that follows.
    const double to = std::max(0.0, from + seconds / state.length);
    playback.normalizedTime = to;
    if (!(to > from)) return true;  // held (speed 0): an event at the start point still fires once it moves
    const bool fromIncluded = std::exchange(playback.entered, false);

    // Every pass through the clip within (from, to] (from itself too on the state's first update), in time order.
    std::vector<std::pair<double, const AnimationEvent*>> passed;
    // A looping clip of 2 s at 0.9, moved by 0.5 s, reaches 1.15, so cycles 0 and 1 are tried: an
    // event at 0.95 is met at 0.95 and one at 0.1 at 1.1. Without looping only cycle 0 counts,
    // though the time itself runs on past 1.
    const double lastCycle = state.loop ? std::floor(to) : 0;
    for (double cycle = state.loop ? std::floor(from) : 0; cycle <= lastCycle; ++cycle)
        for (const AnimationEvent& event : state.events) {
            const double at = cycle + event.normalizedTime;
            if ((at > from || (fromIncluded && at == from)) && at <= to) passed.emplace_back(at, &event);
        }
    // Events need not be listed in time order; the stable sort keeps the listed order for those at
    // the same time.
    std::stable_sort(passed.begin(), passed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    const Ref<Animator> self(this);
    // Needed beside entries: a new controller's layers count their entries from zero again, so
    // that number alone could match by chance.
    const std::uint64_t swaps = swaps_;
    const std::uint64_t entries = playback.entries;
    for (const auto& [at, event] : passed) {
        // Recorded before the call, as the animator may not exist after it.
        fired_.push_back({state.name, event->functionName, Time::frameCount()});
        TimedCalls::SendByName(&gameObject(), event->functionName);
        // The operation may have destroyed the animator or changed its controller: stop before touching either.
        if (!self || !controller_ || swaps_ != swaps) return false;
        // The operation put this layer in a state anew, so the events left over are dropped, while
        // true lets the other layers update. If events at 0.4 and 0.6 are passed together and the
        // first calls Play for this layer, the second does not fire.
        if (layers_[static_cast<std::size_t>(layer)].entries != entries) return true;
    }
    return true;
}

void Animator::RunIkPass() {
    // Collected before any call, because a handler may add or remove components and so upset a
    // walk over the live list. The Ref beside each pointer shows whether its component still
    // exists when its turn comes.
    std::vector<std::pair<Ref<Component>, IIkPassHandler*>> handlers;
    for (const auto& component : gameObject().components())
        if (auto* handler = dynamic_cast<IIkPassHandler*>(component.get()); handler && !component->IsDestroyed())
            handlers.emplace_back(component.get(), handler);
    const Ref<Animator> self(this);
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        if (!controller_->layers[layer].ikPass) continue;
        for (const auto& [component, handler] : handlers) {
            if (component && component->enabled()) handler->OnIkPass(static_cast<int>(layer));
            if (!self || !controller_) return;
        }
    }
}

// Transitions go first, so a state entered in this update already gets the whole step: at speed 2,
// a step of 0.1 s takes a 1 s clip from 0 to 0.2.
void Animator::Advance(double seconds) {
    if (!controller_) return;
    const Ref<Animator> self(this);
    const std::uint64_t swaps = swaps_;
    const double scaled = seconds * speed_;
    for (std::size_t layer = 0; layer < layers_.size(); ++layer) {
        TakeTransition(static_cast<int>(layer));
        if (!AdvanceLayer(static_cast<int>(layer), scaled)) return;
    }
    if (self && swaps_ == swaps) RunIkPass();
}

Component* Animator::AddCopyTo(GameObject& target) const { return target.Add<Animator>(); }

// `copy` must be an Animator, which is what AddCopyTo adds. Going through setController gives it
// its own default values and fresh layers on the same controller; current states, changed
// parameters and goals are not carried over.
void Animator::CopyFieldsTo(Component& copy, const CopyMap& map) const {
    Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<Animator&>(copy);
    to.setController(controller_.get());
    to.speed_ = speed_;
    to.applyRootMotion = applyRootMotion;
}

}  // namespace engine
