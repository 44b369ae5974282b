/*
 * Pairs jump points by the number in their names and builds navigation links between them.
 * NavMeshPointAdd has to run first: it collects the children and splits their names, and
 * NavMeshFix works on those lists without looking at the children again. The name lists run
 * parallel to navmeshIn and navmeshOut, so an index in one is valid for the other.
 */
#include "gameplay/NavMeshFixer.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/navigation/NavMeshLink.h"

namespace Jov {

namespace {

// Always gives at least one part, which is why callers may use front(). "JumpPoint12_in" at '_'
// gives "JumpPoint12" and "in"; "JumpPoint12" at 't' gives "JumpPoin" and "12". Two separators in
// a row give an empty part between them.
NavMeshFixer::Parts Split(std::string_view text, char at) {
    NavMeshFixer::Parts parts;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == at) {
            parts.emplace_back(text.substr(from, i - from));
            from = i + 1;
        }
    return parts;
}

// The number after the "t" of "JumpPoint" in the part of the name before the first "_".
std::optional<int> NumberOf(const NavMeshFixer::Parts& byT) {
    if (byT.size() < 2) return std::nullopt;
    const std::string& digits = byT[1];
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // The whole text has to be a number that fits an int: "07" gives 7, while "12b", an empty text
    // or an overflow gives none.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.empty()) return std::nullopt;
    return number;
}

// Replaces the first occurrence only and returns the name unchanged if there is none.
std::string Replaced(std::string name, std::string_view what, std::string_view with) {
    if (const auto at = name.find(what); at != std::string::npos) name.replace(at, what.size(), with);
    return name;
}

}  // namespace

void NavMeshFixer::NavMeshPointAdd() {
    Allnavmesh.clear();
    navmeshIn.clear();
    navmeshOut.clear();
    splitArrayList.clear();
    splitArrayListO.clear();
    splitArray.clear();
    splitArrayO.clear();
    splitArrayINList.clear();
    splitArrayINListOut.clear();
    splitArrayIN.clear();
    splitArrayOut.clear();
    split2List.clear();
    splitOut2List.clear();
    navmeshDifferent.clear();

    for (const auto& child : gameObject().children()) {
        const std::string& name = child->name();
        if (name.find(kJumpPoint) == std::string::npos) continue;
        Allnavmesh.emplace_back(&child->transform());
        // Two separate tests, so a name holding both marks lands in both lists.
        if (name.find(kIn) != std::string::npos) navmeshIn.emplace_back(&child->transform());
        if (name.find(kOut) != std::string::npos) navmeshOut.emplace_back(&child->transform());
    }
    for (const auto& in : navmeshIn) {
        const std::string expected = Replaced(in->gameObject().name(), kIn, kOut);
        // This check compares whole names, while NavMeshFix compares numbers: "JumpPoint3_in" is
        // reported if the only partner is "JumpPoint3_out_b", yet is linked to it.
        const bool found = std::any_of(navmeshOut.begin(), navmeshOut.end(),
                                       [&](const auto& out) { return out && out->gameObject().name() == expected; });
        if (!found) engine::Log::Error("Null " + expected);
    }
    for (const auto& in : navmeshIn) splitArray = splitArrayList.emplace_back(Split(in->gameObject().name(), '_'));
    for (const auto& out : navmeshOut) splitArrayO = splitArrayListO.emplace_back(Split(out->gameObject().name(), '_'));
}

void NavMeshFixer::NavMeshFix() {
    // Old links go first, so running the tool again does not pile up links on an in point.
    for (const auto& in : navmeshIn)
        if (in)
            for (auto* link : in->gameObject().GetAll<platform::navigation::NavMeshLink>()) engine::World::DestroyNow(link);

    splitArrayINList.clear();
    splitArrayINListOut.clear();
    for (const Parts& parts : splitArrayList) splitArrayIN = splitArrayINList.emplace_back(Split(parts.front(), 't'));
    for (const Parts& parts : splitArrayListO) splitArrayOut = splitArrayINListOut.emplace_back(Split(parts.front(), 't'));

    split2List.clear();
    splitOut2List.clear();
    std::vector<std::optional<int>> outNumbers;
    for (const Parts& byT : splitArrayINListOut) {
        // Names without a number keep an empty slot here, so that outNumbers stays in step with
        // navmeshOut; splitOut2List leaves them out.
        outNumbers.push_back(NumberOf(byT));
        if (outNumbers.back()) splitOut2List.push_back(*outNumbers.back());
    }
    for (std::size_t i = 0; i < navmeshIn.size() && i < splitArrayINList.size(); ++i) {
        if (!navmeshIn[i]) continue;
        const std::optional<int> number = NumberOf(splitArrayINList[i]);
        if (!number) {
            // Its old links are already gone, so this point ends up with none.
            engine::Log::Warning("NavMeshFix: " + navmeshIn[i]->gameObject().name() + " has no jump-point number");
            continue;
        }
        split2List.push_back(*number);
        auto* link = navmeshIn[i]->gameObject().Add<platform::navigation::NavMeshLink>();
        link->startTransform = navmeshIn[i];
        // There is no early exit: if several out points share the number, the last one becomes the
        // end.
        for (std::size_t o = 0; o < navmeshOut.size() && o < outNumbers.size(); ++o)
            if (outNumbers[o] == number) link->endTransform = navmeshOut[o];
    }
    navmeshDifferent.clear();
    // In numbers 1, 2, 2, 3 against out numbers 1, 3 leave just 2, listed once.
    for (int number : split2List)
        if (std::find(splitOut2List.begin(), splitOut2List.end(), number) == splitOut2List.end() &&
            std::find(navmeshDifferent.begin(), navmeshDifferent.end(), number) == navmeshDifferent.end())
            navmeshDifferent.push_back(number);
}

}  // namespace Jov
