#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform::backend {

// Error codes the backend answers with (the service's contract; only a few are branched on by the game).
enum class PlayFabErrorCode : int {
    Success = 0,
    InvalidParams = 1000,
    NotAuthenticated = 1001,
    AccountNotFound = 1002,
    InvalidCredential = 1003,
    LinkedToOtherAccount = 1004,
    KeyNotWritable = 1005,
    StatisticNotWritable = 1006,
    DataTooLarge = 1007,
    ItemNotFound = 1010,
    StoreNotFound = 1011,
    WrongPrice = 1012,
    InsufficientFunds = 1013,
    NotAllowed = 1014,
    InvalidCatalogueVersion = 1015,
    InvalidReceipt = 1020,
    ReceiptProductUnknown = 1021,
    ReceiptAlreadyUsed = 1022,
    FriendAlreadyExists = 1030,
    AdPlacementNotFound = 1040,
    ServiceUnavailable = 1090,
    InternalError = 1091,
    // The facade's name for an answer it could not read: the same number as a service fault.
    InvalidResponse = 1091,
    NotSupported = 1092,
    OutOfOrder = 1093,
    StorageFull = 1094,
};

// A failed call, as its failure handler sees it.
struct PlayFabError {
    int HttpCode = 0;
    std::string HttpStatus;
    PlayFabErrorCode ErrorCode = PlayFabErrorCode::Success;
    std::string ErrorName;
    std::string ErrorMessage;
    std::map<std::string, std::vector<std::string>> ErrorDetails;
    // Free text the caller may attach before passing the error on (for example which store failed).
    std::string CustomData;

    // Name, message, custom data and one line per detail. Answers never carry tickets, tokens, codes or
    // receipts, so neither does this text.
    std::string Report() const;
};

}  // namespace platform::backend
