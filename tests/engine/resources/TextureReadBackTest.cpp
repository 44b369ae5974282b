/*
 * Checks copying a rectangle of pixels from the active render texture into a plain texture.
 * ReadPixels takes its source from the static setting made by setActive, not from an argument, so
 * the tests set the scene through that call. One test runs a table of rectangles against a render
 * texture filled with red, where a red pixel at the destination proves the copy. The other covers
 * having no active render texture, or one that was not created.
 */
#include <string>

#include "engine/resources/RenderTexture.h"
#include "engine/resources/Texture.h"
#include "support/EngineTest.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::RenderTexture;
using engine::Texture;

class TextureReadBackTest : public testing_support::EngineTest {};

// A 512 x 512 preview read into a 256 x 256 texture, as a preview-to-sprite conversion does.
TEST_F(TextureReadBackTest, ReadBackCopiesOnlyRectanglesInsideBothTextures) {
    RenderTexture preview(512, 512);
    ASSERT_TRUE(preview.Create());
    preview.Fill(Color::red());
    RenderTexture::setActive(&preview);

    // The second row fits to the last pixel on both sides: 500 + 12 = 512 and 244 + 12 = 256. A
    // rectangle that overshoots is refused whole, not clipped: 500 + 20 = 520 passes 512, and 250
    // + 10 = 260 passes 256.
    const struct {
        const char* name;
        Rect source;
        int destX;
        int destY;
        bool read;
    } cases[] = {
        {"the texture's size", {0, 0, 256, 256}, 0, 0, true},
        {"a corner at an offset", {500, 500, 12, 12}, 244, 244, true},
        {"the render texture's whole size", {0, 0, 512, 512}, 0, 0, false},
        {"past the render texture", {500, 0, 20, 10}, 0, 0, false},
        {"before the render texture", {-1, 0, 10, 10}, 0, 0, false},
        {"past the texture", {0, 0, 10, 10}, 250, 0, false},
        {"a negative destination", {0, 0, 10, 10}, 0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new texture for each row, so that HasPixels speaks of this row's read alone.
        Texture texture("sprite", 256, 256);
        log().Clear();
        EXPECT_EQ(texture.ReadPixels(c.source, c.destX, c.destY), c.read);
        EXPECT_EQ(texture.GetPixel(c.destX, c.destY) == Color::red(), c.read);
        EXPECT_EQ(log().Count("out of bounds", engine::LogType::Error), c.read ? 0 : 1);
        if (!c.read) {
            EXPECT_FALSE(texture.HasPixels()) << "nothing was written";
        }
    }
}

TEST_F(TextureReadBackTest, NothingIsReadWithoutACreatedActiveRenderTexture) {
    Texture texture("sprite", 8, 8);
    EXPECT_FALSE(texture.ReadPixels({0, 0, 8, 8}, 0, 0));

    {
        RenderTexture released(8, 8);
        RenderTexture::setActive(&released);
        EXPECT_FALSE(texture.ReadPixels({0, 0, 8, 8}, 0, 0)) << "not created";
    }
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a destroyed texture is active no more";
    EXPECT_FALSE(texture.HasPixels());
}

}  // namespace
