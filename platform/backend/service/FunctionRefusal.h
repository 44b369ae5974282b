#pragma once

#include <stdexcept>
#include <string>

namespace platform::backend::service {

// The kinds of a cloud function's refusal, as the client reads them ("UNKNOW" is the client's spelling).
enum class FunctionErrorType { NONE, NULL_ERROR, SESSION_ERROR, NOT_ALLOWED, UNKNOW };
const char* FunctionErrorTypeName(FunctionErrorType type);

// Thrown by a cloud function to refuse by its rules: the function's changes are rolled back and the caller
// gets an envelope {"FunctionArgument": null, "Error": {"ErrorType", "Message"}}.
class FunctionRefusal : public std::runtime_error {
public:
    FunctionRefusal(FunctionErrorType type, const std::string& message) : std::runtime_error(message), type_(type) {}
    FunctionErrorType type() const { return type_; }

private:
    FunctionErrorType type_;
};

[[noreturn]] inline void RefuseFunction(FunctionErrorType type, const std::string& message) {
    throw FunctionRefusal(type, message);
}

}  // namespace platform::backend::service
