#pragma once

#include <string>
#include <vector>

namespace engine {

class Runtime;

// The quality level of the current run and what goes with it. Levels are numbered in the order of their names.
class QualitySettings {
public:
    explicit QualitySettings(Runtime&);
    static QualitySettings& Current();

    int level() const { return level_; }
    // A level outside the names is refused with an error line. False when refused.
    bool SetLevel(int level, bool applyExpensiveChanges = true);
    // Whether the last level change was allowed its expensive changes (anti-aliasing and the like).
    bool lastChangeApplyExpensive() const { return lastApplyExpensive_; }
    const std::vector<std::string>& names() const { return names_; }

    float shadowDistance = 150;

private:
    std::vector<std::string> names_;
    int level_;
    bool lastApplyExpensive_ = false;
};

}  // namespace engine
