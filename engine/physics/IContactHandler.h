#pragma once

namespace engine {

struct Contact;

// What a component implements to hear the solid touches of its object's colliders (or, on a rigid body's
// object, the body's colliders): the first step of a touch, every step it lasts, and the step it ends.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;

    virtual void OnContactEnter(const Contact& /*contact*/) {}
    virtual void OnContactStay(const Contact& /*contact*/) {}
    virtual void OnContactExit(const Contact& /*contact*/) {}

protected:
    IContactHandler() = default;
    IContactHandler(const IContactHandler&) = default;
    IContactHandler& operator=(const IContactHandler&) = default;
};

}  // namespace engine
