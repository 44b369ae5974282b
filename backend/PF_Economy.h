#pragma once

#include "backend/PF_Part.h"

namespace Jov {

// The catalogue and its stores. Until the catalogue reads are built the part reports ready as soon as it is
// started, with what a finished catalogue load announces: the economy event and the root game manager's flag.
class PF_Economy : public PF_Part {
public:
    void Init(PlayFabManager* pm);
};

}  // namespace Jov
