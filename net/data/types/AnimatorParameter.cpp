/*
 * Turns a list of animator parameters into tagged entries and back, and compares two lists. The
 * type byte read first decides which value follows the name, so reading and writing must keep
 * matching switches. Reading funnels each known entry through AddParameter, with zero or false for
 * the values its type does not use.
 */
#include "net/data/types/AnimatorParameter.h"

#include <string>

#include "net/data/WireReader.h"
#include "net/data/WireWriter.h"
#include "net/data/types/ByteString.h"

namespace TorvenNet::Data::DataTypes {

void AnimatorParameter::AddParameter(std::string_view name, AnimatorParameterType type, bool defaultBool,
                                     float defaultFloat, std::int32_t defaultInt) {
    // The argument order changes here: the entry's constructor takes float, integer, boolean,
    // while this method takes boolean, float, integer. Arithmetic types convert silently, so a
    // mix-up would still compile.
    Parameters.emplace_back(std::string(name), type, defaultFloat, defaultInt, defaultBool);
}

AnimatorParameter AnimatorParameter::Deserialize(std::span<const std::uint8_t> data, std::size_t offset) {
    AnimatorParameter list;
    WireReader reader(data, offset);
    while (!reader.AtEnd()) {
        const auto type = static_cast<AnimatorParameterType>(reader.ReadByte());
        std::size_t at = reader.Offset();
        const ByteString name = ByteString::DeserializeAdvance(data, at);
        // The name was read through `at`, which the reader does not follow, so the reader is
        // rebuilt just after the name.
        reader = WireReader(data, at);
        switch (type) {
            case AnimatorParameterType::Float:
                list.AddParameter(name.Value(), type, false, reader.ReadFloat(), 0);
                break;
            case AnimatorParameterType::Int:
                list.AddParameter(name.Value(), type, false, 0, reader.ReadInt32());
                break;
            case AnimatorParameterType::Bool:
                list.AddParameter(name.Value(), type, reader.ReadBoolInt(), 0, 0);
                break;
            case AnimatorParameterType::Trigger:
                list.AddParameter(name.Value(), type, false, 0, 0);
                break;
            default:
                break;
        }
    }
    return list;
}

void AnimatorParameter::AppendPayload(std::vector<std::uint8_t>& out) {
    WireWriter writer(out);
    for (const NetworkAnimatorParameter& entry : Parameters) {
        writer.WriteByte(static_cast<std::uint8_t>(entry.type()));
        // The writer and the name append to the same buffer, so call order is wire order. A float
        // named "Speed" takes 1 + 4 + 5 + 4 = 14 bytes.
        ByteString(entry.name()).AppendPayload(out);
        switch (entry.type()) {
            case AnimatorParameterType::Float: writer.WriteFloat(entry.defaultFloat()); break;
            case AnimatorParameterType::Int: writer.WriteInt32(entry.defaultInt()); break;
            case AnimatorParameterType::Bool: writer.WriteBoolInt(entry.defaultBool()); break;
            default: break;
        }
    }
}

bool operator==(const AnimatorParameter& a, const AnimatorParameter& b) {
    if (a.Parameters.size() != b.Parameters.size()) return false;
    for (std::size_t i = 0; i < a.Parameters.size(); ++i)
        if (&a.Parameters[i] != &b.Parameters[i] && !a.Parameters[i].Equals(b.Parameters[i])) return false;
    return true;
}

}  // namespace TorvenNet::Data::DataTypes
