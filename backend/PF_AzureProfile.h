#pragma once

namespace Jov {

// The profile cloud functions of the cloud-function part, one operation per function.
class PF_AzureProfile {
public:
};

}  // namespace Jov
