#include "content/scenes/DeveloperTools.h"

#include "backend/PF_Serializer.h"
#include "backend/PF_Test.h"
#include "backend/PlayFabManager.h"
#include "backend/SignalR_Test.h"
#include "content/DeveloperAids.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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
