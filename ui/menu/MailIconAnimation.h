#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class Image;
}

namespace Jov {

// Wiggles the menu's mail icon while unread mail waits: the envelope shakes up and down, then its flap tips
// open and snaps back, over and over for as long as the icon lives. With no unread mail at its start it stays
// still.
class MailIconAnimation : public engine::Component {
public:
    void OnStarted() override;

    // Whether the loop runs.
    bool Running() const { return _running; }

    engine::Ref<engine::Image> mailImage, mailImageHead;
    float duration = 0.5f;
    float rotateValue = 20;
    int vibrato = 10;
    int yStrength = 10;

    ENGINE_COPYABLE(engine::Component, mailImage, mailImageHead, duration, rotateValue, vibrato, yStrength);

private:
    engine::Routine Loop();

    bool _running = false;
};

}  // namespace Jov
