/*
 * Describes a spawn point as a position and a rotation, held through two shared vectors of the
 * same type.
 */
#pragma once

#include "models/Nullable.h"
#include "models/json/JsonSchema.h"

namespace MAVO3::Server::Domain::Models {

struct SerializeVector3;

// A spawn point; held in memory only.
struct SpawnPointReference {
    SpawnPointReference();

    // Copying a SpawnPointReference copies the pointers, so both copies then refer to the same
    // vectors.
    Shared<SerializeVector3> spawnPointPosition;
    Shared<SerializeVector3> spawnPointEuler;  // degrees

    static constexpr auto JsonFields() {
        return JsonSchema(JsonKey("spawnPointPosition", &SpawnPointReference::spawnPointPosition),
                          JsonKey("spawnPointEuler", &SpawnPointReference::spawnPointEuler));
    }
};
MODELS_JSON_RECORD(SpawnPointReference);

}  // namespace MAVO3::Server::Domain::Models
