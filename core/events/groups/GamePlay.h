/*
 * Lists the signals raised while driving, from fuel, rest stops and doors to ferries, weather,
 * traffic violations and AI trucks, and declares one global event for each. Publishers and
 * subscribers meet on these shared objects, so neither side has to include the other. The same
 * list is expanded again in the group's source to define the events and in the registry's table to
 * name them, so an edit here reaches all three. Many entries carry no data and only say that
 * something happened, while ViolationCheck and GarageSpawned hand over records by non-const
 * reference, which handlers can change.
 */
#pragma once

#include "core/events/EventGroup.h"

// GamePlay: facts of the drive and of the world around the truck.
// 104 events in order, each with its argument types.
#define JOV_EVENTS_GAMEPLAY(EVENT) \
    EVENT(AutoSaveGame) \
    EVENT(FuelCheck, float) \
    EVENT(ViolationCheck, Args::ViolationCount&, Args::ViolationCount&) \
    EVENT(WashCheck, float) \
    EVENT(CurrentCityChanged, Args::CityType) \
    EVENT(CurrentPartChanged, Args::Vector2Int) \
    EVENT(EnteredBigTriggerArea, bool, const std::string&, int) \
    EVENT(EnteredSmallTriggerArea, bool, Args::Transform*, int) \
    EVENT(EnteredXSmallTriggerArea, bool, Args::Transform*, int) \
    EVENT(TruckSpeedKm, float) \
    EVENT(ShowGameplayEnvironment) \
    EVENT(ShowGameplayMultiplayerTruckCharacter) \
    EVENT(TrailerConnected) \
    EVENT(TrailerBraked) \
    EVENT(TrailerDistancePlayer, bool) \
    EVENT(HitchhikingEnter, int) \
    EVENT(HitchhikingExit, int) \
    EVENT(FuelArea, Args::FuelStation*) \
    EVENT(RefuelArea) \
    EVENT(FuelGiveHand) \
    EVENT(FuelBreakHand) \
    EVENT(FuelLoad) \
    EVENT(FuelLoadBreak) \
    EVENT(FuelInfoClose) \
    EVENT(EnteredMarket) \
    EVENT(EnteredRest) \
    EVENT(ExitedRest) \
    EVENT(StartedRest) \
    EVENT(EnteredToilet) \
    EVENT(ExitedToilet) \
    EVENT(StartedToilet) \
    EVENT(EnteredWashArea) \
    EVENT(garageDoorOC, Args::Transform*, Args::Nested::GarageController::LevelGarage, bool) \
    EVENT(garageDoorFastOC, Args::Transform*, Args::Nested::GarageController::LevelGarage, bool) \
    EVENT(cargoLoadDoorOC, Args::Transform*, bool, Args::Nested::CargoLoadBarrierController::DoorType) \
    EVENT(trainSystemRun, Args::Transform*, bool) \
    EVENT(trafficLightColor, Args::Nested::TrafficLight::TrafficLightColor) \
    EVENT(PoliceDoorOpenClose, Args::Transform*, bool) \
    EVENT(PoliceDeparmentInfo) \
    EVENT(OpenAllGarageDoors) \
    EVENT(garageDoorOCForFloorReset, Args::Transform*, Args::Nested::GarageController::LevelGarage, bool) \
    EVENT(EnteredTruck) \
    EVENT(ExitedTruck) \
    EVENT(OnTowFinished) \
    EVENT(FastTravelEntered) \
    EVENT(FastTravelExit) \
    EVENT(JobTravelEntered) \
    EVENT(RoroShipEnter, Args::CityType) \
    EVENT(RoroShipEnterInside, Args::CityType) \
    EVENT(RoroShipExit, Args::Vector3, Args::Quaternion, Args::CityType) \
    EVENT(RoroShipStartRoute, Args::CityType) \
    EVENT(RoroShipClosePanel) \
    EVENT(RoroSetExitCamera) \
    EVENT(FloorTriggerReset) \
    EVENT(EnteredCity, Args::CityType, Args::VillageType) \
    EVENT(ExitCity, Args::CityType, Args::VillageType) \
    EVENT(TrafficPenalty) \
    EVENT(Washed) \
    EVENT(TollGate) \
    EVENT(UpdateNumberOfVehicle, int) \
    EVENT(LightningBolts) \
    EVENT(GetFrictions, int) \
    EVENT(WeatherChanged, Args::WeatherCondition) \
    EVENT(GarageEntered, bool, Args::GarageController*) \
    EVENT(GarageEnteredTwoLight, bool, Args::GarageController*) \
    EVENT(MinimapCameraChanged, Args::JovMiniMapCameraType) \
    EVENT(EnteredTruckAI, const std::string&) \
    EVENT(ExitTruckAI, const std::string&) \
    EVENT(TrailerConnectedAI, int) \
    EVENT(TrailerBrakedAI, int) \
    EVENT(TrailerDistancePlayerAI, int, bool) \
    EVENT(LineRendererPath, Args::Vector3) \
    EVENT(LineRendererPathCompleted, Args::Vector3, Args::Vector3) \
    EVENT(RedLightViolation) \
    EVENT(AccidentViolation) \
    EVENT(HighSpeedViolation) \
    EVENT(SleeplessViolation) \
    EVENT(HungerViolation) \
    EVENT(ToiletViolation) \
    EVENT(RedLightViolationTr, Args::Transform*) \
    EVENT(RedLightViolationPhoto, Args::RenderTexture*) \
    EVENT(CheckPoliceCarViolation, Args::Transform*) \
    EVENT(PoliceCarViolation, Args::Transform*) \
    EVENT(OnSameGridLoad) \
    EVENT(TravelDeliverySelection) \
    EVENT(HungerWarning, int) \
    EVENT(SleepWarning, int) \
    EVENT(ToiletWarning, int) \
    EVENT(OnUpdateFuel) \
    EVENT(FuelWarning) \
    EVENT(OnFuelNormalValue) \
    EVENT(HungerFail) \
    EVENT(SleepFail) \
    EVENT(ToiletFail) \
    EVENT(FuelFail) \
    EVENT(RandomHichHiker, int) \
    EVENT(TransferTruckTrailerDropPoint) \
    EVENT(GarageSpawned, Args::GarageReference&) \
    EVENT(GarageSpawnCompleted) \
    EVENT(CalculateRemainingKm) \
    EVENT(OnTruckStateRunning) \
    EVENT(OnTruckStateOverthrown) \
    EVENT(OnStopTruckEngine) \
    EVENT(OnScenePartTrigger, int, Args::Nested::ScenePartCollider::ScenePartColliderType)

namespace Jov::Events::GamePlay {
// Turns each entry into an extern declaration: EVENT(FuelCheck, float) gives an Event<float> named
// FuelCheck, and EVENT(AutoSaveGame), with nothing after the name, gives an Event<>. The list has
// to be expanded inside Jov::Events or a namespace within it, because the Args:: prefix is
// resolved where the macro is used and not where it is written. An extern declaration does not
// instantiate the event's class, so types that are only forward declared, such as Vector3 passed
// by value, are enough at this point. Changing an entry's argument types changes the event's type,
// so its handlers and publishers must change with it.
JOV_EVENTS_GAMEPLAY(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::GamePlay
