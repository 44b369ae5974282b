/*
 * Holds fixed text keys as compile-time constants, with no state and no call order, so a header
 * can include it freely. They are plain C strings: `==` between two of them compares addresses, so
 * compare the text instead.
 */
#pragma once

namespace Jov {

// Streaming keys of the showroom scene and of the area and garage templates the spawner places.
struct Spawn_Const {
    static constexpr const char* SCENE_SHOWROOM_SCENE_KEY = "ShowroomScene";
    static constexpr const char* TEMPLATE_DROP_KEY = "DropArea";
    static constexpr const char* TEMPLATE_HITCHHIKER_KEY = "HitchhikerArea";
    static constexpr const char* TEMPLATE_REST_KEY = "RestArea";
    static constexpr const char* TEMPLATE_WASH_KEY = "WashArea";
    static constexpr const char* TEMPLATE_FUEL_STATION_KEY = "FuelStationArea";
    static constexpr const char* TEMPLATE_FUEL_PUMP_KEY = "FuelPumpArea";
    static constexpr const char* TEMPLATE_TOILET_KEY = "ToiletArea";
    static constexpr const char* TEMPLATE_MARKET_KEY = "MarketArea";
    static constexpr const char* TEMPLATE_FASTTRAVEL_KEY = "FastTravelArea";
    static constexpr const char* TEMPLATE_JOBTRAVEL_KEY = "JobTravelArea";
    // The text does not follow the constant's name, and it is a different key from
    // `TEMPLATE_DROP_KEY`, which is "DropArea".
    static constexpr const char* TEMPLATE_TRIGGER_DROP_KEY = "TravelDeliveryArea";
    // The default garage is the first level's.
    static constexpr const char* TEMPLATE_GARAGE_DEFAULT_KEY = "Garage_LVL1";
    // Same text as `TEMPLATE_GARAGE_DEFAULT_KEY` but a separate literal, so renaming the level 1
    // template means editing both.
    static constexpr const char* TEMPLATE_GARAGE_1_KEY = "Garage_LVL1";
    static constexpr const char* TEMPLATE_GARAGE_2_KEY = "Garage_LVL2";
    static constexpr const char* TEMPLATE_GARAGE_3_KEY = "Garage_LVL3";
    static constexpr const char* TEMPLATE_GARAGE_4_KEY = "Garage_LVL4";
    static constexpr const char* TEMPLATE_GARAGE_5_KEY = "Garage_LVL5";
};

}  // namespace Jov
