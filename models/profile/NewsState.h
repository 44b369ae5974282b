#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

// Whether a mail message has been read.
MODELS_ENUM(NewsState, None, Unread, Read);

}  // namespace MAVO3::Server::Domain::Models
