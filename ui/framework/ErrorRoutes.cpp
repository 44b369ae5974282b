/*
 * Maps error events to dialog content in two static tables. A row of the first joins an event to a
 * dialog kind, a header key, a description key and the steps of a yes button; the second serves
 * events that carry a name and need no kind. The root panel walks both to subscribe its pop-ups,
 * while the dialogs walk them to fill texts, filtering the first by kind. Adding a row is thus
 * enough to wire a new refusal to both sides, provided its kind is one whose dialog reads that
 * table.
 */
#include "ui/framework/ErrorRoutes.h"

#include "core/events/groups/UIGamePlay.h"
#include "core/events/groups/UIInitialize.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationConst.h"

namespace Jov {

namespace {

using Kind = ErrorDialogKind;
using Step = ErrorYesStep;
using Keys = LocalizationConst::Error;
namespace Menu = Events::UIMenu;

// Rows with one close button leave the step list empty, as that dialog does not read it; yes/no
// rows list their steps in running order. Where a currency tab is chosen, OpenShop stands before
// it. For example, a yes click after ShowErrorShowroomBuyYourselfCash raises the close, opens the
// shop and then raises the cash tab event, whereas ShowErrorMyTrucksCustomize opens the shop,
// raises the cash tab event and closes last. Keep an event to one row: listeners subscribe per
// row, so a duplicate would run two handlers for one refusal.
const std::vector<ErrorRoute>& Table() {
    // Every yes/no row names its whole yes action: a row never inherits the texts or the action of the one
    // shown before it, and showing a row again does not stack its action up.
    static const std::vector<ErrorRoute> table{
        {&Events::UIInitialize::ShowErrorCreateProfileName, Kind::TextButton, Keys::MISSING_LINE_ERROR_HEADER_KEY,
         Keys::MISSING_LINE_NICKNAME_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorTruckPassLockedItemLevelUp, Kind::TextButton, Keys::INSUFFICIENT_TRUCKPASS_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_TRUCKPASS_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorVipLockedBuff, Kind::TextButton, Keys::INSUFFICIENT_VIP_LEVEL_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_VIP_LEVEL_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorOnlineCreateRoom, Kind::TextButton, Keys::REQUIREMENT_ERROR_HEADER_KEY,
         Keys::COMPLETE_ROOM_SETTINGS_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorOnlineStartRoute, Kind::TextButton, Keys::REQUIREMENT_ERROR_HEADER_KEY,
         Keys::ANNOUNCE_READY_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorOnlineJoinWrongPassword, Kind::TextButton, Keys::INCORRECT_PASSWORD_ERROR_HEADER_KEY,
         Keys::ROOM_PASSWORD_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorOnlineJoinReady, Kind::TextButton, Keys::CAUTION_ERROR_HEADER_KEY,
         Keys::CAUTION_FOR_READY_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorFriendSearchPlayer, Kind::TextButton, Keys::INVALID_ERROR_HEADER_KEY,
         Keys::INVALID_ADD_FRIEND_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorFriendUseCode, Kind::TextButton, Keys::INCORRECT_CODE_ERROR_HEADER_KEY,
         Keys::REFERANCE_CODE_ERROR_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorMustBeSelectTruck, Kind::TextButton, Keys::MUST_BE_SELECT_TRUCK_HEADER_KEY,
         Keys::MUST_BE_SELECT_TRUCK_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorMustBeSelectMission, Kind::TextButton, Keys::MUST_BE_SELECT_MISSION_HEADER_KEY,
         Keys::MUST_BE_SELECT_MISSION_DESCRIPTION_KEY, {}},
        {&Events::UIGamePlay::ShowErrorBackToGame, Kind::TextButton, Keys::BACK_TO_GAME_HEADER_KEY,
         Keys::BACK_TO_GAME_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorRoomFull, Kind::TextButton, Keys::ROOM_FULL_HEADER_KEY, Keys::ROOM_FULL_DESCRIPTION_KEY, {}},
        {&Menu::ShowErrorPasswordWrong, Kind::TextButton, Keys::WRONG_PASSWORD_HEADER_KEY,
         Keys::WRONG_PASSWORD_DESCRIPTION_KEY, {}},

        {&Menu::ShowErrorMyTrucksCustomize, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::SELECTED_CUSTOMIZE_ITEM_ERROR_DESCRIPTION_KEY, {Step::OpenShop, Step::CashTab, Step::Close}},
        {&Menu::ShowErrorCareerLockIcon, Kind::TextYesNo, Keys::REQUIREMENT_ERROR_HEADER_KEY,
         Keys::TRUCK_FOR_CAREER_ERROR_DESCRIPTION_KEY, {Step::GuardedClose, Step::OpenShop}},
        {&Menu::ShowErrorShowroomBuyYourselfCash, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_CASH_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY, {Step::Close, Step::OpenShop, Step::CashTab}},
        {&Menu::ShowErrorShowroomBuyYourselfDiamond, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_DIAMOND_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY,
         {Step::Close, Step::OpenShop, Step::DiamondTab}},
        {&Menu::ShowErrorShowroomBuyYourselfTruckCoin, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_ONLINE_CURRENCY_TRUCK_FOR_YOURSELF_ERROR_DESCRIPTION_KEY, {Step::Close, Step::OpenShop}},
        {&Menu::ShowErrorShopAllItemsCash, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_CASH_SELECTED_ITEM_ERROR_DESCRIPTION_KEY, {Step::OpenShop, Step::CashTab, Step::Close}},
        {&Menu::ShowErrorShopAllItemsDiamond, Kind::TextYesNo, Keys::INSUFFICIENT_BALANCE_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_DIAMOND_SELECTED_ITEM_ERROR_DESCRIPTION_KEY,
         {Step::OpenShop, Step::DiamondTab, Step::Close}},
        // The guarded close already closes first, so the row's own close before the shop is not repeated.
        {&Menu::ShowErrorMyTruckCount, Kind::TextYesNo, Keys::REQUIREMENT_ERROR_HEADER_KEY,
         Keys::MY_TRUCK_COUNT_ERROR_DESCRIPTION_KEY, {Step::GuardedClose, Step::OpenShop}},
        {&Menu::ShowErrorTruckPassLockedItem, Kind::TextYesNo, Keys::TRUCKPASS_LOCKED_ITEM_ERROR_HEADER_KEY,
         Keys::TRUCKPASS_LOCKED_ITEM_ERROR_DESCRIPTION_KEY, {Step::GuardedClose}},
        {&Menu::ShowErrorTruckPassInsufficientBalance, Kind::TextYesNo,
         Keys::TRUCKPASS_INSUFFICIENT_BALANCE_ERROR_HEADER_KEY, Keys::TRUCKPASS_INSUFFICIENT_BALANCE_ERROR_DESCRIPTION_KEY,
         {Step::GuardedClose}},
        {&Menu::ShowErrorTruckPassTier, Kind::TextYesNo, Keys::TRUCKPASS_TIER_ERROR_HEADER_KEY,
         Keys::TRUCKPASS_TIER_ERROR_DESCRIPTION_KEY, {Step::GuardedClose}},
        {&Menu::ShowErrorVipFill, Kind::TextYesNo, Keys::VIP_FILL_ERROR_HEADER_KEY, Keys::VIP_FILL_ERROR_DESCRIPTION_KEY,
         {Step::GuardedClose}},
        {&Menu::ShowErrorMyTrucksUpgrade, Kind::TextYesNo, Keys::MY_TRUCKS_UPGRADE_ERROR_HEADER_KEY,
         Keys::MY_TRUCKS_UPGRADE_ERROR_DESCRIPTION_KEY, {Step::GuardedClose}},
        {&Menu::ShowErrorShopAllItemsTruckCoin, Kind::TextYesNo, Keys::SHOP_ALL_ITEMS_TRUCK_COIN_ERROR_HEADER_KEY,
         Keys::SHOP_ALL_ITEMS_TRUCK_COIN_ERROR_DESCRIPTION_KEY, {Step::GuardedClose}},
    };
    // The table is built on the first call and lives until the program ends, so listeners may keep
    // references to its rows.
    return table;
}

}  // namespace

// The view covers the whole table with its kinds mixed, so a dialog must skip rows that are not
// its own. It stays valid because the const vector never grows or moves its rows.
std::span<const ErrorRoute> ErrorRoutes() { return Table(); }

// The dialog kind is absent because the root panel opens the header-text dialog for all of these
// events. The event's argument supplies the sub-header, so a row carries two keys, not three: for
// ShowErrorTalentSkillPoint the header and description come from here and the name from whoever
// raises the event.
std::span<const NamedErrorRoute> NamedErrorRoutes() {
    // Static storage is required: a span owns nothing, and the listeners keep references to the
    // rows after this call.
    static const NamedErrorRoute table[]{
        {&Menu::ShowErrorTalentSkillPoint, Keys::INSUFFICIENT_SKILLPOINTS_ERROR_HEADER_KEY,
         Keys::INSUFFICIENT_SKILLPOINTS_ERROR_DESCRIPTION_KEY},
        {&Menu::ShowErrorAchievementsEarn, Keys::ACHIEVEMENTS_POPUP_HEADER_KEY, Keys::ACHIEVEMENTS_POPUP_DESCRIPTION_KEY},
        {&Menu::ShowErrorOfficeTruckCountFull, Keys::REQUIREMENT_ERROR_HEADER_KEY,
         Keys::ASSIGN_TRUCK_OFFICE_FULL_ERROR_DESCRIPTION_KEY},
    };
    return table;
}

}  // namespace Jov
