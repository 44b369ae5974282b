#pragma once

namespace content {

// The customisation parts and drivers the spawner places, by the item ids of the seed's catalogue: a template
// per rim, accessory, bull bar and character, a texture per interior and the streamed texture of every vinyl.
void RegisterPartTemplates();

}  // namespace content
