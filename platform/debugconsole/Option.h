#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform::debugconsole {

enum class OptionKind { Text, OnOff, Number };

// What an option reads or is given: nothing (a text option without a value), a text, on/off or a number.
using OptionValue = std::variant<std::monostate, std::string, bool, float>;

// The annotations an option may carry. The console keeps them all; it shows the display name, category and
// description, and records increment, range and sort order for a screen that steps, bounds or orders.
struct DisplayNameAnnotation {
    std::string displayName;
};
struct CategoryAnnotation {
    std::string category;
};
struct DescriptionAnnotation {
    std::string description;
};
struct IncrementAnnotation {
    double increment = 1;
};
struct NumberRangeAnnotation {
    double min = 0;
    double max = 0;
};
struct SortAnnotation {
    int priority = 0;
};
using Annotation = std::variant<DisplayNameAnnotation, CategoryAnnotation, DescriptionAnnotation, IncrementAnnotation,
                                NumberRangeAnnotation, SortAnnotation>;

// One option of a container: found by its name, read with its getter, written (unless read-only) with its
// setter, which the console only ever hands a value of the option's kind.
struct Option {
    static constexpr const char* kDefaultCategory = "Default";

    std::string name;
    OptionKind kind = OptionKind::Text;
    std::function<OptionValue()> get;
    std::function<void(const OptionValue&)> set;  // none: read-only
    std::vector<Annotation> annotations;

    bool ReadOnly() const { return !set; }
    // The annotated display name, else the name.
    std::string DisplayName() const;
    // The annotated category, else kDefaultCategory.
    std::string Category() const;
    std::string Description() const;

    template <class A>
    std::optional<A> Find() const {
        for (const Annotation& annotation : annotations)
            if (const A* found = std::get_if<A>(&annotation)) return *found;
        return std::nullopt;
    }
};

// A parameterless entry the console runs by name.
struct Action {
    std::string name;
    std::string category = Option::kDefaultCategory;
    std::string displayName;  // empty: the name
    std::function<void()> run;
};

}  // namespace platform::debugconsole
