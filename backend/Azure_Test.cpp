/*
 * Passes the two static count records to the running client's Azure part, current before new.
 */
#include "backend/Azure_Test.h"

#include "backend/PlayFabManager.h"

namespace Jov::PF {

void Azure_Test::ViolationCheckTest() {
    if (!PlayFabManager::Instance) return;
    PlayFabManager::Instance->pfAzure.ViolationCheck(currentViolationCountData, newViolationCountData);
}

}  // namespace Jov::PF
