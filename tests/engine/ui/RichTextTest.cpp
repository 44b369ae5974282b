/*
 * Checks that escaped markup in a name is shown letter for letter, while the same kind of text
 * left unescaped is read as tags.
 */
#include <string>

#include "engine/ui/RichText.h"
#include "support/EngineTest.h"

namespace {

class RichTextTest : public testing_support::EngineTest {};

TEST_F(RichTextTest, ANameWithMarkupWrittenThroughTheEscapeShowsItsCharactersLiterally) {
    auto* row = NewObject("row")->Add<engine::RichText>();
    const std::string name = "<color=#FF0000>Bob</color> & <b>Co</b> \xF0\x9F\x9A\x9A";
    row->setText("<color=#00FF00>" + engine::RichText::EscapeMarkup(name) + "</color>");
    // One run means that only the outer colour tag took effect. The assertion stops the test
    // before Runs()[0] could be read from an empty list.
    ASSERT_EQ(row->Runs().size(), 1u);
    EXPECT_EQ(row->ShownText(), name);
    EXPECT_EQ(row->Runs()[0].color, engine::Color::green());

    row->setText("<color=#FF0000>Bob</color>");
    EXPECT_EQ(row->ShownText(), "Bob") << "unescaped, the same text is markup";
    EXPECT_EQ(row->Runs()[0].color, engine::Color::red());
}

}  // namespace
