/*
 * Reports an unreadable stored text twice: as a log line, then as a service error raised through
 * Frame.
 */
#include "backend/StoredRecord.h"

#include "backend/PF_Azure.h"
#include "engine/Log.h"

namespace Jov::PF {

void RaiseUnreadable(const StoredText& source, const std::string& key, const std::string& why) {
    // The parser's reason goes only to the log; the raised error leaves it out.
    engine::Log::Error(std::string(source.what) + " \"" + key + "\" does not read as its record: " + why);
    platform::backend::PlayFabError error;
    error.ErrorCode = platform::backend::PlayFabErrorCode::InvalidResponse;
    error.ErrorName = source.errorName;
    error.ErrorMessage = std::string(source.what) + " \"" + key + "\" could not be read.";
    error.CustomData = key;
    Frame::RaiseServiceError(error);
}

}  // namespace Jov::PF
