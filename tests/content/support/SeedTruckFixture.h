#pragma once

#include <string>
#include <vector>

#include "content/templates/TruckTemplates.h"
#include "core/events/Event.h"
#include "core/events/EventHooks.h"
#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Camera.h"
#include "engine/resources/BuiltIn.h"
#include "presentation/CameraManager.h"
#include "support/EngineTest.h"
#include "truck/TruckProperties.h"
#include "ui/gameplay/DashboardFullPanel.h"
#include "world/JovSceneManager.h"

namespace content_test {

// Each value one bus event carried, in order, while the recorder lives.
template <class Arg>
class Heard : public engine::Component {
public:
    void Listen(Jov::Event<Arg>& event) {
        _hooks.AddLinked(this, event, [this](Arg value) { heard.push_back(value); });
    }
    void OnDisabled() override { _hooks.RemoveAll(); }

    std::vector<Arg> heard;

private:
    Jov::EventHooks _hooks;
};

// The first seed truck as the game places it, held still, in the game scene with a camera manager (whose driving
// mode a test sets) and the dashboard its lights report to.
class SeedTruckFixture : public testing_support::EngineTest {
protected:
    SeedTruckFixture() {
        content::RegisterTruckTemplates(content::SeedTruckIds());
        engine::GameObject* managers = NewObject("Managers");
        managers->Add<Jov::JovSceneManager>()->currentSceneType = Jov::JovSceneType::GameScene;
        cameras = managers->Add<Jov::CameraManager>();
        engine::GameObject* eye = NewObject("MainCamera");
        cameras->mainCamera = eye->Add<engine::Camera>();
        dashboard = NewObject("Dashboard")->Add<Jov::DashboardFullPanel>();
        Step();
    }

    engine::GameObject* PlaceTruck(engine::Vector3 at = {}) {
        const std::string id = content::SeedTruckIds().front();
        engine::GameObject* truck =
            engine::BuiltIn::Instantiate(engine::BuiltIn::Load("_CAR/" + id), at, engine::Quaternion::identity());
        if (auto* body = truck->Get<engine::Rigidbody>()) body->kinematic = true;
        Step(2);
        return truck;
    }

    // The driving mode becomes `type`, announced as the camera manager announces it.
    void SetCamera(Jov::JovCameraTypeGame type) {
        cameras->currentCameraPool->jovCameraTypeGame = type;
        Jov::Events::UIGamePlay::ChangedCamera.Call();
    }

    static Jov::TruckProperties& Cab(engine::GameObject* truck) { return *truck->Get<Jov::TruckProperties>(); }

    Jov::CameraManager* cameras = nullptr;
    Jov::DashboardFullPanel* dashboard = nullptr;
};

}  // namespace content_test
