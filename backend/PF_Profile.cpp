#include "backend/PF_Profile.h"

#include <memory>

#include "backend/PlayFabManager.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGeneral.h"

namespace Jov {

PF_Profile::PF_Profile()
    : profileGeneral(std::make_shared<MAVO3::Server::Domain::Models::ProfileGeneral>()),
      profileDailyLogin(std::make_shared<MAVO3::Server::Domain::Models::ProfileDailyLogin>()) {}

void PF_Profile::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
}

void PF_Profile::ProfileStateChange(MAVO3::Server::Domain::Models::ProfileState state) {
    if (!profileGeneral) profileGeneral = std::make_shared<MAVO3::Server::Domain::Models::ProfileGeneral>();
    profileGeneral->ProfileState = state;
}

}  // namespace Jov
