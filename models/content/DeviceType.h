/*
 * Names the device kinds with which ContentVersion tags its records.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(DeviceType, None, Editor, Android, Apple);

}  // namespace MAVO3::Server::Domain::Models
