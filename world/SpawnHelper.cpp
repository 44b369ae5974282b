#include "world/SpawnHelper.h"

namespace Jov {

void SpawnHelper::Clear() {
    truckPoolList.clear();
    frontLinePoolList.clear();
    backLinePoolList.clear();
    accessoryConsolePoolList.clear();
    accessoryWindowPoolList.clear();
    accessoryLeftWindowPoolList.clear();
    accessoryWindshieldPoolList.clear();
    accessoryFanPoolList.clear();
    accessoryEmojiPoolList.clear();
    barBullPoolList.clear();
    yellowLightPoolList.clear();
}

engine::Task<std::shared_ptr<TruckPool>> SpawnHelper::ShowTruck(std::string, engine::Vector3, engine::Quaternion,
                                                                bool) {
    co_return nullptr;
}

engine::Task<std::shared_ptr<CharacterPool>> SpawnHelper::ShowCharacter(std::string, engine::Vector3,
                                                                        engine::Quaternion) {
    co_return nullptr;
}

engine::Task<> SpawnHelper::ResetTruckRigidBody(engine::Rigidbody*, bool) { co_return; }

}  // namespace Jov
