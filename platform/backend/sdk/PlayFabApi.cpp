#include "platform/backend/sdk/PlayFabApi.h"

#include <utility>

namespace platform::backend {

void PlayFabClientAPI::LoginWithAndroidDeviceID(const LoginWithAndroidDeviceIDRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<LoginWithAndroidDeviceIDRequest, LoginResult>("LoginWithAndroidDeviceID", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::LoginWithGoogleAccount(const LoginWithGoogleAccountRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<LoginWithGoogleAccountRequest, LoginResult>("LoginWithGoogleAccount", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::LoginWithFacebook(const LoginWithFacebookRequest& request, ResultCallback<LoginResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<LoginWithFacebookRequest, LoginResult>("LoginWithFacebook", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::LinkGoogleAccount(const LinkGoogleAccountRequest& request, ResultCallback<LinkGoogleAccountResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<LinkGoogleAccountRequest, LinkGoogleAccountResult>("LinkGoogleAccount", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request, ResultCallback<UpdateUserTitleDisplayNameResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<UpdateUserTitleDisplayNameRequest, UpdateUserTitleDisplayNameResult>("UpdateUserTitleDisplayName", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::AddOrUpdateContactEmail(const AddOrUpdateContactEmailRequest& request, ResultCallback<AddOrUpdateContactEmailResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<AddOrUpdateContactEmailRequest, AddOrUpdateContactEmailResult>("AddOrUpdateContactEmail", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetAccountInfo(const GetAccountInfoRequest& request, ResultCallback<GetAccountInfoResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetAccountInfoRequest, GetAccountInfoResult>("GetAccountInfo", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetTitleData(const GetTitleDataRequest& request, ResultCallback<GetTitleDataResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetTitleDataRequest, GetTitleDataResult>("GetTitleData", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetTitleNews(const GetTitleNewsRequest& request, ResultCallback<GetTitleNewsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetTitleNewsRequest, GetTitleNewsResult>("GetTitleNews", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetUserData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetUserDataRequest, GetUserDataResult>("GetUserData", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::UpdateUserData(const UpdateUserDataRequest& request, ResultCallback<UpdateUserDataResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<UpdateUserDataRequest, UpdateUserDataResult>("UpdateUserData", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetUserReadOnlyData(const GetUserDataRequest& request, ResultCallback<GetUserDataResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetUserDataRequest, GetUserDataResult>("GetUserReadOnlyData", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetPlayerStatistics(const GetPlayerStatisticsRequest& request, ResultCallback<GetPlayerStatisticsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetPlayerStatisticsRequest, GetPlayerStatisticsResult>("GetPlayerStatistics", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::UpdatePlayerStatistics(const UpdatePlayerStatisticsRequest& request, ResultCallback<UpdatePlayerStatisticsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<UpdatePlayerStatisticsRequest, UpdatePlayerStatisticsResult>("UpdatePlayerStatistics", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetLeaderboard(const GetLeaderboardRequest& request, ResultCallback<GetLeaderboardResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetLeaderboardRequest, GetLeaderboardResult>("GetLeaderboard", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetFriendsList(const GetFriendsListRequest& request, ResultCallback<GetFriendsListResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetFriendsListRequest, GetFriendsListResult>("GetFriendsList", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::AddFriend(const AddFriendRequest& request, ResultCallback<AddFriendResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<AddFriendRequest, AddFriendResult>("AddFriend", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::RemoveFriend(const RemoveFriendRequest& request, ResultCallback<RemoveFriendResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<RemoveFriendRequest, RemoveFriendResult>("RemoveFriend", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::AndroidDevicePushNotificationRegistration(const AndroidDevicePushNotificationRegistrationRequest& request, ResultCallback<AndroidDevicePushNotificationRegistrationResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<AndroidDevicePushNotificationRegistrationRequest, AndroidDevicePushNotificationRegistrationResult>("AndroidDevicePushNotificationRegistration", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::RegisterForIOSPushNotification(const RegisterForIOSPushNotificationRequest& request, ResultCallback<RegisterForIOSPushNotificationResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<RegisterForIOSPushNotificationRequest, RegisterForIOSPushNotificationResult>("RegisterForIOSPushNotification", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetCatalogItems(const GetCatalogItemsRequest& request, ResultCallback<GetCatalogItemsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetCatalogItemsRequest, GetCatalogItemsResult>("GetCatalogItems", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetStoreItems(const GetStoreItemsRequest& request, ResultCallback<GetStoreItemsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetStoreItemsRequest, GetStoreItemsResult>("GetStoreItems", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::PurchaseItem(const PurchaseItemRequest& request, ResultCallback<PurchaseItemResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<PurchaseItemRequest, PurchaseItemResult>("PurchaseItem", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetUserInventory(const GetUserInventoryRequest& request, ResultCallback<GetUserInventoryResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetUserInventoryRequest, GetUserInventoryResult>("GetUserInventory", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::StartPurchase(const StartPurchaseRequest& request, ResultCallback<StartPurchaseResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<StartPurchaseRequest, StartPurchaseResult>("StartPurchase", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::PayForPurchase(const PayForPurchaseRequest& request, ResultCallback<PayForPurchaseResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<PayForPurchaseRequest, PayForPurchaseResult>("PayForPurchase", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::ConfirmPurchase(const ConfirmPurchaseRequest& request, ResultCallback<ConfirmPurchaseResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<ConfirmPurchaseRequest, ConfirmPurchaseResult>("ConfirmPurchase", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::ValidateGooglePlayPurchase(const ValidateGooglePlayPurchaseRequest& request, ResultCallback<ValidateGooglePlayPurchaseResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<ValidateGooglePlayPurchaseRequest, ValidateGooglePlayPurchaseResult>("ValidateGooglePlayPurchase", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::ValidateIOSReceipt(const ValidateIOSReceiptRequest& request, ResultCallback<ValidateIOSReceiptResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<ValidateIOSReceiptRequest, ValidateIOSReceiptResult>("ValidateIOSReceipt", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::GetAdPlacements(const GetAdPlacementsRequest& request, ResultCallback<GetAdPlacementsResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetAdPlacementsRequest, GetAdPlacementsResult>("GetAdPlacements", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::ReportAdActivity(const ReportAdActivityRequest& request, ResultCallback<ReportAdActivityResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<ReportAdActivityRequest, ReportAdActivityResult>("ReportAdActivity", request, std::move(onResult), std::move(onError));
}

void PlayFabClientAPI::RewardAdActivity(const RewardAdActivityRequest& request, ResultCallback<RewardAdActivityResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<RewardAdActivityRequest, RewardAdActivityResult>("RewardAdActivity", request, std::move(onResult), std::move(onError));
}

void PlayFabProfilesAPI::SetProfileLanguage(const SetProfileLanguageRequest& request, ResultCallback<SetProfileLanguageResponse> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<SetProfileLanguageRequest, SetProfileLanguageResponse>("SetProfileLanguage", request, std::move(onResult), std::move(onError));
}

void PlayFabProfilesAPI::GetProfile(const GetEntityProfileRequest& request, ResultCallback<GetEntityProfileResponse> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<GetEntityProfileRequest, GetEntityProfileResponse>("GetProfile", request, std::move(onResult), std::move(onError));
}

void PlayFabCloudScriptAPI::ExecuteFunction(const ExecuteFunctionRequest& request, ResultCallback<ExecuteFunctionResult> onResult, ErrorCallback onError) {
    PlayFabSdk::Current().Call<ExecuteFunctionRequest, ExecuteFunctionResult>("ExecuteFunction", request, std::move(onResult), std::move(onError));
}

}  // namespace platform::backend
