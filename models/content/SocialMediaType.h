/*
 * Names the networks a follow rule can point to; SocialMediaFollowRule starts at None.
 */
#pragma once

#include "models/json/ModelEnum.h"

namespace MAVO3::Server::Domain::Models {

MODELS_ENUM(SocialMediaType, None, Facebook, Instagram, Twitter, Discord);

}  // namespace MAVO3::Server::Domain::Models
