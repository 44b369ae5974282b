#include "models/functions/DeleteAccountDataRequest.h"

#include <utility>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

DeleteAccountDataRequest::DeleteAccountDataRequest(Text clientSessionTicket)
    : ClientSessionTicket(std::move(clientSessionTicket)) {}

MODELS_JSON_CODEC(DeleteAccountDataRequest);

}  // namespace MAVO3::Server::Domain::Models
