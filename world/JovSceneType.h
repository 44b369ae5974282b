#pragma once

namespace Jov {

// The top-level scenes the scene loader switches between; each one's key is the member name.
enum class JovSceneType : int { None = 0, Initialize = 1, MenuScene = 2, GameScene = 3, Master = 4 };

}  // namespace Jov
