#pragma once

#include <string>
#include <vector>

#include "engine/CopyMap.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The records of a world part's nested content areas. An area is known by the name of its own trigger object;
// names need not be unique, and every area of a matching name is handled.

struct gridBigObj {
    std::string name;
    engine::Ref<engine::Transform> transform;
};

struct gridSmallObj {
    std::string jovName;
    engine::Ref<engine::Transform> transform;
};

struct gridXSmallObj {
    std::string jovName;
    engine::Ref<engine::Transform> transform;
};

struct gridXSmallNewArea {
    std::string jovName;
    engine::Ref<engine::Transform> transform;
    std::vector<Jov::gridXSmallObj> gridXSmallObj;
};

struct gridSmallNewArea {
    std::string jovName;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::Transform>> gridSmallObjList;
    std::vector<gridXSmallNewArea> gridXSmallNewAreaList;
};

struct gridBigNewArea {
    std::string name;
    engine::Ref<engine::Transform> transform;
    std::vector<engine::Ref<engine::Transform>> gridBigObjList;
    std::vector<gridSmallNewArea> gridSmallNewAreaList;
};

// Copies of a world part remap the records' references into the copied tree.
inline void CopyField(gridBigObj& to, const gridBigObj& from, const engine::CopyMap& map) {
    to.name = from.name;
    engine::CopyField(to.transform, from.transform, map);
}
inline void CopyField(gridSmallObj& to, const gridSmallObj& from, const engine::CopyMap& map) {
    to.jovName = from.jovName;
    engine::CopyField(to.transform, from.transform, map);
}
inline void CopyField(gridXSmallObj& to, const gridXSmallObj& from, const engine::CopyMap& map) {
    to.jovName = from.jovName;
    engine::CopyField(to.transform, from.transform, map);
}
inline void CopyField(gridXSmallNewArea& to, const gridXSmallNewArea& from, const engine::CopyMap& map) {
    to.jovName = from.jovName;
    engine::CopyField(to.transform, from.transform, map);
    engine::CopyField(to.gridXSmallObj, from.gridXSmallObj, map);
}
inline void CopyField(gridSmallNewArea& to, const gridSmallNewArea& from, const engine::CopyMap& map) {
    to.jovName = from.jovName;
    engine::CopyField(to.transform, from.transform, map);
    engine::CopyField(to.gridSmallObjList, from.gridSmallObjList, map);
    engine::CopyField(to.gridXSmallNewAreaList, from.gridXSmallNewAreaList, map);
}
inline void CopyField(gridBigNewArea& to, const gridBigNewArea& from, const engine::CopyMap& map) {
    to.name = from.name;
    engine::CopyField(to.transform, from.transform, map);
    engine::CopyField(to.gridBigObjList, from.gridBigObjList, map);
    engine::CopyField(to.gridSmallNewAreaList, from.gridSmallNewAreaList, map);
}

}  // namespace Jov
