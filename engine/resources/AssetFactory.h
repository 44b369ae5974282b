#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/Object.h"

namespace engine {

// How content makes an asset on demand: the asset's kind (its type) and a function that builds it. Assets are
// made on their first load in a run and belong to that run, so registration can happen once per process.
struct AssetFactory {
    const std::type_info* kind = &typeid(void);
    std::function<std::unique_ptr<Object>()> make;

    bool IsKind(const std::type_info& type) const { return *kind == type; }

    // `make` returns a std::unique_ptr<T> (of T or a type derived from it).
    template <class T, class F>
    static AssetFactory Of(F make) {
        static_assert(std::is_base_of_v<Object, T>, "assets are engine objects");
        return {&typeid(T), [make = std::move(make)]() -> std::unique_ptr<Object> {
                    // Typed here, so an asset is always of the kind it was registered as.
                    std::unique_ptr<T> made = make();
                    return made;
                }};
    }
};

}  // namespace engine
