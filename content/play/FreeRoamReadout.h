#pragma once

#include <string>
#include <vector>

#include "content/play/Readout.h"
#include "engine/Ref.h"

namespace Jov {
class UIManagerGamePlay;
}

namespace content::play {

// The gameplay UI's free-roam extras as the script runner prints them: "Phone shown" and "Phone hidden", each
// interstitial asked for ("Interstitial asked"), the property offer ("Property offer: <price>, buy on|off"), the
// stability switch as its caption reads ("Stability control: on|off") and the world's gravity at each change ("Gravity: x, y, z").
class FreeRoamReadout : public Readout {
public:
    std::vector<std::string> TakeLines() override;

private:
    engine::Ref<Jov::UIManagerGamePlay> _ui;
    bool _phoneShown = false;
    int _interstitials = -1;
    std::string _offer;
    bool _espOn = true;
    std::string _gravity;
};

}  // namespace content::play
