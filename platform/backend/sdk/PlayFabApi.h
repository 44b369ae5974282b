#pragma once

// The SDK's call surface, one static method per call, answering through the current run's PlayFabSdk.
#include <utility>

#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabSdk.h"

namespace platform::backend {

// The player's calls.
class PlayFabClientAPI {
public:
    static void LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<LoginWithAndroidDeviceIDRequest, LoginResult>("LoginWithAndroidDeviceID", request, std::move(onResult), std::move(onError));
    }
    static void LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<LoginWithGoogleAccountRequest, LoginResult>("LoginWithGoogleAccount", request, std::move(onResult), std::move(onError));
    }
    static void LoginWithFacebook(const LoginWithFacebookRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<LoginWithFacebookRequest, LoginResult>("LoginWithFacebook", request, std::move(onResult), std::move(onError));
    }
    static void LinkGoogleAccount(const LinkGoogleAccountRequest& request, ResultCallback<LinkGoogleAccountResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<LinkGoogleAccountRequest, LinkGoogleAccountResult>("LinkGoogleAccount", request, std::move(onResult), std::move(onError));
    }
    static void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, ResultCallback<UpdateUserTitleDisplayNameResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", request, std::move(onResult), std::move(onError));
    }
    static void AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, ResultCallback<AddOrUpdateContactEmailResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<AddOrUpdateContactEmailRequest, AddOrUpdateContactEmailResult>("AddOrUpdateContactEmail", request, std::move(onResult), std::move(onError));
    }
    static void GetAccountInfo(const GetAccountInfoRequest& request, ResultCallback<GetAccountInfoResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetAccountInfoRequest, GetAccountInfoResult>("GetAccountInfo", request, std::move(onResult), std::move(onError));
    }
    static void GetTitleData(const GetTitleDataRequest& request, ResultCallback<GetTitleDataResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetTitleDataRequest, GetTitleDataResult>("GetTitleData", request, std::move(onResult), std::move(onError));
    }
    static void GetTitleNews(const GetTitleNewsRequest& request, ResultCallback<GetTitleNewsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetTitleNewsRequest, GetTitleNewsResult>("GetTitleNews", request, std::move(onResult), std::move(onError));
    }
    static void GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetUserDataRequest, GetUserDataResult>("GetUserData", request, std::move(onResult), std::move(onError));
    }
    static void UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<UpdateUserDataResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<UpdateUserDataRequest, UpdateUserDataResult>("UpdateUserData", request, std::move(onResult), std::move(onError));
    }
    static void GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetUserDataRequest, GetUserDataResult>("GetUserReadOnlyData", request, std::move(onResult), std::move(onError));
    }
    static void GetPlayerStatistics(const GetPlayerStatisticsRequest& request, ResultCallback<GetPlayerStatisticsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetPlayerStatisticsRequest, GetPlayerStatisticsResult>("GetPlayerStatistics", request, std::move(onResult), std::move(onError));
    }
    static void UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request, ResultCallback<UpdatePlayerStatisticsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<UpdatePlayerStatisticsRequest, UpdatePlayerStatisticsResult>("UpdatePlayerStatistics", request, std::move(onResult), std::move(onError));
    }
    static void GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetLeaderboardRequest, GetLeaderboardResult>("GetLeaderboard", request, std::move(onResult), std::move(onError));
    }
    static void GetFriendsList(const GetFriendsListRequest& request, ResultCallback<GetFriendsListResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetFriendsListRequest, GetFriendsListResult>("GetFriendsList", request, std::move(onResult), std::move(onError));
    }
    static void AddFriend(const AddFriendRequest& request, ResultCallback<AddFriendResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<AddFriendRequest, AddFriendResult>("AddFriend", request, std::move(onResult), std::move(onError));
    }
    static void RemoveFriend(const RemoveFriendRequest& request, ResultCallback<RemoveFriendResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<RemoveFriendRequest, RemoveFriendResult>("RemoveFriend", request, std::move(onResult), std::move(onError));
    }
    static void AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, ResultCallback<AndroidDevicePushNotificationRegistrationResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<AndroidDevicePushNotificationRegistrationRequest, AndroidDevicePushNotificationRegistrationResult>("AndroidDevicePushNotificationRegistration", request, std::move(onResult), std::move(onError));
    }
    static void RegisterForIOSPushNotification(const RegisterForIOSPushNotificationRequest& request, ResultCallback<RegisterForIOSPushNotificationResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<RegisterForIOSPushNotificationRequest, RegisterForIOSPushNotificationResult>("RegisterForIOSPushNotification", request, std::move(onResult), std::move(onError));
    }
    static void GetCatalogItems(const GetCatalogItemsRequest& request, ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetCatalogItemsRequest, GetCatalogItemsResult>("GetCatalogItems", request, std::move(onResult), std::move(onError));
    }
    static void GetStoreItems(const GetStoreItemsRequest& request, ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetStoreItemsRequest, GetStoreItemsResult>("GetStoreItems", request, std::move(onResult), std::move(onError));
    }
    static void PurchaseItem(const PurchaseItemRequest& request, ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem", request, std::move(onResult), std::move(onError));
    }
    static void GetUserInventory(const GetUserInventoryRequest& request, ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", request, std::move(onResult), std::move(onError));
    }
    static void StartPurchase(const StartPurchaseRequest& request, ResultCallback<StartPurchaseResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<StartPurchaseRequest, StartPurchaseResult>("StartPurchase", request, std::move(onResult), std::move(onError));
    }
    static void PayForPurchase(const PayForPurchaseRequest& request, ResultCallback<PayForPurchaseResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<PayForPurchaseRequest, PayForPurchaseResult>("PayForPurchase", request, std::move(onResult), std::move(onError));
    }
    static void ConfirmPurchase(const ConfirmPurchaseRequest& request, ResultCallback<ConfirmPurchaseResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<ConfirmPurchaseRequest, ConfirmPurchaseResult>("ConfirmPurchase", request, std::move(onResult), std::move(onError));
    }
    static void ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, ResultCallback<ValidateGooglePlayPurchaseResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<ValidateGooglePlayPurchaseRequest, ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase", request, std::move(onResult), std::move(onError));
    }
    static void ValidateIOSReceipt(const ValidateIOSReceiptRequest& request, ResultCallback<ValidateIOSReceiptResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<ValidateIOSReceiptRequest, ValidateIOSReceiptResult>("ValidateIOSReceipt", request, std::move(onResult), std::move(onError));
    }
    static void GetAdPlacements(const GetAdPlacementsRequest& request, ResultCallback<GetAdPlacementsResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetAdPlacementsRequest, GetAdPlacementsResult>("GetAdPlacements", request, std::move(onResult), std::move(onError));
    }
    static void ReportAdActivity(const ReportAdActivityRequest& request, ResultCallback<ReportAdActivityResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<ReportAdActivityRequest, ReportAdActivityResult>("ReportAdActivity", request, std::move(onResult), std::move(onError));
    }
    static void RewardAdActivity(const RewardAdActivityRequest& request, ResultCallback<RewardAdActivityResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<RewardAdActivityRequest, RewardAdActivityResult>("RewardAdActivity", request, std::move(onResult), std::move(onError));
    }
};

// The signed-in entity's profile.
class PlayFabProfilesAPI {
public:
    static void SetProfileLanguage(const SetProfileLanguageRequest& request, ResultCallback<SetProfileLanguageResponse> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<SetProfileLanguageRequest, SetProfileLanguageResponse>("SetProfileLanguage", request, std::move(onResult), std::move(onError));
    }
    static void GetProfile(const GetEntityProfileRequest& request, ResultCallback<GetEntityProfileResponse> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<GetEntityProfileRequest, GetEntityProfileResponse>("GetProfile", request, std::move(onResult), std::move(onError));
    }
};

// Named cloud functions.
class PlayFabCloudScriptAPI {
public:
    static void ExecuteFunction(const ExecuteFunctionRequest& request, ResultCallback<ExecuteFunctionResult> onResult, ErrorCallback onError) {
        PlayFabSdk::Current().Call<ExecuteFunctionRequest, ExecuteFunctionResult>("ExecuteFunction", request, std::move(onResult), std::move(onError));
    }
};

}  // namespace platform::backend
