#pragma once

#include "engine/Component.h"

namespace Jov {

// Marks the showroom object of the company's garage in the scene; it has no behaviour of its own.
class CompanyShowroomKeeper : public engine::Component {};

}  // namespace Jov
