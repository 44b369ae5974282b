/*
 * Holds five whole numbers and two texts that describe a truck, each tied to a JSON key of the
 * same name. Nothing here converts or checks the values.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

// A truck's data sheet, shown unchanged.
struct TruckSpecData {
    int Wheelbase = 0;
    int Transmission = 0;
    Text Axles = "";
    int Lenght = 0;  // the key is spelled Lenght
    int Height = 0;
    int Width = 0;
    Text MadeIn = "";

    // The keys are separate string literals, so renaming a member leaves its key alone, while
    // changing a literal changes the JSON format.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("Wheelbase", &TruckSpecData::Wheelbase),
                          JsonKey("Transmission", &TruckSpecData::Transmission),
                          JsonKey("Axles", &TruckSpecData::Axles),
                          JsonKey("Lenght", &TruckSpecData::Lenght),
                          JsonKey("Height", &TruckSpecData::Height),
                          JsonKey("Width", &TruckSpecData::Width),
                          JsonKey("MadeIn", &TruckSpecData::MadeIn));
    }
};
MODELS_JSON_RECORD(TruckSpecData);

}  // namespace MAVO3::Server::Domain::Models
