/*
 * Asks whichever runtime is current at each call and caches nothing here.
 */
#include "backend/CatalogueSettings.h"

#include "engine/Runtime.h"

namespace Jov {

CatalogueSettings& CatalogueSettings::Current() { return engine::Runtime::Current().System<CatalogueSettings>(); }

}  // namespace Jov
