#pragma once

#include "net/data/IConvertable.h"

namespace TorvenNet::Data {

// Marks the records that carry one player's replicated state to the others (transform, velocities,
// animator state). It adds nothing to IConvertable.
class ISyncData : public IConvertable {
protected:
    ISyncData() = default;
    ISyncData(const ISyncData&) = default;
    ISyncData& operator=(const ISyncData&) = default;
};

}  // namespace TorvenNet::Data
