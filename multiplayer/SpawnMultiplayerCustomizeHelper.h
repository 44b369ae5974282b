#pragma once

// The online counterpart of the customisation spawner; a remote truck's parts come from the network spawner.
class SpawnMultiplayerCustomizeHelper {};
