#include "ui/menu/OnlineStations.h"

#include "engine/Prefs.h"

namespace TorvenNet_::UserInterface::SubInterface::UIObject {

void OnlineStations::OnCreated() {
    Instance = this;
    stationChild = engine::Prefs::GetInt(kStartPointKey, 0);
}

// A later scene must not reach a station list that is gone.
void OnlineStations::OnDestroyed() {
    if (Instance.get() == this) Instance = nullptr;
}

}  // namespace TorvenNet_::UserInterface::SubInterface::UIObject
