/*
 * Translates the service's error codes for answers and logs: to a stable name, to an HTTP status
 * number, and from that number to a status word. The last two are used in sequence, with the
 * result of HttpCode going into HttpStatus. The functions are plain lookups that keep no state and
 * return string literals, which callers need not free.
 */
#include "platform/backend/service/ServiceError.h"

namespace platform::backend::service {

// The switch has no default, so a compiler that checks enum switches can warn when a new code is
// added without a name.
const char* ErrorName(ErrorCode code) {
    switch (code) {
        case ErrorCode::InvalidParams: return "InvalidParams";
        case ErrorCode::NotAuthenticated: return "NotAuthenticated";
        case ErrorCode::AccountNotFound: return "AccountNotFound";
        case ErrorCode::InvalidCredential: return "InvalidCredential";
        case ErrorCode::LinkedToOtherAccount: return "LinkedToOtherAccount";
        case ErrorCode::KeyNotWritable: return "KeyNotWritable";
        case ErrorCode::StatisticNotWritable: return "StatisticNotWritable";
        case ErrorCode::DataTooLarge: return "DataTooLarge";
        case ErrorCode::ItemNotFound: return "ItemNotFound";
        case ErrorCode::StoreNotFound: return "StoreNotFound";
        case ErrorCode::WrongPrice: return "WrongPrice";
        case ErrorCode::InsufficientFunds: return "InsufficientFunds";
        case ErrorCode::NotAllowed: return "NotAllowed";
        case ErrorCode::InvalidCatalogueVersion: return "InvalidCatalogueVersion";
        case ErrorCode::InvalidReceipt: return "InvalidReceipt";
        case ErrorCode::ReceiptProductUnknown: return "ReceiptProductUnknown";
        case ErrorCode::ReceiptAlreadyUsed: return "ReceiptAlreadyUsed";
        case ErrorCode::FriendAlreadyExists: return "FriendAlreadyExists";
        case ErrorCode::AdPlacementNotFound: return "AdPlacementNotFound";
        case ErrorCode::ServiceUnavailable: return "ServiceUnavailable";
        case ErrorCode::InternalError: return "InternalError";
        case ErrorCode::NotSupported: return "NotSupported";
        case ErrorCode::OutOfOrder: return "OutOfOrder";
        case ErrorCode::StorageFull: return "StorageFull";
    }
    // Reached only for a number cast to ErrorCode that matches no enumerator.
    return "Unknown";
}

// Codes without a case of their own become 400. This includes ItemNotFound and StoreNotFound: only
// AccountNotFound answers 404.
int HttpCode(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotAuthenticated:
        case ErrorCode::InvalidCredential: return 401;
        case ErrorCode::AccountNotFound: return 404;
        case ErrorCode::LinkedToOtherAccount:
        case ErrorCode::OutOfOrder: return 409;
        case ErrorCode::KeyNotWritable:
        case ErrorCode::StatisticNotWritable:
        case ErrorCode::NotAllowed: return 403;
        case ErrorCode::ServiceUnavailable: return 503;
        case ErrorCode::InternalError: return 500;
        case ErrorCode::StorageFull: return 507;
        default: return 400;
    }
}

// Takes the HTTP number, not an ErrorCode. It has a word for 200 and for each number HttpCode can
// return, so a new number there needs a case here too.
const char* HttpStatus(int httpCode) {
    switch (httpCode) {
        case 200: return "OK";
        case 400: return "BadRequest";
        case 401: return "Unauthorized";
        case 403: return "Forbidden";
        case 404: return "NotFound";
        case 409: return "Conflict";
        case 500: return "InternalServerError";
        case 503: return "ServiceUnavailable";
        case 507: return "InsufficientStorage";
        default: return "Error";
    }
}

}  // namespace platform::backend::service
