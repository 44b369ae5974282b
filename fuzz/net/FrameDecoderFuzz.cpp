// Feeds arbitrary bytes to the frame decoder, as a hostile peer could. Beyond "no crash, no leak, no
// undefined behaviour" (the sanitizers), it checks that the writer and the reader agree: a decoded message
// re-encodes, that frame decodes to the same type, and encoding it again gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "net/data/Converter.h"

namespace {

using TorvenNet::Data::Converter;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto decoded = Converter::ConvertToObject(std::span<const std::uint8_t>(data, size));
    if (size == 0 ? decoded.Ok() : decoded.Type != data[0]) __builtin_trap();
    if (!decoded.Ok() || !decoded.Message) return 0;

    const std::vector<std::uint8_t> frame = Converter::ConvertToMessage(*decoded.Message);
    const auto again = Converter::ConvertToObject(frame);
    if (!again.Ok() || !again.Message || again.Type != decoded.Type) __builtin_trap();
    if (Converter::ConvertToMessage(*again.Message) != frame) __builtin_trap();
    return 0;
}
