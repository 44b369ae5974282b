#pragma once

namespace Jov {

// The economy cloud functions of the cloud-function part, one operation per function.
class PF_AzureEconomy {
public:
};

}  // namespace Jov
