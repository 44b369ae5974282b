#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "engine/resources/AssetFactory.h"
#include "engine/resources/Template.h"

namespace engine {

// The keys Streaming loads by: sprites, textures, render textures, clips, templates and scenes. Content fills it
// once per process. Keys are exact; nothing is read from disk.
class AssetCatalogue {
public:
    // Either an asset made by its factory or a scene, loaded by name through Scenes.
    struct Entry {
        AssetFactory factory;
        std::string sceneName;
        bool IsScene() const { return !sceneName.empty(); }
    };

    // `make` returns a std::unique_ptr<T>. A key registered again is replaced.
    template <class T, class F>
    static void Register(std::string key, F make) {
        Add(std::move(key), Entry{AssetFactory::Of<T>(std::move(make)), {}});
    }
    static void RegisterTemplate(std::string key, Template::Builder builder);
    static void RegisterScene(std::string key, std::string sceneName);

    // None for an unknown key.
    static const Entry* Find(std::string_view key);

private:
    static void Add(std::string key, Entry entry);
};

}  // namespace engine
