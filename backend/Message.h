#pragma once

#include <string>

namespace Jov::PF {

// One chat message of the realtime hub's test screen.
class Message {
public:
    const std::string& UserName() const { return userName_; }
    void UserName(std::string value) { userName_ = std::move(value); }
    const std::string& Text() const { return text_; }
    void Text(std::string value) { text_ = std::move(value); }

private:
    std::string userName_;
    std::string text_;
};

}  // namespace Jov::PF
