#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct EconomyPaint;

// A store entry for a paint in the buy cart, with the colours (RRGGBB) and gloss values (decimals as
// text) chosen for it.
struct CustomizePurchaseShopPaintData {
    Shared<EconomyItem<EconomyPaint>> economyItem;
    Text ColorHexCode;
    Text FullBodyColor;
    Text CaliperColor;
    Text HoodColor;
    Text RoofColor;
    Text BodySoftness;
    Text HoodSoftness;
    Text RoofSoftness;
};

}  // namespace MAVO3::Server::Domain::Models
