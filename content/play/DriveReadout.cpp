#include "content/play/DriveReadout.h"

#include <utility>

#include "content/play/TextOf.h"
#include "core/events/groups/Time.h"
#include "engine/Time.h"
#include "truck/VehicleController.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "world/JovSceneManager.h"
#include "world/SpawnManager.h"

namespace content::play {

namespace {

// A label's text, or "--" while the label is blank (before the screen's first frame).
std::string Shown(const std::string& text) { return text.empty() ? "--" : text; }

// The driving screen's clock, which shows the sky's hour; none before its first frame.
std::string ClockText() {
    const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
    const std::string text = ui ? TextOf(ui->clockText) : std::string();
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
        // The speed, its unit and the gear as the driving screen's labels show them, so a broken readout on
        // the screen shows in the road; the engine has no label, so its state is the truck's.
        const Jov::UIManagerGamePlay* ui = Jov::UIManagerGamePlay::Instance.get();
        const std::string gear = Shown(ui ? TextOf(ui->gearLabel) : std::string());
        const double now = engine::Time::gameTime();
        const bool changed = truck != _truck.get() || gear != _gear || truck->engineRunning != _engine;
        if (changed || now - _printedAt >= kPrintEverySeconds) {
            _lines.push_back("Drive: " + Shown(ui ? TextOf(ui->speedLabel) : std::string()) + " " +
                             Shown(ui ? TextOf(ui->speedUnitText) : std::string()) + ", gear " + gear + ", engine " +
                             (truck->engineRunning ? "on" : "off") + ", clock " + ClockText());
            _printedAt = now;
        }
        _truck = truck;
        _driving = true;
        _gear = gear;
        _engine = truck->engineRunning;
    }
    return std::exchange(_lines, {});
}

}  // namespace content::play
