#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/resources/TextAsset.h"

namespace Jov {

// The list of names of the built-in "names" resource, read once when the component is created.
class NamesToList : public engine::Component {
public:
    static inline engine::Ref<NamesToList> Instance;
    static constexpr const char* kResourcePath = "names";

    void OnCreated() override;
    void OnDestroyed() override {
        if (Instance.get() == this) Instance = nullptr;
    }

    std::vector<std::string> nameList;
    engine::Ref<engine::TextAsset> namesJson;

    ENGINE_COPYABLE(engine::Component, nameList, namesJson);
};

}  // namespace Jov
