/*
 * Pins down the exact results of small helpers for number texts, range mapping, route length and
 * class colours, mostly through tables of input and expected output. Two settings outside the
 * fixture shape the results: the display culture, which the constructor fixes to comma groups and
 * a decimal point, and the path finder, which tests replace and the destructor clears so that no
 * stub reaches a later test. The number label is a component rather than a function, so it needs
 * an object and a step before its text can be read.
 */
#include <string>
#include <vector>

#include "core/helpers/CharacterClassColorHelper.h"
#include "core/helpers/JovMathf.h"
#include "core/helpers/KMFinderHelper.h"
#include "core/helpers/NumberFloatManager.h"
#include "core/helpers/NumberFormat.h"
#include "engine/App.h"
#include "engine/ui/Text.h"
#include "platform/navigation/NavMesh.h"
#include "support/EngineTest.h"

namespace {

using engine::Vector3;
using Jov::NumberFloatManager;
using platform::navigation::NavMesh;
using platform::navigation::NavMeshPath;
using platform::navigation::NavMeshPathStatus;

class HelpersTest : public testing_support::EngineTest {
protected:
    HelpersTest() { engine::App::Test::SetCulture(",", ".", "$"); }
    ~HelpersTest() override { NavMesh::Test::SetPathFinder({}); }

    void PathIs(NavMeshPathStatus status, std::vector<Vector3> corners) {
        // Captures by copy, because the finder is called after PathIs has returned. It ignores the
        // end points it is given.
        NavMesh::Test::SetPathFinder([=](Vector3, Vector3, int, NavMeshPath& path) {
            path.status = status;
            path.corners = corners;
        });
    }
};

TEST_F(HelpersTest, NumberTexts) {
    struct FloatCase {
        float number;
        const char* fix;
        const char* comma;
    };
    // NumberFix rounds to whole thousands, so 400 gives 0K and 999 gives 1K. NumberWithComma keeps
    // the fraction of small numbers (0.5) but rounds and groups from a thousand up: 1234.6 becomes
    // 1,235.
    const FloatCase cases[] = {
        {0, "0K", "0"},
        {0.5f, "0K", "0.5"},
        {0.1f, "0K", "0.1"},
        {0.0001f, "0K", "0.0001"},
        {0.00001f, "0K", "1E-05"},
        {1, "0K", "1"},
        {400, "0K", "400"},
        {999, "1K", "999"},
        {1234.6f, "1K", "1,235"},
        {1500, "2K", "1,500"},
        {12345, "12K", "12,345"},
        {2500000, "2,500K", "2,500,000"},
        {1234567890.f, "1,234,568K", "1,234,567,936"},  // the float's own value
        {-1500, "-2K", "-1500"},
        {-0.25f, "0K", "-0.25"},
    };
    for (const FloatCase& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(NumberFloatManager::NumberFix(c.number), c.fix);
        EXPECT_EQ(NumberFloatManager::NumberWithComma(c.number), c.comma);
    }

    struct IntCase {
        int number;
        const char* comma;
    };
    // The int overload groups negative numbers too, while the float one above leaves -1500
    // ungrouped. The last case is the smallest int, written as a subtraction because 2147483648
    // does not fit an int literal.
    for (const IntCase c : {IntCase{0, "0"}, IntCase{7, "7"}, IntCase{1234567, "1,234,567"}, IntCase{-1234, "-1,234"},
                            IntCase{-2147483647 - 1, "-2,147,483,648"}})
        EXPECT_EQ(NumberFloatManager::NumberWithComma(c.number), c.comma) << c.number;

    // Separators follow the display culture.
    engine::App::Test::SetCulture(".", ",", "€");
    EXPECT_EQ(NumberFloatManager::NumberWithComma(1234567), "1.234.567");
    EXPECT_EQ(NumberFloatManager::NumberWithComma(0.5f), "0,5");
    EXPECT_EQ(NumberFloatManager::NumberFix(2500000), "2.500K");
}

TEST_F(HelpersTest, NumberFormatShowsWholeNumbersInThousands) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Blanks around the number and one leading plus are accepted. A text that is no whole number,
    // or is too large for an int, stays as it was.
    for (const Case c : {Case{"12345", "12K"}, Case{" 999 ", "1K"}, Case{"+1500", "2K"}, Case{"+-5", "+-5"}, Case{"12.5", "12.5"},
                         Case{"abc", "abc"}, Case{"", ""}, Case{"99999999999", "99999999999"}}) {
        auto* object = NewObject("Counter");
        auto* text = object->Add<engine::Text>();
        text->setText(c.text);
        // Added after the text is set, since the component rewrites what it finds there; the
        // result is read one step later.
        object->Add<Jov::NumberFormat>();
        Step();
        EXPECT_EQ(text->text(), c.shown) << c.text;
    }
}

TEST_F(HelpersTest, RangeMappingDoesNotClamp) {
    EXPECT_FLOAT_EQ(Jov::JovMathf::Clamp(5, {0, 10}, {0, 1}, 1), 0.5f);
    // 20 is two input ranges above the start, so it maps to 2, beyond the output's end. In the
    // next check -5 lies half a range below: 1 - 0.5 * 2 = 0, under the output's start of 1.
    EXPECT_FLOAT_EQ(Jov::JovMathf::Clamp(20, {0, 10}, {0, 1}, 1), 2.f);
    EXPECT_FLOAT_EQ(Jov::JovMathf::Clamp(-5, {0, 10}, {1, 3}, 4), 0.f);
}

TEST_F(HelpersTest, RemainingDistanceOverTheRoute) {
    using Jov::Helper::KMFinderHelper;
    struct Case {
        NavMeshPathStatus status;
        std::vector<Vector3> corners;
        int metres;
    };
    // The expected values fit 17.5 units to a kilometre with the remainder dropped: 69 / 17.5 =
    // 3.94 gives 3 km and 140 / 17.5 gives 8 km. A partial route counts like a complete one, an
    // invalid one gives 0 whatever corners it has.
    const std::vector<Case> cases = {
        // 34.9 and 36.0 truncate to 34 + 36 = 70 units: 4 km.
        {NavMeshPathStatus::Complete, {{0, 0, 0}, {34.9f, 0, 0}, {34.9f, 36, 0}}, 4000},
        {NavMeshPathStatus::Complete, {{0, 0, 0}, {69.9f, 0, 0}}, 3000},
        {NavMeshPathStatus::Partial, {{0, 0, 0}, {0, 0, 140}}, 8000},
        {NavMeshPathStatus::Invalid, {{0, 0, 0}, {0, 0, 140}}, 0},
        {NavMeshPathStatus::Complete, {{0, 0, 0}, {3e9f, 0, 0}, {0, 0, 0}}, 2147483647},  // saturates
    };
    for (const Case& c : cases) {
        PathIs(c.status, c.corners);
        EXPECT_EQ(KMFinderHelper::GetRemainingKm({0, 0, 0}, {1, 1, 1}), c.metres);
        // The result is also left in a static member, which has to be overwritten even when it is
        // 0.
        EXPECT_EQ(KMFinderHelper::totalDistance, c.metres);
    }
    // Without a path finder there is no route, and the straight line of 100 units is not used in
    // its place.
    NavMesh::Test::SetPathFinder({});
    EXPECT_EQ(KMFinderHelper::GetRemainingKm({0, 0, 0}, {100, 0, 0}), 0);
}

TEST_F(HelpersTest, ClassColours) {
    using Jov::Helper::CharacterClassColorHelper;
    using Type = MAVO3::Server::Domain::Models::CharacterClassType;
    EXPECT_EQ(CharacterClassColorHelper::GetClassColor(Type::None), engine::Color::white());
    // A value outside the enumeration falls back to white, the same as None.
    EXPECT_EQ(CharacterClassColorHelper::GetClassColor(static_cast<Type>(42)), engine::Color::white());
    EXPECT_EQ(CharacterClassColorHelper::GetClassColor(Type::VIP), engine::Color::black());
    EXPECT_EQ(CharacterClassColorHelper::GetClassColor(Type::Rare).ToHex(), "446A83");
    EXPECT_EQ(CharacterClassColorHelper::GetClassColor(Type::Heroic).ToHex(), "477747");
}

}  // namespace
