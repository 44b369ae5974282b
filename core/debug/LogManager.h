#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace Jov {

// Keeps the names of the events handed to it, leaving out those of its ignore list. A developer aid: nothing in
// the game calls it.
class LogManager : public engine::Component {
public:
    static inline engine::Ref<LogManager> Instance;

    // Logs its creation and stays across scene loads; a copy from reloading its scene removes itself.
    void OnCreated() override;

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    // Appends the name unless the ignore list holds it exactly; a name added twice is listed twice.
    void AddEventLog(const std::string& eventName);

    bool _isInitialized = false;
    std::vector<std::string> _eventLogList;
    std::vector<std::string> _ignoreList;

    ENGINE_COPYABLE(engine::Component, _eventLogList, _ignoreList);
};

}  // namespace Jov
