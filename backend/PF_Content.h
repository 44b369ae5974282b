#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {
struct ContentVersion;
}

namespace Jov {

// The title content the backend client read at start-up. For now it holds the app-version rules; the other
// content records join it with the title-content reads.
class PF_Content {
public:
    MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::ContentVersion> contentVersion;
    bool IsInitialized = false;
};

}  // namespace Jov
