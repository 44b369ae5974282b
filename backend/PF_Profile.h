#pragma once

namespace Jov {

// The player's profile records as the backend client keeps them. For now it offers the free-drive start the
// root game manager calls; the records and their saving come with the backend client itself.
class PF_Profile {
public:
    // Starts the selected free drive in the game profile. The stand-in has no profile to write yet.
    void StartFreeDrive() {}
};

}  // namespace Jov
