#pragma once

// The paint finish both the player's own truck and the trucks of other players are given: the catalogue's
// metalness, the colour and softness texts the backend stores, and the gloss a custom paint gets from its
// softness. One set of rules, so a paint looks the same on every truck it is shown on.

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "backend/CustomizeRequestMapping.h"
#include "engine/math/Color.h"
#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "world/InvariantFloat.h"

namespace Jov {

// The metalness of a metallic catalogue paint; a solid one has none.
inline constexpr float kMetallicPaint = 0.9f;
// A softness of this much or more gives the glossiest custom paint.
inline constexpr float kFullSoftness = 2.9f;
// The gloss and reflection gloss of a custom paint with no softness.
inline constexpr float kCustomGlossFloor = 0.6f;
inline constexpr float kCustomReflectionGlossFloor = 0.65f;

// The backend stores colours as hex digits without the leading '#'; none when they do not read as a colour.
inline std::optional<engine::Color> ParseColor(const std::string& hex) {
    engine::Color parsed;
    if (engine::Color::TryParseHtmlString("#" + hex, parsed)) return parsed;
    return std::nullopt;
}

inline std::optional<engine::Color> ParseColor(const MAVO3::Server::Domain::Models::Text& hex) {
    return hex ? ParseColor(*hex) : std::nullopt;
}

// A softness text that does not read as a number counts as none.
inline float Softness(const std::string& text) { return ParseInvariantFloat(text).value_or(0.f); }

inline float Softness(const MAVO3::Server::Domain::Models::Text& text) { return text ? Softness(*text) : 0.f; }

// The first store entry of the list that sells `itemId`, as its kind K; none when the catalogue lacks it.
template <class K, class List>
std::shared_ptr<K> CatalogueItem(const List& list, const std::string& itemId) {
    for (const auto& entry : list)
        if (entry && PF::FirstItemIdOf(*entry) == itemId)
            return MAVO3::Server::Domain::Models::AsEconomyKind<K>(entry->EconomyItemList->front());
    return nullptr;
}

template <class K, class List>
std::shared_ptr<K> CatalogueItem(const List& list, const MAVO3::Server::Domain::Models::Text& itemId) {
    return itemId ? CatalogueItem<K>(list, *itemId) : nullptr;
}

// A custom paint's gloss and reflection gloss: the softness, up to the full softness, lifts both from their
// floor.
struct CustomGloss {
    float gloss = 0;
    float reflectionGloss = 0;
};

inline CustomGloss CustomGlossOf(float softness) {
    const float gloss = std::clamp(softness / kFullSoftness, 0.f, 1.f);
    return CustomGloss{gloss + kCustomGlossFloor, gloss + kCustomReflectionGlossFloor};
}

// The softness a custom paint's gloss was given from, read back from the material.
inline float CustomSoftnessOf(float gloss) { return (gloss - kCustomGlossFloor) * kFullSoftness; }

}  // namespace Jov
