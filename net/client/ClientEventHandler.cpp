#include "net/client/ClientEventHandler.h"

// The hubs are defined inline in the header; this unit makes sure the header stands on its own.
