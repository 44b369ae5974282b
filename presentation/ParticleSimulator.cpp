#include "presentation/ParticleSimulator.h"

namespace Jov {

// The walk over the systems does nothing with them; only where it stops is seen.
void ParticleSimulator::OnFrame() { i = static_cast<int>(ps.size()); }

}  // namespace Jov
