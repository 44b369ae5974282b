#pragma once

namespace Jov {

// The catalogue and its stores as the backend client read them at start-up. For now it carries only the
// ready flag; the catalogue lists and purchases come with the backend client itself.
class PF_Economy {
public:
    bool IsInitialized = false;
};

}  // namespace Jov
