/*
 * Wraps one player record as a response; the record's own type does the reading and writing.
 */
#include "net/data/message/response/GetClientDataResponse.h"

#include <stdexcept>

namespace TorvenNet::Data::Message::Response {

GetClientDataResponse GetClientDataResponse::Deserialize(std::span<const std::uint8_t> payload) {
    return GetClientDataResponse(std::make_shared<DataTypes::ClientData>(DataTypes::ClientData::Deserialize(payload, 0)));
}

void GetClientDataResponse::AppendPayload(std::vector<std::uint8_t>& out) {
    // Checked before anything is appended, so this failure leaves the caller's buffer as it was.
    if (!ClientData) throw std::invalid_argument("GetClientDataResponse: the player record is null");
    ClientData->AppendPayload(out);
}

}  // namespace TorvenNet::Data::Message::Response
