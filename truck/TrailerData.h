#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/resources/Sprite.h"
#include "truck/TrailerDataOnly.h"

namespace Jov {

// The trailer table asset that the truck spawn points read: one entry per trailer with its price, ratings and
// upgrade steps.
class TrailerData : public engine::Object {
public:
    struct ShortcutDataRecord2 {
        std::string m_Name;
        engine::Ref<TrailerDataOnly> trailerDataOnly;
        int m_carindex = 0;
        float price = 0;
        float power = 0;
        float brake = 0;
        float suspension = 0;
        engine::Ref<engine::Sprite> front_image;
        int upgrdIndex = 0;
        std::vector<float> upgrdPowerArray;
        std::vector<float> upgrdBrakeArray;
        std::vector<float> upgrdSuspensionArray;
        std::vector<float> PRICEupgradeArray;
        bool is_purchased = false;
        bool is_activecar = false;
        bool is_testing = false;

        const std::string& name() const { return m_Name; }
    };

    explicit TrailerData(std::string name = {}) : Object(std::move(name)) {}

    std::string AB_TestValue;
    std::vector<ShortcutDataRecord2> m_elementlist;
};

}  // namespace Jov
