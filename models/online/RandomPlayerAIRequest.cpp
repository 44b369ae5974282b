/*
 * Supplies the request's value constructor and its JSON codec.
 */
#include "models/online/RandomPlayerAIRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"
#include "models/online/RandomPlayer.h"

namespace MAVO3::Server::Domain::Models {

// The randomPlayerList parameter hides the member of that name, so the move in the initialiser
// takes from the argument, not from the member itself.
RandomPlayerAIRequest::RandomPlayerAIRequest(int firstIndex, int actorNumber,
                                             List<Shared<RandomPlayer>> randomPlayerList)
    : FirstIndex(firstIndex),
      ActorNumber(actorNumber),
      randomPlayerList(std::move(randomPlayerList)) {}

MODELS_JSON_CODEC(RandomPlayerAIRequest);

}  // namespace MAVO3::Server::Domain::Models
