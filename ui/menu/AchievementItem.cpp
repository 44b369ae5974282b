/*
 * Fills one achievement row from its data: the type's name becomes the key for the sprite and both
 * texts, and the reached flag goes to HighlightLook. Sprite and texts are requested separately,
 * each skipped when its manager or widget is absent.
 */
#include "ui/menu/AchievementItem.h"

#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/content/AchievementData.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/HighlightLook.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

void AchievementItem::Set(const M::AchievementData& data, bool isOwn) {
    // A type named Foo asks for the sprite Foo_active and the texts Foo and Foo_description, so
    // renaming the enum value changes all three keys.
    ItemId = std::string(M::ModelEnum::Name(data.achievementType));
    gameObject().setName(ItemId);
    if (UIManager::Instance && achievementImageActive)
        UIManager::Instance->SetImageSpriteAsync(ItemId + "_active", achievementImageActive.get());
    if (LocalizationManager* localization = LocalizationManager::Instance.get()) {
        if (achievementNameText) localization->SetTextAsync(ItemId, achievementNameText.get(), "");
        if (achievementExplanationText)
            localization->SetTextAsync(ItemId + "_description", achievementExplanationText.get(), "");
    }
    // The sprite above is requested whether or not the achievement is reached; isOwn affects only
    // this look.
    HighlightLook::Show({achievementImagePassiveBackground.get(), achievementImageActiveBackground.get(), filter.get(),
                         achievementNameBackground.get(), achievementExplanationBackground.get()},
                        isOwn);
}

ENGINE_COPYABLE_DEFINE(AchievementItem, engine::Component, ItemId, achievementImagePassiveBackground,
                       achievementImageActiveBackground, achievementImageActive, achievementNameBackground,
                       achievementNameText, achievementExplanationBackground, achievementExplanationText, filter);

}  // namespace Jov
