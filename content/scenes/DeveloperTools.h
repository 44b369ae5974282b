#pragma once

namespace engine {
class GameObject;
}

namespace content {

// The backend developer tools under the persistent root, in developer builds: the backend test tool, the
// content authoring tool, the street events' level generator, the mesh-boxing tool and the realtime hub's test screen (its received text, message input and send
// button). They stay across scene loads with the backend client they try out.
void BuildDeveloperTools(engine::GameObject& persistentRoot);

}  // namespace content
