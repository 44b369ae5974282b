#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "platform/debugconsole/Option.h"

namespace platform::debugconsole {

// A set of options the console shows, as the game declares them. The console finds options by name across
// every container it holds.
class OptionContainer {
public:
    virtual ~OptionContainer() = default;
    OptionContainer(const OptionContainer&) = delete;
    OptionContainer& operator=(const OptionContainer&) = delete;

    const std::vector<Option>& Options() const { return options_; }
    const Option* FindOption(std::string_view name) const {
        for (const Option& option : options_)
            if (option.name == name) return &option;
        return nullptr;
    }

protected:
    OptionContainer() = default;
    void AddOption(Option option) { options_.push_back(std::move(option)); }

private:
    std::vector<Option> options_;
};

}  // namespace platform::debugconsole
