#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "net/data/IConvertable.h"
#include "net/data/types/AnimatorParameterType.h"
#include "net/data/types/NetworkAnimatorParameter.h"

namespace TorvenNet::Data::DataTypes {

// A list of animator parameters, one entry after another to the end of the payload, with no count. An
// entry is its type (1 byte), its name (a text) and its value: a float, a 32-bit integer, a boolean in
// integer form, or nothing for a trigger. An entry of another type carries no value and is skipped when
// read.
struct AnimatorParameter final : IConvertable {
    std::vector<NetworkAnimatorParameter> Parameters;

    void AddParameter(std::string_view name, AnimatorParameterType type, bool defaultBool, float defaultFloat,
                      std::int32_t defaultInt);

    // Reads entries from `offset` to the end of `data`.
    static AnimatorParameter Deserialize(std::span<const std::uint8_t> data, std::size_t offset);

    MessageType Type() const override { return MessageType::AnimatorParameters; }
    void AppendPayload(std::vector<std::uint8_t>& out) override;
};

// Two lists are equal when they hold the same number of entries and, position by position, the same entry
// object or entries for which Equals holds. An entry's Equals matches no other entry, however alike, so two
// lists built separately are equal only when both are empty: a freshly captured animator state always counts
// as changed.
bool operator==(const AnimatorParameter& a, const AnimatorParameter& b);

}  // namespace TorvenNet::Data::DataTypes
