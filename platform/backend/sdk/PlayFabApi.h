#pragma once

// The SDK's call surface, one static method per call, answering through the current run's PlayFabSdk. The
// methods live out of line: each one instantiates its records' JSON readers and writers, which every caller
// would otherwise compile again.
#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace platform::backend {

// The player's calls.
class PlayFabClientAPI {
public:
    static void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError);
    static void LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError);
    static void LoginWithFacebook(const LoginWithFacebookRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError);
    static void LinkGoogleAccount(const LinkGoogleAccountRequest& request, ResultCallback<LinkGoogleAccountResult> onResult, ErrorCallback onError);
    static void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, ResultCallback<UpdateUserTitleDisplayNameResult> onResult, ErrorCallback onError);
    static void AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, ResultCallback<AddOrUpdateContactEmailResult> onResult, ErrorCallback onError);
    static void GetAccountInfo(const GetAccountInfoRequest& request, ResultCallback<GetAccountInfoResult> onResult, ErrorCallback onError);
    static void GetTitleData(const GetTitleDataRequest& request, ResultCallback<GetTitleDataResult> onResult, ErrorCallback onError);
    static void GetTitleNews(const GetTitleNewsRequest& request, ResultCallback<GetTitleNewsResult> onResult, ErrorCallback onError);
    static void GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError);
    static void UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<UpdateUserDataResult> onResult, ErrorCallback onError);
    static void GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError);
    static void GetPlayerStatistics(const GetPlayerStatisticsRequest& request, ResultCallback<GetPlayerStatisticsResult> onResult, ErrorCallback onError);
    static void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request, ResultCallback<UpdatePlayerStatisticsResult> onResult, ErrorCallback onError);
    static void GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError);
    static void GetFriendsList(const GetFriendsListRequest& request, ResultCallback<GetFriendsListResult> onResult, ErrorCallback onError);
    static void AddFriend(const AddFriendRequest& request, ResultCallback<AddFriendResult> onResult, ErrorCallback onError);
    static void RemoveFriend(const RemoveFriendRequest& request, ResultCallback<RemoveFriendResult> onResult, ErrorCallback onError);
    static void AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, ResultCallback<AndroidDevicePushNotificationRegistrationResult> onResult, ErrorCallback onError);
    static void RegisterForIOSPushNotification(const RegisterForIOSPushNotificationRequest& request, ResultCallback<RegisterForIOSPushNotificationResult> onResult, ErrorCallback onError);
    static void GetCatalogItems(const GetCatalogItemsRequest& request, ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError);
    static void GetStoreItems(const GetStoreItemsRequest& request, ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError);
    static void PurchaseItem(const PurchaseItemRequest& request, ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError);
    static void GetUserInventory(const GetUserInventoryRequest& request, ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError);
    static void StartPurchase(const StartPurchaseRequest& request, ResultCallback<StartPurchaseResult> onResult, ErrorCallback onError);
    static void PayForPurchase(const PayForPurchaseRequest& request, ResultCallback<PayForPurchaseResult> onResult, ErrorCallback onError);
    static void ConfirmPurchase(const ConfirmPurchaseRequest& request, ResultCallback<ConfirmPurchaseResult> onResult, ErrorCallback onError);
    static void ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, ResultCallback<ValidateGooglePlayPurchaseResult> onResult, ErrorCallback onError);
    static void ValidateIOSReceipt(const ValidateIOSReceiptRequest& request, ResultCallback<ValidateIOSReceiptResult> onResult, ErrorCallback onError);
    static void GetAdPlacements(const GetAdPlacementsRequest& request, ResultCallback<GetAdPlacementsResult> onResult, ErrorCallback onError);
    static void ReportAdActivity(const ReportAdActivityRequest& request, ResultCallback<ReportAdActivityResult> onResult, ErrorCallback onError);
    static void RewardAdActivity(const RewardAdActivityRequest& request, ResultCallback<RewardAdActivityResult> onResult, ErrorCallback onError);
};

// The signed-in entity's profile.
class PlayFabProfilesAPI {
public:
    static void SetProfileLanguage(const SetProfileLanguageRequest& request, ResultCallback<SetProfileLanguageResponse> onResult, ErrorCallback onError);
    static void GetProfile(const GetEntityProfileRequest& request, ResultCallback<GetEntityProfileResponse> onResult, ErrorCallback onError);
};

// Named cloud functions.
class PlayFabCloudScriptAPI {
public:
    static void ExecuteFunction(const ExecuteFunctionRequest& request, ResultCallback<ExecuteFunctionResult> onResult, ErrorCallback onError);
};

}  // namespace platform::backend
