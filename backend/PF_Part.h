#pragma once

namespace Jov {

class PlayFabManager;

// What every part of the backend client shares: the owner it was started by and a ready flag the start-up
// waits on. A part lives as long as its owner and is never reset.
class PF_Part {
public:
    bool IsInitialized() const { return _isInitialized; }
    PlayFabManager* playFabManager = nullptr;

protected:
    bool _isInitialized = false;
};

}  // namespace Jov
