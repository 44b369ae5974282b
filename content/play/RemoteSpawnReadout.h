#pragma once

#include <set>
#include <string>
#include <vector>

#include "content/play/Readout.h"

namespace content::play {

// The other players' trucks as the online spawner builds them: "Other truck built: <name>, <item id>, spawn
// point <i>" once per truck, and "Name tag: <text>" once its driver's name shows over it.
class RemoteSpawnReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    // The trucks told, by their records' addresses, and those whose tag was told.
    std::set<const void*> _built;
    std::set<const void*> _tagged;
};

}  // namespace content::play
