/*
 * Drives the screens a player meets before the main menu. Show entries ask for a panel, and the
 * Selected entries report the choice made there. The country choice feeds the city step:
 * CountrySelected passes a CountryType, and ShowCitySelectionPanel takes one too. The ForLink
 * logins are separate events from the plain Apple and Google logins, so a handler for one does not
 * run for the other.
 */
#pragma once

#include "core/events/EventGroup.h"

// UIInitialize: first-scene screens: login, version, maintenance, profile creation.
// 34 events in order, each with its argument types.
#define JOV_EVENTS_UIINITIALIZE(EVENT) \
    EVENT(ShowInitializePanel) \
    EVENT(LoginWithApple) \
    EVENT(LoginWithGoogle) \
    EVENT(LoginWithGuest) \
    EVENT(LoginWithAppleForLink) \
    EVENT(LoginWithGoogleForLink) \
    EVENT(AppleLoginAutoCompleteOwnerName, const std::string&, const std::string&) \
    EVENT(ShowPrivacyPanel) \
    EVENT(ShowAgeLimitPanel) \
    EVENT(ShowAppVersionForcePanel) \
    EVENT(ShowAppVersionOptionalPanel) \
    EVENT(UpdateAppVersion) \
    EVENT(ContinueAppVersion) \
    EVENT(ShowMaintenancePanel, bool) \
    EVENT(ShowLoginPanel) \
    EVENT(ShowCreateProfilePanel) \
    EVENT(ShowCharacterSelectionPanel) \
    EVENT(ShowTruckSelectionPanel) \
    EVENT(ShowCompanyLogoSelectionPanel) \
    EVENT(ShowCreateProfileSelectionPanel) \
    EVENT(ShowCreateProfileSelectionBasePanel) \
    EVENT(ShowFirstGarageMapPanel) \
    EVENT(ShowCountrySelectionPanel) \
    EVENT(ShowCitySelectionPanel, Args::CountryType) \
    EVENT(CreateProfile) \
    EVENT(PrivacyPanelAgree) \
    EVENT(ShowErrorCreateProfileName) \
    EVENT(ShowErrorCreateProfileNameReason, const std::string&) \
    EVENT(SelectFirstGarage, Args::CityType) \
    EVENT(SelectFastTravel, Args::CityType, Args::Transform*) \
    EVENT(CharacterSelected, const std::string&) \
    EVENT(TruckSelected, const std::string&) \
    EVENT(CountrySelected, Args::CountryType) \
    EVENT(CitySelected, Args::CityType) \
    EVENT(UpdateCompanyStatUI)

namespace Jov::Events::UIInitialize {
// ShowTruckSelectionPanel takes no argument here, but the UIMenu event of that name takes a bool,
// so the namespace decides which signature a handler needs. ShowErrorCreateProfileName has no
// text, while ShowErrorCreateProfileNameReason passes a string.
JOV_EVENTS_UIINITIALIZE(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::UIInitialize
