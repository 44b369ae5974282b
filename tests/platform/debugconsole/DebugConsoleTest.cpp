/*
 * Exercises the debug console through its static calls: finding, reading, writing and removing
 * options, and running actions. The fixture puts one option container and one action into the
 * console and takes both out again, so the tests share no leftovers. Writes go in as text or as a
 * typed value, and a reply carries either the resulting value or the refusal's text. The tests
 * check the container's plain fields as well, because those show whether a write got through.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <variant>

#include "platform/debugconsole/DebugConsole.h"
#include "platform/debugconsole/OptionContainer.h"

namespace {

namespace console = platform::debugconsole;
using console::DebugConsole;
using console::OptionKind;
using console::OptionValue;

// One option of each kind, over plain fields, and the count of the action's runs.
class SampleOptions final : public console::OptionContainer {
public:
    std::string label = "fixed";
    bool lights = false;
    float height = 0.5f;

    // The lambdas hold this, so the container must stay at one address while it is registered. A
    // setter unpacks the variant with std::get, which throws on another type, so it relies on the
    // console to turn away values of the wrong kind first. SampleLabel has an empty setter, and
    // that is what makes it read-only.
    SampleOptions() {
        AddOption({"SampleLabel", OptionKind::Text, [this] { return OptionValue{label}; }, {},
                   {console::DisplayNameAnnotation{"Sample Label"}}});
        AddOption({"SampleLights", OptionKind::OnOff, [this] { return OptionValue{lights}; },
                   [this](const OptionValue& value) { lights = std::get<bool>(value); },
                   {console::CategoryAnnotation{"Sample"}, console::DescriptionAnnotation{"Lights on."},
                    console::SortAnnotation{3}}});
        AddOption({"SampleHeight", OptionKind::Number, [this] { return OptionValue{height}; },
                   [this](const OptionValue& value) { height = std::get<float>(value); },
                   {console::IncrementAnnotation{0.05}, console::NumberRangeAnnotation{0, 2}}});
    }
};

class DebugConsoleTest : public ::testing::Test {
protected:
    // Member initializers run before this body, so options already exists here. The action holds
    // the fixture's address, so it has to be removed before the fixture goes.
    DebugConsoleTest() {
        DebugConsole::AddOptionContainer(options);
        DebugConsole::AddAction({"SampleAction", "Sample", "", [this] { ++runs; }});
    }
    ~DebugConsoleTest() override {
        DebugConsole::RemoveOptionContainer(*options);
        DebugConsole::RemoveAction("SampleAction");
    }

    std::shared_ptr<SampleOptions> options = std::make_shared<SampleOptions>();
    int runs = 0;
};

TEST_F(DebugConsoleTest, OptionsAreReadWrittenAndRunByNameWithTheirAnnotationsKept) {
    const console::Option* lights = DebugConsole::FindOption("SampleLights");
    ASSERT_NE(lights, nullptr);
    EXPECT_EQ(lights->DisplayName(), "SampleLights");
    EXPECT_EQ(lights->Category(), "Sample");
    EXPECT_EQ(lights->Description(), "Lights on.");
    EXPECT_EQ(lights->Find<console::SortAnnotation>()->priority, 3);
    const console::Option* label = DebugConsole::FindOption("SampleLabel");
    EXPECT_EQ(label->DisplayName(), "Sample Label");
    EXPECT_EQ(label->Category(), console::Option::kDefaultCategory);
    EXPECT_TRUE(label->ReadOnly());
    EXPECT_EQ(DebugConsole::FindOption("SampleHeight")->Find<console::NumberRangeAnnotation>()->max, 2);

    EXPECT_EQ(DebugConsole::Text(DebugConsole::Read("SampleLabel").value), "\"fixed\"");
    EXPECT_EQ(DebugConsole::Text(DebugConsole::WriteText("SampleLights", "ON").value), "on");
    EXPECT_TRUE(options->lights);
    // The option is annotated with the range 0 to 2, yet -0.25 is expected to be accepted: the
    // range is kept as an annotation and does not limit a write.
    const DebugConsole::Reply height = DebugConsole::WriteText("SampleHeight", "-0.25");
    ASSERT_TRUE(height.Ok()) << height.refusal;
    EXPECT_EQ(DebugConsole::Text(height.value), "-0.25");
    EXPECT_TRUE(DebugConsole::Write("SampleLights", OptionValue{false}).Ok());
    EXPECT_FALSE(options->lights);

    // Run answers with an empty text on success and with the reason otherwise, so the counter is
    // checked too.
    EXPECT_EQ(DebugConsole::Run("SampleAction"), "");
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(DebugConsole::Run("NoSuchAction"), "no action named \"NoSuchAction\"");
}

TEST_F(DebugConsoleTest, ARefusedWriteSaysWhyAndChangesNothing) {
    const struct {
        const char* name;
        const char* text;
        const char* refusal;
    } cases[] = {
        {"NoSuchOption", "1", "no option named \"NoSuchOption\""},
        {"SampleLabel", "other", "SampleLabel is read-only"},
        {"SampleLights", "maybe", "SampleLights takes on or off, not \"maybe\""},
        {"SampleLights", "", "SampleLights takes on or off, not \"\""},
        {"SampleHeight", "high", "SampleHeight takes a number, not \"high\""},
        {"SampleHeight", "0.3m", "SampleHeight takes a number, not \"0.3m\""},
        {"SampleHeight", "nan", "SampleHeight takes a number, not \"nan\""},
        {"SampleHeight", "1e39", "SampleHeight takes a number, not \"1e39\""},
    };
    // All three fields are compared after each case, so a write that reaches the wrong option
    // shows up as well. In the number cases, 0.3m has a number only at its front, nan is not
    // finite, and 1e39 is above the largest float, about 3.4e38.
    for (const auto& c : cases) {
        EXPECT_EQ(DebugConsole::WriteText(c.name, c.text).refusal, c.refusal) << c.name << " " << c.text;
        EXPECT_EQ(options->label, "fixed");
        EXPECT_FALSE(options->lights);
        EXPECT_FLOAT_EQ(options->height, 0.5f);
    }
    // A typed value of the wrong kind is named without quotes, as in "not on", while refused text
    // is quoted.
    EXPECT_EQ(DebugConsole::Write("SampleHeight", OptionValue{true}).refusal, "SampleHeight takes a number, not on");
    EXPECT_EQ(DebugConsole::Write("SampleLights", OptionValue{}).refusal, "SampleLights takes on or off, not nothing");
    EXPECT_FLOAT_EQ(options->height, 0.5f);
    EXPECT_EQ(DebugConsole::Read("NoSuchOption").refusal, "no option named \"NoSuchOption\"");
}

TEST_F(DebugConsoleTest, ARemovedContainerIsNoLongerFound) {
    // The fixture's destructor removes the same container again, so removal has to accept one that
    // is already gone.
    DebugConsole::RemoveOptionContainer(*options);
    EXPECT_EQ(DebugConsole::FindOption("SampleLights"), nullptr);
    EXPECT_EQ(DebugConsole::Read("SampleLights").refusal, "no option named \"SampleLights\"");
}

}  // namespace
