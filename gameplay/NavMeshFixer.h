#pragma once

#include <string>
#include <vector>

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Developer tool on the parent of the jump points: links each "JumpPoint<n>_in" child to the "JumpPoint<n>_out"
// child of the same number with a one-way navigation-mesh link. An in point without a partner is reported and
// gets a link without an end. Each NavMeshPointAdd starts every list afresh, so `navmeshDifferent` always
// tells the state of the children as they are now.
class NavMeshFixer : public engine::Component {
public:
    static constexpr const char* kJumpPoint = "JumpPoint";
    static constexpr const char* kIn = "_in";
    static constexpr const char* kOut = "_out";

    using Parts = std::vector<std::string>;

    std::vector<engine::Ref<engine::Transform>> Allnavmesh;
    std::vector<engine::Ref<engine::Transform>> navmeshIn;
    std::vector<engine::Ref<engine::Transform>> navmeshOut;
    // The in and out names split at "_", and the last of each.
    std::vector<Parts> splitArrayList;
    std::vector<Parts> splitArrayListO;
    Parts splitArray;
    Parts splitArrayO;
    // The first part of each of those split at "t", and the last of each.
    std::vector<Parts> splitArrayINList;
    std::vector<Parts> splitArrayINListOut;
    Parts splitArrayIN;
    Parts splitArrayOut;
    // The numbers of the in and of the out points.
    std::vector<int> split2List;
    std::vector<int> splitOut2List;
    // The in numbers that no out point has, each once.
    std::vector<int> navmeshDifferent;
    // A scene value nothing reads.
    std::vector<engine::Ref<engine::GameObject>> objestss;

    // Sorts the children into the lists and reports ("Null " + the expected name) each in point without a
    // partner.
    void NavMeshPointAdd();
    // Replaces the in points' links: one from each in point to the out point of its number.
    void NavMeshFix();

    ENGINE_COPYABLE(engine::Component, objestss);
};

}  // namespace Jov
