/*
 * Keeps the state of the current drive as one JSON record. Enum fields say which stage and kind of
 * drive it is, float fields add up distance and time, and two nested records hold the violations
 * and personal bests. The constructor creates the nested records, while the remaining fields take
 * their initial values from their declarations.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"
#include "models/profile/FromTargetType.h"
#include "models/profile/MissionType.h"
#include "models/profile/ProfileGameCharacterState.h"
#include "models/profile/ProfileGameState.h"

namespace MAVO3::Server::Domain::Models {

struct PlayerPrefsData;
struct ViolationCount;

// Player data "GameProfile": the state of the current drive and its counters.
struct ProfileGame {
    ProfileGame();

    // Models:: names the enum type here, because the member of the same name would otherwise clash
    // with it inside the struct.
    Models::ProfileGameState ProfileGameState = Models::ProfileGameState::None;
    Models::ProfileGameCharacterState ProfileGameCharacterState = Models::ProfileGameCharacterState::None;
    Models::MissionType MissionType = Models::MissionType::None;
    Models::FromTargetType FromTargetType = Models::FromTargetType::None;
    float Distance = 0.0f;  // metres driven
    // A float, so parts of a minute count: 90 seconds is 1.5.
    float PlayTime = 0.0f;  // real minutes played
    // Kept apart from PlayTime because the two are measured on different clocks and cannot be
    // added together.
    float PlayTimeGame = 0.0f;  // game-clock minutes played
    // Created by the constructor, like playerPrefsData, so a new profile has both.
    Shared<ViolationCount> violationCount;
    Shared<PlayerPrefsData> playerPrefsData;

    // Nested records are listed like plain fields and appear as objects under their own keys.
    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("ProfileGameState", &ProfileGame::ProfileGameState),
                          JsonKey("ProfileGameCharacterState", &ProfileGame::ProfileGameCharacterState),
                          JsonKey("MissionType", &ProfileGame::MissionType),
                          JsonKey("FromTargetType", &ProfileGame::FromTargetType),
                          JsonKey("Distance", &ProfileGame::Distance),
                          JsonKey("PlayTime", &ProfileGame::PlayTime),
                          JsonKey("PlayTimeGame", &ProfileGame::PlayTimeGame),
                          JsonKey("violationCount", &ProfileGame::violationCount),
                          JsonKey("playerPrefsData", &ProfileGame::playerPrefsData));
    }
};
MODELS_JSON_RECORD(ProfileGame);

}  // namespace MAVO3::Server::Domain::Models
