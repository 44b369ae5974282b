#pragma once

#include <string>

#include "engine/Delegate.h"

namespace platform::debugconsole {

class OptionContainer;

// The platform's standard property-changed notification: the sender and the name of the property that changed.
struct PropertyChangedEventArgs {
    std::string PropertyName;
};

using PropertyChangedEventHandler = engine::Delegate<const OptionContainer&, const PropertyChangedEventArgs&>;

// What a container implements so that a screen can hear of changes to its options.
class INotifyPropertyChanged {
public:
    virtual ~INotifyPropertyChanged() = default;
    virtual void AddPropertyChangedHandler(PropertyChangedEventHandler handler) = 0;
    virtual void RemovePropertyChangedHandler(const PropertyChangedEventHandler& handler) = 0;

protected:
    INotifyPropertyChanged() = default;
    INotifyPropertyChanged(const INotifyPropertyChanged&) = default;
    INotifyPropertyChanged& operator=(const INotifyPropertyChanged&) = default;
};

}  // namespace platform::debugconsole
