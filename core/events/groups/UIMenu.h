/*
 * Links the menu screens with garage, shop and room logic. Customisation parts mostly follow one
 * pattern: Selected and Removed take the owned Inventory item, while AddCart and RemoveCart take
 * the EconomyItem still to be bought. Vinyl, for example, passes InventoryVinyl& on selection and
 * EconomyItem<EconomyVinyl>& for the cart. Shop pop-ups come as ShowBuyProductPopUp and
 * SetBuyProductPopUp pairs with matching types; diamond, cash and bundle use EconomyBundle, boost
 * and character use EconomyItem. Each list line but the last must end in a backslash, or the macro
 * stops there.
 */
#pragma once

#include "core/events/EventGroup.h"

// UIMenu: main menu, garage, customisation, shop, settings, online rooms, fast travel.
// 290 events in order, each with its argument types.
#define JOV_EVENTS_UIMENU(EVENT) \
    EVENT(ShowMainMenuPanel) \
    EVENT(ShowMainMenuPanelTweenCompleted) \
    EVENT(ShowMainMenuFadePanel, bool, float) \
    EVENT(ButtonClick) \
    EVENT(TruckBoughtForTutorial) \
    EVENT(ProPackBought) \
    EVENT(ShowLoading) \
    EVENT(ShowLevelUpPanel) \
    EVENT(ShowMenuTruck) \
    EVENT(ShowNewAchievementPopUpPanel) \
    EVENT(UpgradeProfileAchievement) \
    EVENT(ShowSettingsPanel) \
    EVENT(ShowMailPanel) \
    EVENT(ShowShopPanel) \
    EVENT(ShowProfileRootPanel) \
    EVENT(ShowFriendsPanel) \
    EVENT(ShowTopBar) \
    EVENT(ShowShowroomPanel) \
    EVENT(ShowShowroomPanelFromError) \
    EVENT(ShowModeSelectionPanel) \
    EVENT(ShowGameTypeSelectionPanel) \
    EVENT(ShowOnlinePanel) \
    EVENT(ShowQuickMissionPanel) \
    EVENT(ShowTruckPassPanel) \
    EVENT(ShowFastTravelPanel) \
    EVENT(ShowFastTravelDontHaveTruckPopUpPanel, Args::RegionType) \
    EVENT(ShowVipPanel) \
    EVENT(ShowVipFillPanel) \
    EVENT(VipFill, int) \
    EVENT(VipPlaySound) \
    EVENT(ShowFreeDrivePanel, bool) \
    EVENT(ShowFollowUsPanel, bool) \
    EVENT(ShowSteamDirectPanel, bool) \
    EVENT(CancelContinueMission, bool) \
    EVENT(FreeTravel, Args::CityType) \
    EVENT(FreeTravelSet, Args::CityType, Args::Transform*) \
    EVENT(BackToGarage) \
    EVENT(BackToGarageLoading) \
    EVENT(ShowMyTrucksPanel) \
    EVENT(ShowMyTrucksTruck, const std::string&) \
    EVENT(SelectMyTrucksTruck, const std::string&) \
    EVENT(ShowMyTrucksCustomizePanel) \
    EVENT(ShowMyTrucksCustomizePaintPanel) \
    EVENT(ShowMyTrucksTowPopUpPanel) \
    EVENT(ShowMyTrucksUpgradePanel) \
    EVENT(ShowMyTrucksCustomizeRimPanel) \
    EVENT(ShowMyTrucksCustomizeAccessoryPanel) \
    EVENT(ShowMyTrucksCustomizeBarPanel) \
    EVENT(ShowMyTrucksCustomizeBodyKitPanel) \
    EVENT(ShowMyTrucksCustomizeWindowTintPanel) \
    EVENT(ShowMyTrucksCustomizeHornPanel) \
    EVENT(ShowMyTrucksCustomizeLedPanel) \
    EVENT(ShowMyTrucksCustomizeTuningStancePanel) \
    EVENT(ShowMyTrucksCustomizeVinylPanel) \
    EVENT(ShowMyTrucksCustomizeInteriorPanel) \
    EVENT(ShowMyTrucksCustomizeBuyPopUp) \
    EVENT(ShowMyTrucksCustomizeShopPanel, bool) \
    EVENT(UseCustomizeInventoryShop, Args::CustomizeInventoryShop&) \
    EVENT(BuyAndUseCustomizePurchaseShop, Args::CustomizePurchaseShop&) \
    EVENT(TruckTuningStanceData, const std::string&, const std::string&) \
    EVENT(MyTruckCustomizeBuyPopUpSetCloseButton) \
    EVENT(PurchaseTruckCustomize, const std::string&, Args::JovCurrency&) \
    EVENT(SetMyTrucksCustomizePaintPanelAfterIAP) \
    EVENT(SetMyTrucksCustomizeVinylPanelAfterIAP) \
    EVENT(ShowShowroomTruck, const std::string&) \
    EVENT(ShowroomTruckPurchase, const std::string&, Args::JovCurrency&) \
    EVENT(InitSceneTruckPurchase, const std::string&, Args::JovCurrency&) \
    EVENT(ShowShowroomTruckInterior) \
    EVENT(ShowShowroomTruckExterior) \
    EVENT(OnShowroomClosePopups) \
    EVENT(CloseShowroom) \
    EVENT(ShowBuyTruckForMePopUpPanel, const std::string&) \
    EVENT(ShowBuyTruckForDriverPopUpPanel, const std::string&) \
    EVENT(ShowConnectTruckToGaragePopUpPanel, const std::string&) \
    EVENT(ShowMyTrucksCustomizeTruck, const std::string&, Args::CustomizeInventoryShop&, Args::CustomizePurchaseShop&) \
    EVENT(MyTrucksCustomizePaintShowColor, Args::MyTrucksCustomizePaintSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizePaintSelected, Args::InventoryPaint&) \
    EVENT(MyTrucksCustomizePaintRemoved, Args::InventoryPaint&) \
    EVENT(MyTrucksCustomizePaintAddCart, Args::EconomyItem<Args::EconomyPaint>&) \
    EVENT(MyTrucksCustomizePaintNotMetallicAddCart, Args::EconomyItem<Args::EconomyPaint>&, Args::PaintColor&) \
    EVENT(MyTrucksCustomizePaintRemoveCart, Args::EconomyItem<Args::EconomyPaint>&) \
    EVENT(OnMyTrucksCustomizePaintSelect, Args::MyTrucksCustomizePaintSelectionButton*) \
    EVENT(MyTrucksCustomizeRimShowColor, Args::MyTrucksCustomizeRimSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizeRimFrontSelect) \
    EVENT(MyTrucksCustomizeRimBackSelect) \
    EVENT(MyTrucksCustomizeFrontLineSelected, Args::InventoryRimFrontLine&, const std::string&) \
    EVENT(MyTrucksCustomizeFrontLineRemoved, Args::InventoryRimFrontLine&) \
    EVENT(MyTrucksCustomizeFrontLineAddCart, Args::EconomyItem<Args::EconomyRimFrontLine>&, const std::string&) \
    EVENT(MyTrucksCustomizeFrontLineRemoveCart, Args::EconomyItem<Args::EconomyRimFrontLine>&) \
    EVENT(MyTrucksCustomizeFrontLineSelect3D) \
    EVENT(MyTrucksCustomizeFrontCoverSelect3D) \
    EVENT(MyTrucksCustomizeFrontHubSelect3D) \
    EVENT(MyTrucksCustomizeFrontNutSelect3D) \
    EVENT(MyTrucksCustomizeBackLineSelect3D) \
    EVENT(MyTrucksCustomizeBackCoverSelect3D) \
    EVENT(MyTrucksCustomizeBackHubSelect3D) \
    EVENT(MyTrucksCustomizeBackNutSelect3D) \
    EVENT(MyTrucksCustomizeAccessorySelect, Args::MyTrucksCustomizeAccessorySelectionButton*) \
    EVENT(MyTrucksCustomizeAccessoryConsoleSelected, Args::InventoryAccessoryConsole&) \
    EVENT(MyTrucksCustomizeAccessoryConsoleRemoved, Args::InventoryAccessoryConsole&) \
    EVENT(MyTrucksCustomizeAccessoryConsoleAddCart, Args::EconomyItem<Args::EconomyAccessoryConsole>&) \
    EVENT(MyTrucksCustomizeAccessoryConsoleRemoveCart, Args::EconomyItem<Args::EconomyAccessoryConsole>&) \
    EVENT(MyTrucksCustomizeAccessoryWindowSelected, Args::InventoryAccessoryWindow&) \
    EVENT(MyTrucksCustomizeAccessoryWindowRemoved, Args::InventoryAccessoryWindow&) \
    EVENT(MyTrucksCustomizeAccessoryWindowAddCart, Args::EconomyItem<Args::EconomyAccessoryWindow>&) \
    EVENT(MyTrucksCustomizeAccessoryWindowRemoveCart, Args::EconomyItem<Args::EconomyAccessoryWindow>&) \
    EVENT(MyTrucksCustomizeAccessoryLeftWindowSelected, Args::InventoryAccessoryLeftWindow&) \
    EVENT(MyTrucksCustomizeAccessoryLeftWindowRemoved, Args::InventoryAccessoryLeftWindow&) \
    EVENT(MyTrucksCustomizeAccessoryLeftWindowAddCart, Args::EconomyItem<Args::EconomyAccessoryLeftWindow>&) \
    EVENT(MyTrucksCustomizeAccessoryLeftWindowRemoveCart, Args::EconomyItem<Args::EconomyAccessoryLeftWindow>&) \
    EVENT(MyTrucksCustomizeAccessoryWindshieldSelected, Args::InventoryAccessoryWindshield&) \
    EVENT(MyTrucksCustomizeAccessoryWindshieldRemoved, Args::InventoryAccessoryWindshield&) \
    EVENT(MyTrucksCustomizeAccessoryWindshieldAddCart, Args::EconomyItem<Args::EconomyAccessoryWindshield>&) \
    EVENT(MyTrucksCustomizeAccessoryWindshieldRemoveCart, Args::EconomyItem<Args::EconomyAccessoryWindshield>&) \
    EVENT(MyTrucksCustomizeAccessoryFanSelected, Args::InventoryAccessoryFan&) \
    EVENT(MyTrucksCustomizeAccessoryFanRemoved, Args::InventoryAccessoryFan&) \
    EVENT(MyTrucksCustomizeAccessoryFanAddCart, Args::EconomyItem<Args::EconomyAccessoryFan>&) \
    EVENT(MyTrucksCustomizeAccessoryFanRemoveCart, Args::EconomyItem<Args::EconomyAccessoryFan>&) \
    EVENT(MyTrucksCustomizeAccessoryEmojiSelected, Args::InventoryAccessoryEmoji&) \
    EVENT(MyTrucksCustomizeAccessoryEmojiRemoved, Args::InventoryAccessoryEmoji&) \
    EVENT(MyTrucksCustomizeAccessoryEmojiAddCart, Args::EconomyItem<Args::EconomyAccessoryEmoji>&) \
    EVENT(MyTrucksCustomizeAccessoryEmojiRemoveCart, Args::EconomyItem<Args::EconomyAccessoryEmoji>&) \
    EVENT(MyTrucksCustomizeGuardSelect, Args::MyTrucksCustomizeBarSelectionButton*) \
    EVENT(ShowMyTrucksCustomizeGuardBullBarPanel) \
    EVENT(MyTrucksCustomizeBarBullSelected, Args::InventoryBarBull&, Args::CustomizeBarData&) \
    EVENT(MyTrucksCustomizeBarBullRemoved, Args::InventoryBarBull&) \
    EVENT(MyTrucksCustomizeBarBullAddCart, Args::EconomyItem<Args::EconomyBarBull>&, Args::CustomizeBarData&) \
    EVENT(MyTrucksCustomizeBarBullRemoveCart, Args::EconomyItem<Args::EconomyBarBull>&) \
    EVENT(MyTrucksCustomizeBodyKitSelected, Args::InventoryBodyKit&, Args::CustomizeBodyKitData&) \
    EVENT(MyTrucksCustomizeBodyKitRemoved, Args::InventoryBodyKit&) \
    EVENT(MyTrucksCustomizeBodyKitAddCart, Args::EconomyItem<Args::EconomyBodyKit>&, Args::CustomizeBodyKitData&) \
    EVENT(MyTrucksCustomizeBodyKitRemoveCart, Args::EconomyItem<Args::EconomyBodyKit>&) \
    EVENT(MyTrucksCustomizeBodyKitSelectButton, Args::MyTrucksCustomizeBodyKitSelectionButton*) \
    EVENT(MyTrucksCustomizeBarBullCanvasSelect) \
    EVENT(MyTrucksCustomizeYellowLightSelect) \
    EVENT(MyTrucksCustomizeBodyKitSelect) \
    EVENT(MyTrucksCustomizeWindowTintShowColor, Args::MyTrucksCustomizeWindowTintSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizeWindowTintSelected, Args::InventoryWindowTint&, const std::string&) \
    EVENT(MyTrucksCustomizeWindowTintRemoved, Args::InventoryWindowTint&) \
    EVENT(MyTrucksCustomizeWindowTintAddCart, Args::EconomyItem<Args::EconomyWindowTint>&, const std::string&) \
    EVENT(MyTrucksCustomizeWindowTintRemoveCart, Args::EconomyItem<Args::EconomyWindowTint>&) \
    EVENT(MyTrucksCustomizeVinylShowColor, Args::MyTrucksCustomizeVinylSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizeVinylSelect, Args::MyTrucksCustomizeVinylSelectionButton*) \
    EVENT(MyTrucksCustomizeVinylSelected, Args::InventoryVinyl&, const std::string&) \
    EVENT(MyTrucksCustomizeVinylRemoved, Args::InventoryVinyl&) \
    EVENT(MyTrucksCustomizeVinylAddCart, Args::EconomyItem<Args::EconomyVinyl>&, const std::string&) \
    EVENT(MyTrucksCustomizeVinylRemoveCart, Args::EconomyItem<Args::EconomyVinyl>&) \
    EVENT(MyTrucksCustomizeHornSelect, Args::MyTrucksCustomizeHornSelectionButton*) \
    EVENT(MyTrucksCustomizeHornPlay, const std::string&) \
    EVENT(MyTrucksCustomizeHornSelected, Args::InventoryHorn&) \
    EVENT(MyTrucksCustomizeHornRemoved, Args::InventoryHorn&) \
    EVENT(MyTrucksCustomizeHornAddCart, Args::EconomyItem<Args::EconomyHorn>&) \
    EVENT(MyTrucksCustomizeHornRemoveCart, Args::EconomyItem<Args::EconomyHorn>&) \
    EVENT(MyTrucksCustomizeLedShowColor, Args::MyTrucksCustomizeLedSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizeLedSelect, Args::MyTrucksCustomizeLedSelectionButton*) \
    EVENT(MyTrucksCustomizeLedSelected, Args::InventoryLed&, const std::string&) \
    EVENT(MyTrucksCustomizeLedRemoved, Args::InventoryLed&) \
    EVENT(MyTrucksCustomizeLedAddCart, Args::EconomyItem<Args::EconomyLed>&, const std::string&) \
    EVENT(MyTrucksCustomizeLedRemoveCart, Args::EconomyItem<Args::EconomyLed>&) \
    EVENT(MyTrucksCustomizeInteriorShowColor, Args::MyTrucksCustomizeInteriorSelectionButton*, const std::string&) \
    EVENT(MyTrucksCustomizeInteriorSelect) \
    EVENT(MyTrucksCustomizeInteriorSelected, Args::InventoryInterior&, const std::string&) \
    EVENT(MyTrucksCustomizeInteriorRemoved, Args::InventoryInterior&) \
    EVENT(MyTrucksCustomizeInteriorAddCart, Args::EconomyItem<Args::EconomyInterior>&, const std::string&) \
    EVENT(MyTrucksCustomizeInteriorRemoveCart, Args::EconomyItem<Args::EconomyInterior>&) \
    EVENT(MyTrucksEngineUpgrade) \
    EVENT(MyTrucksTurboUpgrade) \
    EVENT(MyTrucksTireUpgrade) \
    EVENT(MyTrucksGearboxUpgrade) \
    EVENT(MyTrucksSuspensionUpgrade) \
    EVENT(MyTrucksFuelTankUpgrade) \
    EVENT(UpdateGeneralSettings) \
    EVENT(UpdateDisplaySettings) \
    EVENT(UpdateSoundSettings) \
    EVENT(UpdateControlSettings) \
    EVENT(SaveSettingsPanel) \
    EVENT(ShowGeneralSettingsPanel) \
    EVENT(ShowDisplaySettingsPanel) \
    EVENT(ShowSoundSettingsPanel) \
    EVENT(ShowControlSettingsPanel) \
    EVENT(GraphicQualityReset) \
    EVENT(ShowDeleteAccountPopUpPanel) \
    EVENT(ShowLegalPopUpPanel) \
    EVENT(ShowGDPRPopUpPanel) \
    EVENT(ShowGDPRChangeSettingsPanel) \
    EVENT(DeleteAccount) \
    EVENT(RateUs) \
    EVENT(OnAppQuit) \
    EVENT(SoundSettingsSaved) \
    EVENT(ShopPurchaseDiamond, const std::string&, Args::JovCurrency&) \
    EVENT(ShopPurchaseCash, const std::string&, Args::JovCurrency&) \
    EVENT(ShopPurchaseBundle, const std::string&, Args::JovCurrency&) \
    EVENT(ShopPurchaseBoost, const std::string&, Args::JovCurrency&) \
    EVENT(ShopPurchaseCharacter, const std::string&, Args::JovCurrency&) \
    EVENT(ShowDiamondPanel) \
    EVENT(ShowCashPanel) \
    EVENT(ShowBundlePanel) \
    EVENT(ShowBoostPanel) \
    EVENT(ShowCharacterPanel) \
    EVENT(SetDiamondPanelToggle) \
    EVENT(SetCashPanelToggle) \
    EVENT(SetBundlePanelToggle) \
    EVENT(SetBoostPanelToggle) \
    EVENT(SetCharacterPanelToggle) \
    EVENT(ShowBuyProductPopUpDiamond, Args::EconomyBundle<Args::EconomyDiamond>&) \
    EVENT(ShowBuyProductPopUpCash, Args::EconomyBundle<Args::EconomyCash>&) \
    EVENT(ShowBuyProductPopUpBundle, Args::EconomyBundle<Args::IEconomyItem>&) \
    EVENT(ShowBuyProductPopUpBoost, Args::EconomyItem<Args::IEconomyItem>&) \
    EVENT(ShowBuyProductPopUpCharacter, Args::EconomyItem<Args::EconomyCharacter>&) \
    EVENT(SetBuyProductPopUpDiamond, Args::EconomyBundle<Args::EconomyDiamond>&) \
    EVENT(SetBuyProductPopUpCash, Args::EconomyBundle<Args::EconomyCash>&) \
    EVENT(SetBuyProductPopUpBundle, Args::EconomyBundle<Args::IEconomyItem>&) \
    EVENT(SetBuyProductPopUpBoost, Args::EconomyItem<Args::IEconomyItem>&) \
    EVENT(SetBuyProductPopUpCharacter, Args::EconomyItem<Args::EconomyCharacter>&) \
    EVENT(SetCharacterVisual, const std::string&) \
    EVENT(SetPreviousCharacterButton) \
    EVENT(SelectCharacter, const std::string&) \
    EVENT(TalentSelected, const std::string&) \
    EVENT(ShowProfilePanel) \
    EVENT(ShowTalentsPanel, bool) \
    EVENT(ShowAchievementsPanel, bool) \
    EVENT(ShowTruckSelectionPanel, bool) \
    EVENT(ProfileFavoriteTruckSelect, const std::string&) \
    EVENT(ShowCreateRoutePanel) \
    EVENT(ShowJoinRoutePanel) \
    EVENT(CancelMultiplayerJoinPanel) \
    EVENT(CancelMultiplayerCreatePanel) \
    EVENT(JoinPanelOnRoomSelected, Args::RuntimeRoom&) \
    EVENT(CreateRoomEvent, Args::RuntimeRoom&) \
    EVENT(StartRoomEvent) \
    EVENT(KickPlayer, Args::ClientData&) \
    EVENT(MasterClientChange, Args::ClientData&) \
    EVENT(JoinRoomEvent, Args::RuntimeRoom&) \
    EVENT(JoinRoomWithPasswordEvent, Args::RuntimeRoom&, bool) \
    EVENT(SetLocalPlayerReadyEvent) \
    EVENT(SetLocalPlayerNotReadyEvent) \
    EVENT(JoinLobbyEvent) \
    EVENT(LeaveLobbyEvent) \
    EVENT(SelectFreeDrive, Args::MissionData&) \
    EVENT(StartFreeDrive) \
    EVENT(SelectQuickMission, Args::MissionData&) \
    EVENT(StartQuickMission) \
    EVENT(ClearQuickMissionMap) \
    EVENT(ClearFastTraveMap) \
    EVENT(SelectOnlineTruck, const std::string&) \
    EVENT(SetOnlineTruck, const std::string&) \
    EVENT(SetOnlineWeather, int) \
    EVENT(TouchMap, bool, Args::Vector2) \
    EVENT(TouchMapDown, bool, Args::Vector2) \
    EVENT(TouchMapUp, bool, Args::Vector2) \
    EVENT(MailSelected, Args::JovNews&) \
    EVENT(MailRead, std::vector<std::string>&) \
    EVENT(ShowErrorTalentSkillPoint, const std::string&) \
    EVENT(ShowErrorAchievementsEarn, const std::string&) \
    EVENT(ShowErrorTruckPassLockedItemLevelUp) \
    EVENT(ShowErrorTruckPassLockedItem) \
    EVENT(ShowErrorTruckPassInsufficientBalance) \
    EVENT(ShowErrorTruckPassTier) \
    EVENT(ShowErrorVipFill) \
    EVENT(ShowErrorVipLockedBuff) \
    EVENT(ShowErrorMyTrucksUpgrade) \
    EVENT(ShowErrorMyTrucksCustomize) \
    EVENT(ShowErrorCareerLockIcon) \
    EVENT(ShowErrorOnlineCreateRoom) \
    EVENT(ShowErrorOnlineStartRoute) \
    EVENT(ShowErrorOnlineJoinWrongPassword) \
    EVENT(ShowErrorOnlineJoinReady) \
    EVENT(ShowErrorShowroomBuyYourselfCash) \
    EVENT(ShowErrorShowroomBuyYourselfDiamond) \
    EVENT(ShowErrorShowroomBuyYourselfTruckCoin) \
    EVENT(ShowErrorFriendSearchPlayer) \
    EVENT(ShowErrorFriendUseCode) \
    EVENT(ShowErrorShopAllItemsCash) \
    EVENT(ShowErrorShopAllItemsDiamond) \
    EVENT(ShowErrorShopAllItemsTruckCoin) \
    EVENT(ShowErrorMyTruckCount) \
    EVENT(ShowErrorOfficeTruckCountFull, const std::string&) \
    EVENT(ShowErrorMustBeSelectTruck) \
    EVENT(ShowErrorMustBeSelectMission) \
    EVENT(ShowErrorRoomFull) \
    EVENT(ShowErrorPasswordWrong) \
    EVENT(LevelUpClose) \
    EVENT(SocialMediaFollow, Args::SocialMediaType) \
    EVENT(OnSocialMediaFollowed) \
    EVENT(ShowTruckSpecPanel, const std::string&) \
    EVENT(LeaveMissionVideo) \
    EVENT(ShowFastTravelSelectTruckPanel, Args::RegionType, Args::CityType) \
    EVENT(SelectFastTravelTruck, const std::string&) \
    EVENT(ShowFastTravelAbortMissionPopUpPanel) \
    EVENT(ShowPausePanelFastTravelPopUpPanel, Args::CityType)

namespace Jov::Events::UIMenu {
// Parts with a further choice add an argument when applied but not when taken off: window tint,
// vinyl, LED, interior and front line add a string to Selected and AddCart, while bull bar and
// body kit add their data object. Paint differs: MyTrucksCustomizePaintNotMetallicAddCart adds a
// PaintColor&, yet there is a single MyTrucksCustomizePaintRemoveCart, so its handler must cope
// with both kinds. Template arguments here hold one type each, so no comma inside them splits an
// EVENT argument. Changing an entry's types changes declaration and definition together, but
// handlers and raisers must be updated by hand.
JOV_EVENTS_UIMENU(JOV_DECLARE_EVENT)
}  // namespace Jov::Events::UIMenu
