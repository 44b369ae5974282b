/*
 * Holds the tutorial event list as a macro that takes another macro, EVENT, and applies it to each
 * entry in turn. This header expands the list with JOV_DECLARE_EVENT and UITutorial.cpp expands
 * the same list with JOV_DEFINE_EVENT, so an event added, renamed or removed here changes in both
 * places at once. An entry gives the event name first and then its argument types, as
 * ShowBuyTruckConfirmPanel does with a string reference, so a macro passed in must accept a name
 * alone as well as a name with types. Every entry but the last needs its trailing backslash, and a
 * line comment inside the list would swallow the entries after it.
 */
#pragma once

#include "core/events/EventGroup.h"

// UITutorial: tutorial step panels.
// 58 events in order, each with its argument types.
#define JOV_EVENTS_UITUTORIAL(EVENT) \
    EVENT(ShowTutorialWelcomePanel) \
    EVENT(LetsStartButton) \
    EVENT(CloseCreateUser) \
    EVENT(CloseCreateUserNameIndicators) \
    EVENT(ShowTutorialUserCreatedPanel) \
    EVENT(CloseTutorialUserCreatedPanel) \
    EVENT(ShowSelectCityPanel) \
    EVENT(CloseSelectCityPanel) \
    EVENT(ShowGarageTakenPanel) \
    EVENT(ShowTutorialSelectCharacterConfirmPanel) \
    EVENT(CloseTutorialSelectCharacterConfirmPanel) \
    EVENT(ShowTutorialSelectTruckConfirmPanel) \
    EVENT(CloseTutorialSelectTruckConfirmPanel) \
    EVENT(ShowTutorialSelectCompanyLogoConfirmPanel) \
    EVENT(CloseTutorialSelectCompanyLogoConfirmPanel) \
    EVENT(ShowTutorialCreateProfileSelectionPanel) \
    EVENT(CloseTutorialCreateProfileSelectionPanel) \
    EVENT(ShowTutorialSelectCountryConfirmPanel) \
    EVENT(CloseTutorialSelectCountryConfirmPanel) \
    EVENT(ShowTutorialSelectCityConfirmPanel) \
    EVENT(CloseTutorialSelectCityConfirmPanel) \
    EVENT(StartCreateProfileSelectCharacterButtonAnimation) \
    EVENT(StopCreateProfileSelectCharacterButtonAnimation) \
    EVENT(StartCreateProfileSelectTruckButtonAnimation) \
    EVENT(StopCreateProfileSelectTruckButtonAnimation) \
    EVENT(StartCreateProfileSelectCompanyLogoButtonAnimation) \
    EVENT(StopCreateProfileSelectCompanyLogoButtonAnimation) \
    EVENT(ShowGarageCreatedPanel) \
    EVENT(ShowSelectMissionPanel) \
    EVENT(ShowModeSelectionPanel) \
    EVENT(ShowMissionListPanel) \
    EVENT(ShowStartMissionPanel) \
    EVENT(ShowCharacterControlPanel) \
    EVENT(ShowGarageArrows) \
    EVENT(ShowStartEngineButtonPanel) \
    EVENT(ShowTruckControlPanel) \
    EVENT(CloseTruckControlPanel) \
    EVENT(ShowFollowNavigationPanel) \
    EVENT(CloseFollowNavigationPanel) \
    EVENT(ShowUseMirrorPanel) \
    EVENT(CloseUseMirrorPanel) \
    EVENT(ShowUseNavigationPanel) \
    EVENT(CloseUseNavigationPanel) \
    EVENT(ShowMissionCompletedPanel) \
    EVENT(CloseMissionCompletedPanel) \
    EVENT(ShowProfileSettingsPanel) \
    EVENT(ShowOpenTalentPanel) \
    EVENT(ShowUpgradeTalentPanel) \
    EVENT(ShowConfirmTalentPanel) \
    EVENT(ShowBackMenuPanel) \
    EVENT(ShowOpenShowroomPanel) \
    EVENT(ShowSelectTruckEuropePanel) \
    EVENT(ShowSelectTruckAmericaPanel) \
    EVENT(ShowBuyTruckPanel) \
    EVENT(ShowBuyTruckConfirmPanel, const std::string&) \
    EVENT(ShowBuyTruckClosePanel) \
    EVENT(ShowDailyLoginPanel) \
    EVENT(CloseAllPanel)

namespace Jov::Events::UITutorial {
// The expansion sits inside the namespace to keep these event names apart from those of other
// groups; the list macro itself ignores namespaces and is visible to every includer.
JOV_EVENTS_UITUTORIAL(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::UITutorial
