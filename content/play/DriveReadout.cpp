#include "content/play/DriveReadout.h"

#include <cmath>

#include "core/events/groups/Time.h"
#include "engine/Time.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace content::play {

namespace {

// The driving screen's clock, which shows the sky's hour; none before its first frame.
std::string ClockText() {
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const std::string text = ui && ui->clockText ? ui->clockText->text() : std::string();
    return text.empty() ? "--:--" : text;
}

Jov::VehicleController* DrivenTruck() {
    const Jov::JovSceneManager* scenes = Jov::JovSceneManager::Instance.get();
    if (!scenes || scenes->currentSceneType != Jov::JovSceneType::GameScene || !Jov::SpawnManager::Instance)
        return nullptr;
    return Jov::SpawnManager::Instance->currentTruckPool->RCC.get();
}

}  // namespace

void DriveReadout::OnEnabled() { _hooks.Add(Jov::Events::Time::AutoSaveTime, {this, &DriveReadout::OnAutoSave}); }

void DriveReadout::OnDisabled() { _hooks.RemoveAll(); }

std::vector<std::string> DriveReadout::TakeLines() {
    if (_driving && !_truck) {
        _lines.push_back("Drive truck gone");
        _driving = false;
    }
    if (Jov::VehicleController* truck = DrivenTruck()) {
        const std::string gear = truck->direction == 1 ? std::to_string(truck->currentGear + 1) : "R";
        const double now = engine::Time::gameTime();
        const bool changed = truck != _truck.get() || gear != _gear || truck->engineRunning != _engine;
        if (changed || now - _printedAt >= kPrintEverySeconds) {
            _lines.push_back("Drive: " + std::to_string(std::lround(std::fabs(truck->speed))) + " km/h, gear " + gear +
                             ", engine " + (truck->engineRunning ? "on" : "off") + ", clock " + ClockText());
            _printedAt = now;
        }
        _truck = truck;
        _driving = true;
        _gear = gear;
        _engine = truck->engineRunning;
    }
    auto lines = std::move(_lines);
    _lines.clear();
    return lines;
}

}  // namespace content::play
