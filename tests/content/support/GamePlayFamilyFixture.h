#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/RecordingTransport.h"
#include "core/managers/GameManager.h"
#include "engine/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/PanelGroup.h"
#include "liveops/MediationManager.h"
#include "platform/backend/sdk/PlayFabSdk.h"
#include "support/EngineTest.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"

namespace gameplay_testing {

// The game scene's manager on its canvas (a canvas a finger reaches, as the game scene's) with the driving
// screen, a truck the root game manager drives (its start-up off), ad mediation, and a backend client whose
// calls are recorded and answered empty.
class GamePlayFamilyFixture : public testing_support::EngineTest {
protected:
    GamePlayFamilyFixture() {
        transport = std::make_shared<backend_testing::RecordingTransport>();
        platform::backend::PlayFabSdk::Current().SetTransport(transport);
        game = NewObject("RootGameManager")->Add<Jov::GameManager>();
        game->setEnabled(false);
        engine::GameObject* truckObject = NewObject("Truck");
        truckObject->Add<engine::Rigidbody>()->useGravity = false;
        truck = truckObject->Add<Jov::VehicleController>();
        game->rccController = truck;
        mediation = NewObject("Mediation")->Add<Jov::MediationManager>();
        NewObject("PlayFabManager")->Add<Jov::PlayFabManager>()->setEnabled(false);
        canvas = NewObject("GamePlayCanvas");
        auto* rootCanvas = canvas->Add<engine::Canvas>();
        canvas->Add<engine::RectTransform>();
        ui = canvas->Add<Jov::UIManagerGamePlay>();
        ui->rootCanvas = rootCanvas;
        ui->gameplayParent = engine::GameObject::Create("GamePlayPanel", canvas);
    }

    // The cloud functions called so far: the function's name and its parameter as JSON.
    std::vector<std::string> FunctionCalls() const {
        std::vector<std::string> calls;
        for (const auto& call : transport->calls)
            if (call.call == "ExecuteFunction")
                calls.push_back(call.body["FunctionName"].get<std::string>() + " " + call.body["Parameter"].dump());
        return calls;
    }

    std::shared_ptr<backend_testing::RecordingTransport> transport;
    Jov::GameManager* game = nullptr;
    Jov::VehicleController* truck = nullptr;
    Jov::MediationManager* mediation = nullptr;
    engine::GameObject* canvas = nullptr;
    Jov::UIManagerGamePlay* ui = nullptr;
};

}  // namespace gameplay_testing
