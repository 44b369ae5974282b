/*
 * Sends the friend-add cloud function and ends the waiting state when its answer arrives; no cache
 * is written.
 */
#include "backend/PF_AzureFriends.h"

#include "backend/PF_Azure.h"
#include "core/events/groups/PlayFab.h"
#include "models/functions/AddFriendResponse.h"

namespace Jov {

namespace PF::Azure_Friends {

// The two arguments name nothing the function reads.
void AddFriendData::Run(const std::string&, const std::string&) {
    namespace M = MAVO3::Server::Domain::Models;
    Events::PlayFab::WaitingProcessClose.Call(true);
    // The answer is ignored apart from its arrival, so the handler only closes the waiting state
    // opened above and captures nothing.
    Frame::ExecuteWritten<M::AddFriendResponse>({kFunctionName, "AddFriendResponse"}, "",
                                                [](const M::AddFriendResponse&) { Events::PlayFab::WaitingProcessClose.Call(false); });
}

}  // namespace PF::Azure_Friends

void PF_AzureFriends::AddFriend(const std::string& itemInstanceId, const std::string& itemId) {
    PF::Azure_Friends::AddFriendData::Run(itemInstanceId, itemId);
}

}  // namespace Jov
