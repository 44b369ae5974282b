#pragma once

namespace engine {

class Collider;

// What a component implements to hear the trigger volumes its object's colliders (or, on a rigid body's object,
// the body's colliders) enter, stay in each physics step and leave. Every call does nothing unless overridden.
class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ITriggerHandler() = default;
    ITriggerHandler(const ITriggerHandler&) = default;
    ITriggerHandler& operator=(const ITriggerHandler&) = default;
};

}  // namespace engine
