#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/AtomicHandlerList.h"
#include "platform/debugconsole/Option.h"
#include "platform/debugconsole/OptionContainer.h"
#include "platform/debugconsole/PropertyChanged.h"

namespace Jov {

// The game's options in the debug console: the current truck's item id, a kinematic toggle with an upward
// kick, the suspension height and camber of its wheels, and the ready flags of an online room. It exists only
// in developer builds; the console reads and writes it by option name.
//
// The options write without telling anyone: no write calls OnPropertyChanged, so a screen showing them reads
// them again rather than waiting to hear of a change.
class SROptions final : public platform::debugconsole::OptionContainer,
                        public platform::debugconsole::INotifyPropertyChanged {
public:
    // The option annotations, each handing its arguments to the console's annotation of the same kind.
    struct DisplayNameAttribute : platform::debugconsole::DisplayNameAnnotation {
        explicit DisplayNameAttribute(std::string displayName) : DisplayNameAnnotation{std::move(displayName)} {}
    };
    struct IncrementAttribute : platform::debugconsole::IncrementAnnotation {
        explicit IncrementAttribute(double increment) : IncrementAnnotation{increment} {}
    };
    struct NumberRangeAttribute : platform::debugconsole::NumberRangeAnnotation {
        NumberRangeAttribute(double min, double max) : NumberRangeAnnotation{min, max} {}
    };
    struct SortAttribute : platform::debugconsole::SortAnnotation {
        explicit SortAttribute(int priority) : SortAnnotation{priority} {}
    };

    using PropertyChangedHandlers = engine::AtomicHandlerList<const SROptions&, const std::string&>;
    using StandardPropertyChangedHandlers =
        engine::AtomicHandlerList<const platform::debugconsole::OptionContainer&,
                                  const platform::debugconsole::PropertyChangedEventArgs&>;

    // The container of the process: made and registered with the console by OnStartup.
    static inline std::shared_ptr<SROptions> Current;
    // Once per process, when the app loads (in developer builds): makes Current and registers it. Later calls
    // change nothing.
    static void OnStartup();

    SROptions();

    // Handlers of (container, property name). Adding and removing swap the list, so any thread may do it.
    PropertyChangedHandlers PropertyChanged;
    // Handlers of the platform's standard notification, added through the interface below.
    StandardPropertyChangedHandlers InterfacePropertyChangedEventHandler;

    void AddPropertyChangedHandler(platform::debugconsole::PropertyChangedEventHandler handler) override;
    void RemovePropertyChangedHandler(const platform::debugconsole::PropertyChangedEventHandler& handler) override;

    // The own handlers with (this, name), then, when there are any, the standard ones with the name.
    void OnPropertyChanged(const std::string& propertyName);

    // The options. A truck is the spawner's current truck record when it has an item id.
    std::optional<std::string> TruckName() const;
    bool IsKinematic() const;
    // Flips the body's kinematic switch whatever `value` says (the console writes the opposite of what it read,
    // so the outcome is the same), after releasing a truck the gameplay manager holds; then gravity on, the truck
    // a unit higher and an upward kick.
    void SetIsKinematic(bool value);
    float TuningStance() const;
    void SetTuningStance(float value);
    float TuningStanceCamber() const;
    void SetTuningStanceCamber(float value);
    bool LocalPlayerReady() const { return _localPlayerReady; }
    void SetLocalPlayerReady(bool value) { _localPlayerReady = value; }
    bool RemotePlayerReady() const { return _remotePlayerReady; }
    void SetRemotePlayerReady(bool value) { _remotePlayerReady = value; }

    // The room manager writes these directly when a ready message is handled.
    bool _localPlayerReady = false;
    bool _remotePlayerReady = false;

    static constexpr float kKickImpulse = 150000;
};

}  // namespace Jov
