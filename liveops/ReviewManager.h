#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace Jov {

// The store's in-app review prompt. For now it only reports ready when the start-up initialises it; the
// review client and the prompt come with live operations.
class ReviewManager : public engine::Component {
public:
    static inline engine::Ref<ReviewManager> Instance;

    void OnCreated() override { Instance = this; }

    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

}  // namespace Jov
