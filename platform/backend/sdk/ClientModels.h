#pragma once

// Request and result records of the backend SDK's calls. Field names are the wire names.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/sdk/AuthenticationContext.h"
#include "platform/backend/sdk/SdkJson.h"

namespace platform::backend {

// ---- Accounts -------------------------------------------------------------------------------------------

struct PlayerCombinedInfoRequest {
    bool GetPlayerProfile = false;
    bool GetUserAccountInfo = false;
    bool ShowContactEmailAddresses = false;
};
SDK_RECORD(PlayerCombinedInfoRequest, GetPlayerProfile, GetUserAccountInfo, ShowContactEmailAddresses)

struct LoginWithAndroidDeviceIDRequest {
    std::string AndroidDeviceId;
    bool CreateAccount = false;
    PlayerCombinedInfoRequest Info;
};
SDK_RECORD(LoginWithAndroidDeviceIDRequest, AndroidDeviceId, CreateAccount, Info)

struct LoginWithGoogleAccountRequest {
    std::string ServerAuthCode;
    bool CreateAccount = false;
    PlayerCombinedInfoRequest Info;
};
SDK_RECORD(LoginWithGoogleAccountRequest, ServerAuthCode, CreateAccount, Info)

struct LoginWithFacebookRequest {
    std::string AccessToken;
    bool CreateAccount = false;
    PlayerCombinedInfoRequest Info;
};
SDK_RECORD(LoginWithFacebookRequest, AccessToken, CreateAccount, Info)

struct UserAccountInfo {
    std::string TitleDisplayName;
    std::string GoogleAccountId;
    std::string FacebookAccountId;
    std::string AppleAccountId;
};
SDK_RECORD(UserAccountInfo, TitleDisplayName, GoogleAccountId, FacebookAccountId, AppleAccountId)

enum class EmailVerificationStatus { Unverified, Pending, Confirmed };
NLOHMANN_JSON_SERIALIZE_ENUM(EmailVerificationStatus, {{EmailVerificationStatus::Unverified, "Unverified"},
                                                       {EmailVerificationStatus::Pending, "Pending"},
                                                       {EmailVerificationStatus::Confirmed, "Confirmed"}})

struct ContactEmailInfoModel {
    std::string Name;
    std::string EmailAddress;
    std::optional<EmailVerificationStatus> VerificationStatus;
};
SDK_RECORD(ContactEmailInfoModel, Name, EmailAddress, VerificationStatus)

struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
    std::optional<std::vector<ContactEmailInfoModel>> ContactEmails;
};
SDK_RECORD(PlayerProfileModel, PlayerId, DisplayName, ContactEmails)

struct LoginResult {
    std::string PlayFabId;
    bool Created = false;
    PlayFabAuthenticationContext AuthenticationContext;
    std::optional<UserAccountInfo> AccountInfo;
    std::optional<PlayerProfileModel> PlayerProfile;
};
SDK_RECORD(LoginResult, PlayFabId, Created, AuthenticationContext, AccountInfo, PlayerProfile)

struct LinkGoogleAccountRequest {
    std::string ServerAuthCode;
    bool ForceLink = false;
};
SDK_RECORD(LinkGoogleAccountRequest, ServerAuthCode, ForceLink)
struct LinkGoogleAccountResult {};
SDK_EMPTY_RECORD(LinkGoogleAccountResult)

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};
SDK_RECORD(UpdateUserTitleDisplayNameRequest, DisplayName)
struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};
SDK_RECORD(UpdateUserTitleDisplayNameResult, DisplayName)

struct AddOrUpdateContactEmailRequest {
    std::string EmailAddress;
};
SDK_RECORD(AddOrUpdateContactEmailRequest, EmailAddress)
struct AddOrUpdateContactEmailResult {};
SDK_EMPTY_RECORD(AddOrUpdateContactEmailResult)

struct GetAccountInfoRequest {
    std::optional<std::string> PlayFabId;
};
SDK_RECORD(GetAccountInfoRequest, PlayFabId)
struct GetAccountInfoResult {
    std::string PlayFabId;
    std::string TitleDisplayName;
    std::string CreatedAt;
    std::string LastLoginAt;
    std::optional<std::string> GoogleAccountId;
    std::optional<std::string> FacebookAccountId;
    std::optional<std::string> AppleAccountId;
    std::optional<std::string> ContactEmail;
};
SDK_RECORD(GetAccountInfoResult, PlayFabId, TitleDisplayName, CreatedAt, LastLoginAt, GoogleAccountId,
           FacebookAccountId, AppleAccountId, ContactEmail)

// ---- Title content ----------------------------------------------------------------------------------------

struct GetTitleDataRequest {
    std::optional<std::vector<std::string>> Keys;
};
SDK_RECORD(GetTitleDataRequest, Keys)
struct GetTitleDataResult {
    std::map<std::string, std::string> Data;
};
SDK_RECORD(GetTitleDataResult, Data)

struct GetTitleNewsRequest {
    std::optional<int> Count;
};
SDK_RECORD(GetTitleNewsRequest, Count)
struct TitleNewsItem {
    std::string NewsId;
    std::string PublishedAt;
    std::string Title;
    std::string Body;
};
SDK_RECORD(TitleNewsItem, NewsId, PublishedAt, Title, Body)
struct GetTitleNewsResult {
    std::vector<TitleNewsItem> News;
};
SDK_RECORD(GetTitleNewsResult, News)

// ---- Player data, statistics, leaderboards ---------------------------------------------------------------

struct GetUserDataRequest {
    std::optional<std::string> PlayFabId;
    std::optional<std::vector<std::string>> Keys;
};
SDK_RECORD(GetUserDataRequest, PlayFabId, Keys)
struct UserDataRecord {
    std::string Value;
    std::string UpdatedAt;
    bool Public = false;
};
SDK_RECORD(UserDataRecord, Value, UpdatedAt, Public)
struct GetUserDataResult {
    std::map<std::string, UserDataRecord> Data;
};
SDK_RECORD(GetUserDataResult, Data)

struct UpdateUserDataRequest {
    // A null value deletes the key.
    std::map<std::string, std::optional<std::string>> Data;
};
SDK_RECORD(UpdateUserDataRequest, Data)
struct UpdateUserDataResult {};
SDK_EMPTY_RECORD(UpdateUserDataResult)

struct GetPlayerStatisticsRequest {
    std::optional<std::vector<std::string>> Names;
};
SDK_RECORD(GetPlayerStatisticsRequest, Names)
struct StatisticValue {
    std::string StatisticName;
    std::int64_t Value = 0;
};
SDK_RECORD(StatisticValue, StatisticName, Value)
struct GetPlayerStatisticsResult {
    std::vector<StatisticValue> Statistics;
};
SDK_RECORD(GetPlayerStatisticsResult, Statistics)

struct StatisticUpdate {
    std::string StatisticName;
    std::int64_t Value = 0;
};
SDK_RECORD(StatisticUpdate, StatisticName, Value)
struct UpdatePlayerStatisticsRequest {
    std::vector<StatisticUpdate> Statistics;
};
SDK_RECORD(UpdatePlayerStatisticsRequest, Statistics)
struct UpdatePlayerStatisticsResult {};
SDK_EMPTY_RECORD(UpdatePlayerStatisticsResult)

struct GetLeaderboardRequest {
    std::string StatisticName;
    int StartPosition = 0;
    int MaxResultsCount = 10;
};
SDK_RECORD(GetLeaderboardRequest, StatisticName, StartPosition, MaxResultsCount)
struct PlayerLeaderboardEntry {
    std::string PlayFabId;
    std::string DisplayName;
    std::int64_t StatValue = 0;
    int Position = 0;
};
SDK_RECORD(PlayerLeaderboardEntry, PlayFabId, DisplayName, StatValue, Position)
struct GetLeaderboardResult {
    std::vector<PlayerLeaderboardEntry> Entries;
};
SDK_RECORD(GetLeaderboardResult, Entries)

// ---- Friends and push -------------------------------------------------------------------------------------

struct GetFriendsListRequest {
    bool IncludeFacebookFriends = false;
    bool IncludeSteamFriends = false;
};
SDK_RECORD(GetFriendsListRequest, IncludeFacebookFriends, IncludeSteamFriends)
struct FriendInfo {
    std::string PlayFabId;
    std::string DisplayName;
};
SDK_RECORD(FriendInfo, PlayFabId, DisplayName)
struct GetFriendsListResult {
    std::vector<FriendInfo> Friends;
};
SDK_RECORD(GetFriendsListResult, Friends)

struct AddFriendRequest {
    std::string FriendPlayFabId;
};
SDK_RECORD(AddFriendRequest, FriendPlayFabId)
struct AddFriendResult {};
SDK_EMPTY_RECORD(AddFriendResult)
struct RemoveFriendRequest {
    std::string FriendPlayFabId;
};
SDK_RECORD(RemoveFriendRequest, FriendPlayFabId)
struct RemoveFriendResult {};
SDK_EMPTY_RECORD(RemoveFriendResult)

struct AndroidDevicePushNotificationRegistrationRequest {
    std::string DeviceToken;
    bool SendPushNotificationConfirmation = false;
    std::string ConfirmationMessage;
};
SDK_RECORD(AndroidDevicePushNotificationRegistrationRequest, DeviceToken, SendPushNotificationConfirmation,
           ConfirmationMessage)
struct AndroidDevicePushNotificationRegistrationResult {};
SDK_EMPTY_RECORD(AndroidDevicePushNotificationRegistrationResult)
struct RegisterForIOSPushNotificationRequest {
    std::string DeviceToken;
};
SDK_RECORD(RegisterForIOSPushNotificationRequest, DeviceToken)
struct RegisterForIOSPushNotificationResult {};
SDK_EMPTY_RECORD(RegisterForIOSPushNotificationResult)

// ---- Catalogue, stores, purchases, inventory --------------------------------------------------------------

struct CatalogItemBundleInfo {
    std::vector<std::string> ItemIds;
    OrderedTable<std::uint32_t> Currencies;
    std::vector<std::string> DropTableIds;
};
SDK_RECORD(CatalogItemBundleInfo, ItemIds, Currencies, DropTableIds)

struct CatalogItem {
    std::string ItemId;
    std::string ItemClass;
    std::string DisplayName;
    // The custom-data JSON as one text, keys in catalogue order.
    std::optional<std::string> CustomData;
    std::string ImageUrl;
    std::optional<CatalogItemBundleInfo> Bundle;
};
SDK_RECORD(CatalogItem, ItemId, ItemClass, DisplayName, CustomData, ImageUrl, Bundle)

struct GetCatalogItemsRequest {
    std::string CatalogueVersion;
};
SDK_RECORD(GetCatalogItemsRequest, CatalogueVersion)
struct GetCatalogItemsResult {
    std::vector<CatalogItem> Items;
};
SDK_RECORD(GetCatalogItemsResult, Items)

struct StoreItem {
    std::string ItemId;
    OrderedTable<std::uint32_t> Prices;
};
SDK_RECORD(StoreItem, ItemId, Prices)
struct GetStoreItemsRequest {
    std::string CatalogueVersion;
    std::string StoreId;
};
SDK_RECORD(GetStoreItemsRequest, CatalogueVersion, StoreId)
struct GetStoreItemsResult {
    std::vector<StoreItem> Items;
};
SDK_RECORD(GetStoreItemsResult, Items)

struct ItemInstance {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string ItemClass;
    std::string DisplayName;
    std::optional<OrderedTable<std::string>> CustomData;
    std::string ParentInstanceId;
    std::string GrantedAt;
};
SDK_RECORD(ItemInstance, ItemId, ItemInstanceId, ItemClass, DisplayName, CustomData, ParentInstanceId, GrantedAt)

struct PurchaseItemRequest {
    std::string ItemId;
    std::string Currency;
    std::uint32_t Price = 0;
    std::string CatalogueVersion;
    std::string StoreId;
};
SDK_RECORD(PurchaseItemRequest, ItemId, Currency, Price, CatalogueVersion, StoreId)
struct PurchaseItemResult {
    std::vector<ItemInstance> Items;
};
SDK_RECORD(PurchaseItemResult, Items)

struct GetUserInventoryRequest {};
SDK_EMPTY_RECORD(GetUserInventoryRequest)
struct GetUserInventoryResult {
    std::vector<ItemInstance> Items;
    OrderedTable<std::int64_t> Balances;
};
SDK_RECORD(GetUserInventoryResult, Items, Balances)

struct ItemPurchaseRequest {
    std::string ItemId;
    std::uint32_t Quantity = 1;
};
SDK_RECORD(ItemPurchaseRequest, ItemId, Quantity)
struct StartPurchaseRequest {
    std::string StoreId;
    std::vector<ItemPurchaseRequest> Items;
};
SDK_RECORD(StartPurchaseRequest, StoreId, Items)
struct StartPurchaseResult {
    std::string OrderId;
    std::vector<StoreItem> Items;
};
SDK_RECORD(StartPurchaseResult, OrderId, Items)

struct PayForPurchaseRequest {
    std::string OrderId;
};
SDK_RECORD(PayForPurchaseRequest, OrderId)
struct PayForPurchaseResult {};
SDK_EMPTY_RECORD(PayForPurchaseResult)
struct ConfirmPurchaseRequest {
    std::string OrderId;
};
SDK_RECORD(ConfirmPurchaseRequest, OrderId)
struct ConfirmPurchaseResult {};
SDK_EMPTY_RECORD(ConfirmPurchaseResult)

// ---- Receipts -------------------------------------------------------------------------------------------

struct ValidateGooglePlayPurchaseRequest {
    std::string CurrencyCode;
    std::uint32_t PurchasePrice = 0;
    std::string ReceiptJson;
    std::string Signature;
};
SDK_RECORD(ValidateGooglePlayPurchaseRequest, CurrencyCode, PurchasePrice, ReceiptJson, Signature)

struct PurchaseReceiptFulfillment {
    std::vector<ItemInstance> Items;
    std::string CurrencyCode;
    std::int64_t PurchasePrice = 0;
};
SDK_RECORD(PurchaseReceiptFulfillment, Items, CurrencyCode, PurchasePrice)

struct ValidateGooglePlayPurchaseResult {
    std::vector<PurchaseReceiptFulfillment> Fulfilments;
};
SDK_RECORD(ValidateGooglePlayPurchaseResult, Fulfilments)

struct ValidateIOSReceiptRequest {
    std::string CurrencyCode;
    int PurchasePrice = 0;
    std::string ReceiptData;
};
SDK_RECORD(ValidateIOSReceiptRequest, CurrencyCode, PurchasePrice, ReceiptData)
using ValidateIOSReceiptResult = ValidateGooglePlayPurchaseResult;

// ---- Ads --------------------------------------------------------------------------------------------------

struct GetAdPlacementsRequest {
    std::string AppId;
    std::optional<std::string> PlacementName;
};
SDK_RECORD(GetAdPlacementsRequest, AppId, PlacementName)
struct AdPlacementDetails {
    std::string PlacementId;
    std::string PlacementName;
    std::string RewardId;
    std::string RewardName;
    std::optional<int> ViewsRemaining;
    std::optional<int> ViewsResetMinutes;
};
SDK_RECORD(AdPlacementDetails, PlacementId, PlacementName, RewardId, RewardName, ViewsRemaining, ViewsResetMinutes)
struct GetAdPlacementsResult {
    std::vector<AdPlacementDetails> Placements;
};
SDK_RECORD(GetAdPlacementsResult, Placements)

enum class AdActivity { Opened, Closed, Start, End };
NLOHMANN_JSON_SERIALIZE_ENUM(AdActivity, {{AdActivity::Opened, "Opened"},
                                          {AdActivity::Closed, "Closed"},
                                          {AdActivity::Start, "Start"},
                                          {AdActivity::End, "End"}})
struct ReportAdActivityRequest {
    std::string PlacementId;
    std::string RewardId;
    AdActivity Activity = AdActivity::Opened;
};
SDK_RECORD(ReportAdActivityRequest, PlacementId, RewardId, Activity)
struct ReportAdActivityResult {};
SDK_EMPTY_RECORD(ReportAdActivityResult)

struct RewardAdActivityRequest {
    std::string PlacementId;
    std::string RewardId;
};
SDK_RECORD(RewardAdActivityRequest, PlacementId, RewardId)
struct AdRewardItemGranted {
    std::string ItemId;
    std::string ItemInstanceId;
    std::string DisplayName;
};
SDK_RECORD(AdRewardItemGranted, ItemId, ItemInstanceId, DisplayName)
struct RewardAdActivityResult {
    std::string PlacementId;
    std::string PlacementName;
    std::optional<int> ViewsRemaining;
    std::optional<int> ViewsResetMinutes;
    std::optional<OrderedTable<std::int64_t>> GrantedCurrencies;
    std::optional<std::vector<AdRewardItemGranted>> GrantedItems;
};
SDK_RECORD(RewardAdActivityResult, PlacementId, PlacementName, ViewsRemaining, ViewsResetMinutes, GrantedCurrencies,
           GrantedItems)

// ---- Profiles (entity API) --------------------------------------------------------------------------------

struct SetProfileLanguageRequest {
    std::string Language;
    std::optional<int> ExpectedVersionNumber;
};
SDK_RECORD(SetProfileLanguageRequest, Language, ExpectedVersionNumber)
struct SetProfileLanguageResponse {
    int VersionNumber = 0;
};
SDK_RECORD(SetProfileLanguageResponse, VersionNumber)

struct GetEntityProfileRequest {};
SDK_EMPTY_RECORD(GetEntityProfileRequest)
struct GetEntityProfileResponse {
    std::string EntityId;
    std::string EntityType;
    std::string Language;
    int VersionNumber = 0;
    std::string DisplayName;
};
SDK_RECORD(GetEntityProfileResponse, EntityId, EntityType, Language, VersionNumber, DisplayName)

// ---- Cloud functions --------------------------------------------------------------------------------------

struct ExecuteFunctionRequest {
    std::string FunctionName;
    // The function's parameter object; null for a function that takes none.
    Json Parameter;
    bool RecordPlayerEvent = false;
};
SDK_RECORD(ExecuteFunctionRequest, FunctionName, Parameter, RecordPlayerEvent)

struct FunctionExecutionError {
    std::string ErrorName;
    std::string Message;
    std::string StackTrace;
};
SDK_RECORD(FunctionExecutionError, ErrorName, Message, StackTrace)

struct ExecuteFunctionResult {
    std::string FunctionName;
    // The function's reply envelope as raw JSON: {"FunctionArgument", "Error"}.
    Json Result;
    std::optional<FunctionExecutionError> ExecutionError;
};
SDK_RECORD(ExecuteFunctionResult, FunctionName, Result, ExecutionError)

}  // namespace platform::backend
