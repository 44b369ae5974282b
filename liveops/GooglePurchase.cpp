/*
 * Unpacks a receipt that nests JSON text inside JSON text, parsing each level on its own. A
 * failure at an inner level fails the outer one too, so a result always has its three levels read.
 */
#include "liveops/GooglePurchase.h"

#include "backend/PublicFieldReader.h"

namespace Jov {

std::optional<PayloadData> PayloadData::FromJson(std::string_view text) {
    const auto reader = PublicFieldReader::Parse(text);
    if (!reader) return std::nullopt;
    PayloadData payload;
    reader->Read("signature", payload.signature);
    reader->Read("json", payload.json);
    // The leading :: is needed: inside the struct, JsonData alone names the member and not the
    // type.
    auto data = ::Jov::JsonData::FromJson(payload.json);
    if (!data) return std::nullopt;
    payload.JsonData = std::move(*data);
    return payload;
}

std::optional<GooglePurchase> GooglePurchase::FromJson(std::string_view receipt) {
    const auto reader = PublicFieldReader::Parse(receipt);
    if (!reader) return std::nullopt;
    GooglePurchase purchase;
    reader->Read("Store", purchase.Store);
    reader->Read("TransactionID", purchase.TransactionID);
    reader->Read("Payload", purchase.Payload);
    auto payload = ::Jov::PayloadData::FromJson(purchase.Payload);
    if (!payload) return std::nullopt;
    purchase.PayloadData = std::move(*payload);
    return purchase;
}

}  // namespace Jov
