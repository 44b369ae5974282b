#pragma once

#include <map>
#include <string>

#include "models/Nullable.h"
#include "models/json/ModelJson.h"
#include "platform/backend/sdk/ClientModels.h"

namespace Jov::PF {

// Where a stored text comes from, as the log line and the error event name it.
struct StoredText {
    const char* what;       // "Title data", "Settings", "Player data"
    const char* errorName;  // the error's name, e.g. "InvalidTitleData"
};

// A stored text that does not read as its record is reported like a failed call, with its key in the error's
// custom data, so that a start-up waiting on the read holds instead of going on with a half-read state.
void RaiseUnreadable(const StoredText& source, const std::string& key, const std::string& why);

// Reads `text` into `field`; false when it does not read (reported, `field` unchanged). JSON null also leaves
// `field` as it is: readers count on the record being there.
template <class R>
bool ReadRecord(const StoredText& source, const std::string& key, const std::string& text,
                MAVO3::Server::Domain::Models::Shared<R>& field) {
    auto read = MAVO3::Server::Domain::Models::ModelJson::Read<R>(text);
    if (!read) {
        RaiseUnreadable(source, key, read.Error());
        return false;
    }
    if (read.Value()) field = read.Value();
    return true;
}

// The same for one key of a user-data answer; a key the answer lacks changes nothing and counts as read.
// `present`, when given, is set when the answer holds the key.
template <class R>
bool ReadKey(const StoredText& source, const std::map<std::string, platform::backend::UserDataRecord>& data,
             const std::string& key, MAVO3::Server::Domain::Models::Shared<R>& field, bool* present = nullptr) {
    const auto it = data.find(key);
    if (it == data.end()) return true;
    if (present) *present = true;
    return ReadRecord(source, key, it->second.Value, field);
}

}  // namespace Jov::PF
