#pragma once

#include "backend/PF_Part.h"
#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct ProfileGeneral;
struct ProfileDailyLogin;
enum class ProfileState : int;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov {

// The player's profile records. Until the profile reads are built the part holds default records and reports
// ready as soon as it is started.
class PF_Profile : public PF_Part {
public:
    PF_Profile();

    void Init(PlayFabManager* pm);

    // Sets the general profile's state. The stored copy is written by the profile reads and saves, which are
    // not built yet, so only the cached record changes.
    void ProfileStateChange(MAVO3::Server::Domain::Models::ProfileState state);
    // Starts the selected free drive in the game profile. There is no game profile to write yet.
    void StartFreeDrive() {}

    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileGeneral> profileGeneral;
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ProfileDailyLogin> profileDailyLogin;
};

}  // namespace Jov
