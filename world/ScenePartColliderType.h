#pragma once

namespace Jov {

// What a grid-part trigger volume asks for: Enter may load its part, Inside only drops the other parts.
enum class ScenePartColliderType : int { Enter = 0, Inside = 1 };

}  // namespace Jov
