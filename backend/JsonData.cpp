/*
 * Parses the receipt text once, then copies six fields into a value that starts from its defaults.
 * The single reads are not checked, so an incomplete receipt still gives a value.
 */
#include "backend/JsonData.h"

#include "backend/PublicFieldReader.h"

namespace Jov {

std::optional<JsonData> JsonData::FromJson(std::string_view text) {
    const auto reader = PublicFieldReader::Parse(text);
    if (!reader) return std::nullopt;
    JsonData data;
    reader->Read("orderId", data.orderId);
    reader->Read("packageName", data.packageName);
    reader->Read("productId", data.productId);
    reader->Read("purchaseTime", data.purchaseTime);
    reader->Read("purchaseState", data.purchaseState);
    reader->Read("purchaseToken", data.purchaseToken);
    return data;
}

}  // namespace Jov
