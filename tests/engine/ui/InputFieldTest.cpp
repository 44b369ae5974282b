/*
 * Checks where an input field cuts its text and when it runs its two events. The fixture's fields
 * append the text passed by each event to a list, so a test compares whole sequences and a missing
 * or extra call shows.
 */
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "support/EngineTest.h"

namespace {

using engine::InputField;

class InputFieldTest : public testing_support::EngineTest {
protected:
    InputField* NewField() {
        InputField* f = NewObject("field")->Add<InputField>();
        f->changed.AddListener([this](const std::string& t) { changes.push_back(t); });
        f->edited.AddListener([this](const std::string& t) { edits.push_back(t); });
        return f;
    }
    std::vector<std::string> changes;
    std::vector<std::string> edits;
};

TEST_F(InputFieldTest, TheCharacterLimitCutsLongerTextsWithoutSplittingACharacter) {
    struct Case {
        int limit;
        std::string set, expected;
    };
    // Characters are counted, not bytes: at a limit of 3 the accented word keeps three letters in
    // five bytes. The emoji's literal is in two parts because the b would otherwise be read as one
    // more hex digit.
    const std::vector<Case> cases = {
        {0, "no limit at all", "no limit at all"},
        {5, "abcdefgh", "abcde"},
        {5, "abc", "abc"},
        {3, "\xC3\xA9t\xC3\xA9s", "\xC3\xA9t\xC3\xA9"},                    // two-byte letters
        {2, "a\xF0\x9F\x9A\x9A" "b", "a\xF0\x9F\x9A\x9A"},                 // a four-byte emoji
        {-4, "negative means none", "negative means none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        InputField* f = NewField();
        f->setCharacterLimit(c.limit);
        f->setText(c.set);
        EXPECT_EQ(f->text(), c.expected);
    }
}

TEST_F(InputFieldTest, ChangedRunsOnARealChangeAndEditedWhenTheEditEnds) {
    InputField* f = NewField();
    f->setText("truck");
    f->setText("truck");
    f->SetWithoutNotify("trucker");
    f->setCharacterLimit(5);  // cuts the current text, notifying
    f->setText("trucks");     // cut to the text already there
    f->EndEdit();
    // The first entry comes from the first setText, the second from the new limit cutting
    // "trucker" to five characters.
    EXPECT_EQ(changes, (std::vector<std::string>{"truck", "truck"}));
    EXPECT_EQ(edits, std::vector<std::string>{"truck"});
}

}  // namespace
