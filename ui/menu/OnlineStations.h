#pragma once

#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

// The start points of an online drive and the one last chosen (the local preference "startPointOnline"); no
// lobby screen makes it.
class OnlineStations : public engine::Component {
public:
    struct StationDetail {
        std::string name;
        std::string description;
    };

    static inline engine::Ref<OnlineStations> Instance;
    static constexpr const char* kStartPointKey = "startPointOnline";

    void OnCreated() override;
    void OnDestroyed() override;

    int stationChild = 0;
    std::vector<StationDetail> stationDetails;

    ENGINE_COPYABLE(engine::Component, stationDetails);
};

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
