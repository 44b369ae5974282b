#include "content/scenes/DeveloperTools.h"

#include "backend/PF_Serializer.h"
#include "backend/PF_Test.h"
#include "backend/PlayFabManager.h"
#include "backend/SignalR_Test.h"
#include "content/DeveloperAids.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/LevelGenerator.h"
#include "gameplay/MakeCubeGenerator.h"
#include "ui/gameplay/LevelTitleDataCreate.h"

namespace content {

using engine::GameObject;

void BuildDeveloperTools(GameObject& persistentRoot) {
    GameObject* tools = GameObject::Create("DeveloperTools", &persistentRoot);
    auto* test = tools->Add<Jov::PF_Test>();
    test->playFabManager = Jov::PlayFabManager::Instance;
    tools->Add<Jov::PF::PF_Serializer>();
    // Writes the street events' reward table and a new player's progress list into the data folder.
    tools->Add<Jov::LevelTitleDataCreate>();
    // Writes the skeleton of the street events' progress table into the data folder.
    tools->Add<Jov::LevelGenerator>();
    // Boxes a mesh in: here a block of its own, with the plane the tool lays at the origin.
    GameObject* block = engine::Primitives::Create(engine::PrimitiveType::Cube, tools);
    block->transform().setPosition({0, -50, 0});
    block->Add<Jov::MakeCubeGenerator>();

    GameObject* screen = GameObject::Create("SignalRTestCanvas", tools);
    auto* canvas = screen->Add<engine::Canvas>();
    canvas->setSortOrder(kDeveloperToolsCanvasSortOrder);
    screen->Add<engine::RectTransform>();
    auto* hubTest = screen->Add<Jov::SignalR_Test>();
    hubTest->ReceivedText = GameObject::Create("ReceivedText", screen)->Add<engine::Text>();
    hubTest->MessageInput = GameObject::Create("MessageInput", screen)->Add<engine::InputField>();
    hubTest->SendButton = GameObject::Create("SendButton", screen)->Add<engine::Button>();
}

}  // namespace content
