/*
 * Records trigger and contact callbacks as lines of text, so that a physics test can compare a
 * whole sequence of events at once. Recorder components append to one shared list, which keeps the
 * order of calls across different objects. The fixture clears that list and the layer collisions
 * for each test, builds colliders and bodies, and steps the runtime in physics-sized frames.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/IContactHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/Layers.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "support/EngineTest.h"

namespace physics_test {

// What the recorders heard, as "<listener object>: <call> <other object>@<physics step>".
inline std::vector<std::string> heard;

// Hears every trigger and contact call of its object; `react` runs inside each call.
class Recorder : public engine::Component, public engine::ITriggerHandler, public engine::IContactHandler {
public:
    std::function<void(const std::string& call, engine::Collider& other)> react;
    std::vector<engine::Contact> contacts;

    ENGINE_COPYABLE(engine::Component, react);

    void OnTriggerEnter(engine::Collider& other) override { Note("trigger enter", other); }
    void OnTriggerStay(engine::Collider& other) override { Note("trigger stay", other); }
    void OnTriggerExit(engine::Collider& other) override { Note("trigger exit", other); }
    void OnContactEnter(const engine::Contact& contact) override { NoteContact("contact enter", contact); }
    void OnContactStay(const engine::Contact& contact) override { NoteContact("contact stay", contact); }
    void OnContactExit(const engine::Contact& contact) override { NoteContact("contact exit", contact); }

private:
    void Note(const std::string& call, engine::Collider& other) {
        heard.push_back(gameObject().name() + ": " + call + " " + other.gameObject().name() + "@" +
                        std::to_string(engine::Physics::Test::StepCount()));
        // The line is recorded before the reaction runs, so any calls the reaction sets off are
        // listed after the one that caused them.
        if (react) react(call, other);
    }
    void NoteContact(const std::string& call, const engine::Contact& contact) {
        // The contact is stored first, so a reaction can already find it at the back of this list.
        contacts.push_back(contact);
        Note(call, *contact.collider);
    }
};

// Frames of exactly one physics step each, and a few ways to build a scene.
class PhysicsFixture : public testing_support::EngineTest {
protected:
    // Seconds per frame handed to the runtime in place of kFrame; Steps(5) advances 0.1 s.
    static constexpr double kStep = 0.02;

    PhysicsFixture() {
        // The list is a global that outlives the fixture, so lines from an earlier test in the
        // same process would otherwise still be in it.
        heard.clear();
        engine::Layers::SetName(0, "Default");
        engine::Layers::SetName(2, "Ignore Raycast");
        engine::Layers::SetName(4, "Water");
        engine::Layers::Test::ResetCollisions();
    }
    // Layer collisions are static state too; resetting them here as well keeps a test's changes
    // from reaching tests that don't use this fixture.
    ~PhysicsFixture() override { engine::Layers::Test::ResetCollisions(); }

    void Steps(int count) { runtime().StepFrames(count, kStep); }

    engine::BoxCollider* Box(const std::string& name, engine::Vector3 position, engine::Vector3 size,
                             engine::GameObject* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(name, parent);
        object->transform().setPosition(position);
        auto* box = object->Add<engine::BoxCollider>();
        box->size = size;
        return box;
    }
    // Unlike Box, this goes through NewObject and takes no parent, so a ball is a root object of
    // the active scene.
    engine::SphereCollider* Ball(const std::string& name, engine::Vector3 position, float radius) {
        engine::GameObject* object = NewObject(name);
        object->transform().setPosition(position);
        auto* ball = object->Add<engine::SphereCollider>();
        ball->radius = radius;
        return ball;
    }
    // Adds the body to the collider's own object, so build the shape with Box or Ball first.
    static engine::Rigidbody* Body(engine::Collider* collider) {
        return collider->gameObject().Add<engine::Rigidbody>();
    }
    // Returns a copy, so a list taken before further steps keeps its contents.
    static std::vector<std::string> Heard() { return heard; }
};

}  // namespace physics_test
