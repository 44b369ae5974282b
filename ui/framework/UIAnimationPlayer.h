#pragma once

#include <string>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/resources/LoadHandle.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"

namespace Jov {

// A flip-book on a full-screen overlay: it loads the numbered frames `imageName` + 0 … `imageName` +
// (`imageCount` − 1) straight from the asset streaming, shows them one after another (about three rendered
// frames each), holds the last, lets the subclass play its effect, fades the overlay out and tells the
// subclass it has ended. It plays when asked, and by itself when the player's VIP level changes from the one
// recorded when the VIP page opened.
//
// One sequence is one run: the run starts once every frame asked for has loaded, and a start while a run is
// under way is ignored, so the subclass's two hooks run once per sequence however the loads are spread over
// frames. A frame that fails to load is left out of the sequence. The stepping and the waits are in game time
// (a pause holds the sequence); the overlay's final fade is in real time.
class UIAnimationPlayer : public engine::Component {
public:
    static constexpr float kFramesPerImage = 3;

    void OnEnabled() override;
    void OnDisabled() override;

    // Loads the frames and so plays the sequence.
    void ShowLevelUpPanel() { LoadSprites(spriteNameList); }
    // Builds the frame keys first when there are none yet.
    void LoadSprites(const std::vector<std::string>& names);
    void InitializeSpriteNameList();
    void LoadSprite(const std::string& address);
    void OnSpriteLoadComplete(const engine::LoadHandle<engine::Sprite>& handle);
    engine::Routine Play(float time);
    void ClearSpriteList();

    void ShowVipPanel();
    void OnVIPChanged();

    bool IsPlaying() const { return _playRoutine.IsRunning(); }

    engine::Ref<engine::PanelGroup> animationPanel;
    engine::Ref<engine::Image> mainImage;
    std::vector<engine::Ref<engine::Sprite>> loadedSpriteList;
    std::vector<std::string> spriteNameList;
    int imageCount = 0;
    std::string imageName;
    int currentVipLevel = 0;
    int newVipLevel = 0;

    // The scene's fields; a subclass names itself in its own copy declaration with this as the base.
    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

protected:
    virtual void OnPlayAnimation() = 0;
    virtual void OnAnimationCompleted() = 0;

private:
    void ShowFinalFrame();

    engine::RoutineHandle _playRoutine;
    int _loadsUnderWay = 0;
    EventHooks _hooks;
};

}  // namespace Jov
