#pragma once

namespace Jov {

// Cloud functions of the account itself.
namespace PF::Azure_Settings {

// "ProfileAccountDeleteFunction": deletes the signed-in account on the backend.
class DeleteAccountData {
public:
    static constexpr const char* kFunctionName = "ProfileAccountDeleteFunction";
    static void Run();
};

}  // namespace PF::Azure_Settings

// The account cloud functions of the cloud-function part, one operation per function.
class PF_AzureAccount {
public:
    void DeleteAccount();
};

}  // namespace Jov
