/*
 * Connects the driving screen with the truck, camera, map and radio code. Held pedals are modelled
 * as pairs, such as GasDown with GasUp, so a listener must handle both or the press never ends for
 * it. Lights use command events such as SignalLeft and separate Changed events such as
 * ChangedSignalLightStatus, both carrying the same status type. Trailer lights have their own
 * events next to the truck's, though they reuse its status types. Several settings events share
 * their names with the UIMenu group and are told apart by namespace alone.
 */
#pragma once

#include "core/events/EventGroup.h"

// UIGamePlay: driving screen commands and truck controls.
// 123 events in order, each with its argument types.
#define JOV_EVENTS_UIGAMEPLAY(EVENT) \
    EVENT(Jump) \
    EVENT(GetOut, bool) \
    EVENT(BuyUseFood, const std::string&, Args::JovCurrency&) \
    EVENT(BuyUseFuel, int, Args::JovCurrency&) \
    EVENT(BuyUseFuelFullTank, int, Args::JovCurrency&) \
    EVENT(BuyFuelExit) \
    EVENT(HungerVideo) \
    EVENT(SleepVideo) \
    EVENT(ToiletVideo) \
    EVENT(FuelVideo) \
    EVENT(ParkModeChanged, Args::Nested::TravelDeliveryPanel::Parkmode) \
    EVENT(ReturnMissionData, const std::string&) \
    EVENT(LWindowOpened, bool) \
    EVENT(StopPanelOpener, bool) \
    EVENT(PlayPauseRadio, bool) \
    EVENT(NextSongRadio) \
    EVENT(VolumeUpRadio) \
    EVENT(VolumeDownRadio) \
    EVENT(CruiseEnabled, bool, float) \
    EVENT(CurrentRadioSong, Args::Nested::SoundManager::RadioSongs&, Args::AudioSource*) \
    EVENT(ShowDashboardFull) \
    EVENT(HideDashboardFull) \
    EVENT(StartEngine) \
    EVENT(StopEngine) \
    EVENT(GasDown) \
    EVENT(GasUp) \
    EVENT(BrakeDown) \
    EVENT(BrakeUp) \
    EVENT(HandBrakeDown) \
    EVENT(HandBrakeUp) \
    EVENT(ChangeDirection, int) \
    EVENT(GearUpDown, int) \
    EVENT(ChangedCurrentGear, int) \
    EVENT(WiperStartStop) \
    EVENT(WiperWaterStartStop, bool) \
    EVENT(Repair) \
    EVENT(RadioStartStop) \
    EVENT(OffLight, Args::Nested::LightsController::FrontLightStatus) \
    EVENT(ShortLight) \
    EVENT(LongLight, Args::Nested::LightsController::FrontLightStatus) \
    EVENT(ChangedFrontLightStatus, Args::Nested::LightsController::FrontLightStatus) \
    EVENT(SignalOnOff, Args::Nested::LightsController::SignalLightStatus) \
    EVENT(SignalLeft, Args::Nested::LightsController::SignalLightStatus) \
    EVENT(SignalRight, Args::Nested::LightsController::SignalLightStatus) \
    EVENT(ChangedSignalLightStatus, Args::Nested::LightsController::SignalLightStatus) \
    EVENT(SignalHazardOnOff, bool) \
    EVENT(OnOffBrakeLight, Args::Nested::LightsController::BrakeLightStatus) \
    EVENT(TrailerOnOffBrakeLight, Args::Nested::LightsController::BrakeLightStatus) \
    EVENT(ChangedTrailerBrakeLightStatus, Args::Nested::LightsController::BrakeLightStatus) \
    EVENT(ReverseOnOffLight, Args::Nested::LightsController::ReverseLightStatus) \
    EVENT(TrailerReverseOnOffLight, Args::Nested::LightsController::ReverseLightStatus) \
    EVENT(ChangedTrailerReverseLightStatus, Args::Nested::LightsController::ReverseLightStatus) \
    EVENT(ChangedBrakeLightStatus, Args::Nested::LightsController::BrakeLightStatus) \
    EVENT(ChangedReverseLightStatus, Args::Nested::LightsController::ReverseLightStatus) \
    EVENT(PlayHorn) \
    EVENT(UpButton, Args::Button*) \
    EVENT(DownButton, Args::Button*) \
    EVENT(LeftRightInputDown, float, float) \
    EVENT(LeftRightInputUp) \
    EVENT(SteerInput, float) \
    EVENT(TiltInput, float) \
    EVENT(ChangedCamera) \
    EVENT(SaveSettingsPanel) \
    EVENT(UpdateGeneralSettings) \
    EVENT(UpdateDisplaySettings) \
    EVENT(UpdateSoundSettings) \
    EVENT(UpdateControlSettings) \
    EVENT(PauseGame) \
    EVENT(BackMenuScene) \
    EVENT(ResumeGame) \
    EVENT(ShowPausePanelQuitPopUp, bool) \
    EVENT(ShowPauseControlSettingsPanel) \
    EVENT(ShowPauseSettingsPanel) \
    EVENT(MenuSceneLoad, int) \
    EVENT(MenuSceneLoaded) \
    EVENT(charMoving, Args::Vector2) \
    EVENT(charRotate, Args::Vector2) \
    EVENT(RGBLightColor) \
    EVENT(SunVisor) \
    EVENT(RightWindow) \
    EVENT(LeftWindow) \
    EVENT(AssistantActivated) \
    EVENT(rMirrorRotate, Args::Vector2) \
    EVENT(lMirrorRotate, Args::Vector2) \
    EVENT(seatPosition, Args::Vector2) \
    EVENT(RGBLight, Args::Color) \
    EVENT(Reverse) \
    EVENT(ChangeCar, bool) \
    EVENT(ShowGamePlayPanel) \
    EVENT(ShowCharacterPanel) \
    EVENT(ShowTravelDeliveryPanel) \
    EVENT(ShowMiniMapPanel, bool) \
    EVENT(SetMiniMapTemperature, bool) \
    EVENT(SecondaryGroup, Args::PanelGroup*) \
    EVENT(DriverStatusPanel, Args::PanelGroup*) \
    EVENT(AdaptiveLight) \
    EVENT(Assistant) \
    EVENT(AirCondition) \
    EVENT(Blink) \
    EVENT(ShowAlert, int, int) \
    EVENT(ChangeCamera) \
    EVENT(TouchedArea, Args::Vector2, bool) \
    EVENT(InteriorCameraRotated, Args::Vector2) \
    EVENT(CustomizeInteriorCameraRotated, Args::Vector2) \
    EVENT(InteriorCameraReset) \
    EVENT(MiniMapOrthographic) \
    EVENT(MiniMapPerspective) \
    EVENT(MissionCompletedAccept, Args::MissionType) \
    EVENT(MissionCompleteVideo) \
    EVENT(ChangeMiniMapPanelState, bool) \
    EVENT(ChangeWelcomeText, Args::CityType, Args::VillageType) \
    EVENT(ShowErrorBackToGame) \
    EVENT(ViolationPanelClose) \
    EVENT(MapDirection, Args::Vector3) \
    EVENT(MapZoom, Args::Vector3) \
    EVENT(MapInputTouchCount, int) \
    EVENT(BuyUseFastTravel, Args::CityType) \
    EVENT(BuyUseTow) \
    EVENT(BuyUseMenuTow, float) \
    EVENT(TowVideo) \
    EVENT(TowMenuVideo) \
    EVENT(OnFadePanelClosed) \
    EVENT(ShowAppReview)

namespace Jov::Events::UIGamePlay {
// Argument lists differ between entries that look alike, so check the list before adding a
// handler. OffLight and LongLight take a FrontLightStatus but ShortLight takes nothing;
// BuyUseMenuTow takes a float but BuyUseTow takes nothing; LeftRightInputDown takes two floats but
// LeftRightInputUp takes nothing. The UpButton, DownButton, SecondaryGroup and DriverStatusPanel
// events pass raw pointers, which say nothing about ownership and may be null. Names are
// case-sensitive and some start in lower case, such as charMoving and rMirrorRotate, so
// subscribers must use that exact spelling.
JOV_EVENTS_UIGAMEPLAY(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::UIGamePlay
