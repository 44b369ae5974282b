#pragma once

#include <stdexcept>
#include <string>

namespace platform::backend::service {

// The service's error codes. Callers and logs rely on the numbers, so they never change.
enum class ErrorCode : int {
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
    NotSupported = 1092,
    OutOfOrder = 1093,
    // No room on the disk for the change: the call changed nothing.
    StorageFull = 1094,
};

const char* ErrorName(ErrorCode code);
int HttpCode(ErrorCode code);
const char* HttpStatus(int httpCode);

// Thrown by a call handler to refuse the call. The transaction is rolled back and the caller gets the code
// with this message. Messages are short and never carry a ticket, token, code or receipt.
class ServiceError : public std::runtime_error {
public:
    ServiceError(ErrorCode code, const std::string& message) : std::runtime_error(message), code_(code) {}
    ErrorCode code() const { return code_; }

private:
    ErrorCode code_;
};

[[noreturn]] inline void Refuse(ErrorCode code, const std::string& message) { throw ServiceError(code, message); }

}  // namespace platform::backend::service
