#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace content {

// Stands in the start-up scene until the root game manager takes its place: it opens the splash gate and
// tells when the splash has ended.
class StartupBeacon final : public engine::Component {
public:
    void OnStarted() override;

private:
    engine::Routine WaitForSplash();
};

}  // namespace content
