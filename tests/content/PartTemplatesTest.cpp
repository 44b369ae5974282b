/*
 * Loads the seed catalogue and checks, item by item, that the asset the spawner would ask for
 * exists and has the right shape. The item's class decides the check: classes with a template
 * folder are loaded and instantiated, interiors are loaded as textures, and vinyls are looked up
 * in the asset catalogue. Other classes are passed over and not counted.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/templates/PartTemplates.h"
#include "engine/GameObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/resources/AssetCatalogue.h"
#include "engine/resources/BuiltIn.h"
#include "engine/resources/Texture.h"
#include "gameplay/CharacterItem.h"
#include "platform/backend/service/seed/SeedContent.h"
#include "support/EngineTest.h"
#include "truck/BarProperties.h"
#include "truck/RimKeeper.h"
#include "world/SpawnCustomizeHelper.h"
#include "world/SpawnHelper.h"

namespace part_templates_test {

namespace service = platform::backend::service;
using Jov::SpawnHelper;

class PartTemplatesTest : public testing_support::EngineTest {
protected:
    PartTemplatesTest() { content::RegisterPartTemplates(); }
};

// Every part the catalogue sells, or a player owns, must have something to show: a part without its template
// would fail its slot in every walk.
TEST_F(PartTemplatesTest, EverySeedPartCharacterInteriorAndVinylHasWhatTheSpawnerLoads) {
    const auto loaded = service::LoadSeed(service::DefaultSeedFolder());
    ASSERT_TRUE(loaded.seed);
    // Item class to template folder; the item id is appended to the folder to form the path. A new
    // class with templates needs a row here, or its items go unchecked.
    const std::map<std::string, std::string> templateFolders = {
        {"RimFrontLine", SpawnHelper::kRimFolder},
        {"AccessoryConsole", SpawnHelper::kAccessoryConsoleFolder},
        {"AccessoryWindow", SpawnHelper::kAccessoryWindowFolder},
        {"AccessoryLeftWindow", SpawnHelper::kAccessoryLeftWindowFolder},
        {"AccessoryWindshield", SpawnHelper::kAccessoryWindshieldFolder},
        {"AccessoryFan", SpawnHelper::kAccessoryFanFolder},
        {"AccessoryEmoji", SpawnHelper::kAccessoryEmojiFolder},
        {"BarBull", SpawnHelper::kBarBullFolder},
        {"Character", SpawnHelper::kCharacterFolder},
    };
    int checked = 0;
    for (const auto& item : loaded.seed->catalogue) {
        if (const auto folder = templateFolders.find(item.itemClass); folder != templateFolders.end()) {
            const auto found = engine::BuiltIn::Load(folder->second + item.itemId);
            ASSERT_TRUE(found) << item.itemId;
            engine::GameObject* made = engine::BuiltIn::Instantiate(found);
            ASSERT_NE(made, nullptr) << item.itemId;
            EXPECT_EQ(made->name(), item.itemId);
            if (item.itemClass == "RimFrontLine") {
                ASSERT_NE(made->Get<Jov::RimKeeper>(), nullptr);
                EXPECT_TRUE(made->Get<Jov::RimKeeper>()->aoTexture) << item.itemId;
                // One renderer with the RimPaintable material anywhere below the rim is enough;
                // renderers without a shared material are passed over.
                bool paintable = false;
                for (auto* renderer : made->FindAllBelow<engine::MeshRenderer>())
                    paintable |= renderer->SharedMaterial() && renderer->SharedMaterial()->IsNamed("RimPaintable");
                EXPECT_TRUE(paintable) << item.itemId;
            }
            if (item.itemClass == "BarBull") {
                EXPECT_NE(made->Get<Jov::BarProperties>(), nullptr) << item.itemId;
            }
            if (item.itemClass == "Character") {
                EXPECT_NE(made->Get<Jov::CharacterItem>(), nullptr) << item.itemId;
            }
            ++checked;
        } else if (item.itemClass == "Interior") {
            // Any id containing "default" maps to the one shared default texture; other ids name
            // their own file in the interior folder.
            const std::string path = item.itemId.find("default") != std::string::npos
                                         ? std::string(Jov::SpawnCustomizeHelper::kDefaultInteriorTexture)
                                         : Jov::SpawnCustomizeHelper::kInteriorTextureFolder + item.itemId;
            EXPECT_TRUE(engine::BuiltIn::Load<engine::Texture>(path)) << item.itemId;
            ++checked;
        } else if (item.itemClass == "Vinyl") {
            // Vinyls are found by their bare id, without a folder, and only the kind of asset the
            // entry produces is checked.
            const auto* entry = engine::AssetCatalogue::Find(item.itemId);
            ASSERT_NE(entry, nullptr) << item.itemId;
            EXPECT_TRUE(entry->factory.IsKind(typeid(engine::Texture))) << item.itemId;
            ++checked;
        }
    }
    // With an empty catalogue, or one whose classes match nothing above, the loop would pass
    // without having checked anything.
    EXPECT_GT(checked, 0);
}

}  // namespace part_templates_test
