#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PlayFabManager.h"
#include "backend/support/AnswerEventsHeard.h"
#include "backend/support/FunctionFixture.h"
#include "liveops/IAPManager.h"
#include "models/inventory/InventoryTruck.h"

namespace backend_testing {

// The backend client of a signed-in player who went through profile creation (so owns the starter truck,
// selected) and whose inventory is read, over the local service with the shipped seed (edited by
// `editSeed`). The paint counter and the store basket are in place; the service holds CM 1,000,000 and
// DM 10,000 for the player, which the caches learn from the next answer.
class PlayerClientFixture : public FunctionFixture {
protected:
    using Calls = std::vector<std::string>;

    explicit PlayerClientFixture(std::function<void(SeedContent&)> editSeed = {}) : editSeed_(std::move(editSeed)) {}
    void SetUp() override;

    // Pumps frames until no backend call is outstanding.
    void Settle();
    // Raises a command and waits for what it started; returns the events heard meanwhile.
    Calls Answered(const std::function<void()>& raise);
    // How many cloud functions a command starts, counted before any answer arrives.
    int Sent(const std::function<void()>& raise);

    // The cached owned truck with that instance id (the selected one by default).
    std::shared_ptr<MAVO3::Server::Domain::Models::InventoryTruck> Truck(const std::string& instanceId = "") const;
    int Cash() const;
    // How often the service ran the cloud function for this player.
    int Ran(const std::string& function);

    AnswerEventsHeard* heard = nullptr;
    Jov::IAPManager* store = nullptr;
    Jov::PlayFabManager* manager = nullptr;
    std::string playerId;
    std::string truckId;

private:
    std::function<void(SeedContent&)> editSeed_;
};

}  // namespace backend_testing
