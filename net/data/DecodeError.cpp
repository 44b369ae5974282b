/*
 * Builds the decode exception, storing its kind beside the text.
 */
#include "net/data/DecodeError.h"

namespace TorvenNet::Data {

WireFormatError::WireFormatError(DecodeErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

}  // namespace TorvenNet::Data
