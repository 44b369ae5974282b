// Every JSON record of the backend contract, written and read back. A record filled with a value other than its
// default in every declared field must come back equal, and its layout must be covered by its declared fields,
// so a member left out of a record's JsonFields() fails here.
//
// Each RecordRoundTrip*Test.cpp source beside this header registers the three checks for the records of one folder
// of models/ (the largest folders in two, by name), as "RecordRoundTrip/<record>.<check>"; a new record joins the
// list of its folder's source. One list of every record would make a single source that takes minutes to compile,
// and the checks are registered one record at a time rather than as a typed suite, whose recursive registration
// the optimiser expands into one huge function per source.

#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/json/FieldKinds.h"
#include "models/json/JsonSchema.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"

namespace record_round_trip {

using namespace MAVO3::Server::Domain::Models;

template <class T>
struct IsBase : std::false_type {};
template <class B>
struct IsBase<JsonBaseFields<B>> : std::true_type {};

// Gives every field a value other than the one it holds, with texts that need escaping, absent entries inside
// lists and maps, numbers beyond the signed range and floats that have no short decimal form.
class Filler {
public:
    template <class R>
    void FillRecord(R& record) {
        std::apply([&](const auto&... spec) { (FillSpec(record, spec), ...); }, R::JsonFields());
    }

private:
    template <class R, class Spec>
    void FillSpec(R& record, const Spec& spec) {
        if constexpr (IsBase<Spec>::value) {
            FillRecord(static_cast<typename BaseOf<Spec>::type&>(record));
        } else {
            Fill(record.*spec.member);
        }
    }

    template <class Spec>
    struct BaseOf;
    template <class B>
    struct BaseOf<JsonBaseFields<B>> {
        using type = B;
    };

    // Out of line: inlined, a list or map of records would carry a copy of the filling of every record inside it.
    template <class V>
    [[gnu::noinline]] void Fill(V& value) {
        const int n = ++counter_;
        if constexpr (std::is_same_v<V, bool>) {
            value = !value;
        } else if constexpr (std::is_same_v<V, int>) {
            value = -1000 - n;
        } else if constexpr (std::is_same_v<V, std::uint32_t>) {
            value = 3'000'000'000u + static_cast<std::uint32_t>(n);
        } else if constexpr (std::is_same_v<V, float>) {
            value = 1.0f / static_cast<float>(n + 2);
        } else if constexpr (std::is_enum_v<V>) {
            value = static_cast<V>((static_cast<int>(value) + 1) % static_cast<int>(ModelEnum::Count<V>()));
        } else if constexpr (std::is_same_v<V, std::string>) {
            value = "t" + std::to_string(n) + " \"q\" \\ \xc3\xa9";
        } else if constexpr (IsOptional<V>::value) {
            typename V::value_type present{};
            Fill(present);
            value = std::move(present);
        } else if constexpr (IsShared<V>::value) {
            value = std::make_shared<typename V::element_type>();
            FillRecord(*value);
        } else if constexpr (IsVector<V>::value) {
            value.clear();
            for (int i = 0; i < 2; ++i) {
                typename V::value_type element{};
                Fill(element);
                value.push_back(std::move(element));
            }
            if constexpr (IsOptional<typename V::value_type>::value || IsShared<typename V::value_type>::value)
                value.emplace_back();  // an absent element
        } else if constexpr (IsOrderedMap<V>::value) {
            value = V();
            typename V::Entry::second_type first{};
            typename V::Entry::second_type second{};
            Fill(first);
            Fill(second);
            // Keys out of sorted order, so a map that sorts them shows.
            value.Set("zeta", std::move(first));
            value.Set("alpha", std::move(second));
            value.Set("mu", typename V::Entry::second_type{});
        } else {
            FillRecord(value);
        }
    }

    int counter_ = 0;
};

// Field-by-field equality through the declared fields; nested records are compared by value.
class Comparer {
public:
    template <class R>
    static bool SameRecord(const R& a, const R& b) {
        return std::apply([&](const auto&... spec) { return (SameSpec(a, b, spec) && ...); }, R::JsonFields());
    }

private:
    template <class R, class Spec>
    static bool SameSpec(const R& a, const R& b, const Spec& spec) {
        if constexpr (IsBase<Spec>::value) {
            return SameBase(a, b, spec);
        } else {
            return Same(a.*spec.member, b.*spec.member);
        }
    }

    template <class R, class B>
    static bool SameBase(const R& a, const R& b, JsonBaseFields<B>) {
        return SameRecord(static_cast<const B&>(a), static_cast<const B&>(b));
    }

    template <class V>
    static bool Same(const V& a, const V& b) {
        if constexpr (std::is_same_v<V, float>) {
            return std::memcmp(&a, &b, sizeof(float)) == 0;
        } else if constexpr (std::is_arithmetic_v<V> || std::is_enum_v<V> || std::is_same_v<V, std::string>) {
            return a == b;
        } else if constexpr (IsOptional<V>::value) {
            return a.has_value() == b.has_value() && (!a || Same(*a, *b));
        } else if constexpr (IsShared<V>::value) {
            return (a == nullptr) == (b == nullptr) && (!a || SameRecord(*a, *b));
        } else if constexpr (IsVector<V>::value) {
            if (a.size() != b.size()) return false;
            for (std::size_t i = 0; i < a.size(); ++i)
                if (!Same(a[i], b[i])) return false;
            return true;
        } else if constexpr (IsOrderedMap<V>::value) {
            if (a.size() != b.size()) return false;
            for (auto ia = a.begin(), ib = b.begin(); ia != a.end(); ++ia, ++ib)
                if (ia->first != ib->first || !Same(ia->second, ib->second)) return false;
            return true;
        } else {
            return SameRecord(a, b);
        }
    }
};

// The bytes of a record that its declared fields (and bases) occupy.
class Layout {
public:
    struct Range {
        std::size_t offset;
        std::size_t size;
        std::size_t align;
    };

    template <class R>
    static std::vector<Range> Declared(const R& record) {
        std::vector<Range> ranges;
        Collect(record, reinterpret_cast<const char*>(&record), ranges);
        if constexpr (std::is_base_of_v<IEconomyItem, R>) {
            // The marker base holds only the pointer to the kind's virtual table.
            const auto* marker = static_cast<const IEconomyItem*>(&record);
            ranges.push_back({Offset(marker, reinterpret_cast<const char*>(&record)), sizeof(IEconomyItem),
                              alignof(IEconomyItem)});
        }
        SortByOffset(ranges);
        return ranges;
    }

    // Empty when every byte is a declared field or the least padding the compiler needs between them.
    template <class R>
    static std::string Uncovered(const R& record) {
        if constexpr (std::is_empty_v<R>) return {};
        return Gaps(Declared(record), sizeof(R), alignof(R));
    }

private:
    template <class T>
    static std::size_t Offset(const T* part, const char* whole) {
        return static_cast<std::size_t>(reinterpret_cast<const char*>(part) - whole);
    }

    static std::size_t AlignUp(std::size_t value, std::size_t align) { return (value + align - 1) / align * align; }

    // The sort and the gap search depend on no record type: kept out of the templates and out of line, they are
    // compiled once per test source instead of once per record.
    [[gnu::noinline]] static void SortByOffset(std::vector<Range>& ranges) {
        std::sort(ranges.begin(), ranges.end(), [](const Range& a, const Range& b) { return a.offset < b.offset; });
    }

    // Uncovered() for a record of `size` and `align` whose declared ranges, sorted, are `declared`.
    [[gnu::noinline]] static std::string Gaps(const std::vector<Range>& declared, std::size_t size,
                                              std::size_t align) {
        std::size_t cursor = 0;
        for (const Range& range : declared) {
            if (range.offset != AlignUp(cursor, range.align))
                return "bytes " + std::to_string(cursor) + " to " + std::to_string(range.offset) + " are undeclared";
            cursor = range.offset + range.size;
        }
        if (AlignUp(cursor, align) != size)
            return "bytes " + std::to_string(cursor) + " to " + std::to_string(size) + " are undeclared";
        return {};
    }

    template <class R>
    static void Collect(const R& record, const char* whole, std::vector<Range>& ranges) {
        std::apply([&](const auto&... spec) { (CollectSpec(record, whole, ranges, spec), ...); }, R::JsonFields());
    }

    template <class R, class Owner, class V>
    static void CollectSpec(const R& record, const char* whole, std::vector<Range>& ranges,
                            const JsonField<Owner, V>& field) {
        ranges.push_back({Offset(&(record.*field.member), whole), sizeof(V), alignof(V)});
    }

    template <class R, class B>
    static void CollectSpec(const R& record, const char* whole, std::vector<Range>& ranges, JsonBaseFields<B>) {
        Collect(static_cast<const B&>(record), whole, ranges);
    }
};

// The three checks of one record.
template <class R>
struct Checks {
    static void EveryFieldSurvivesWriteAndRead() {
        R filled;
        Filler().FillRecord(filled);
        const std::string text = ModelJson::Write(filled);
        const auto read = ModelJson::Read<R>(text);
        ASSERT_TRUE(read.Ok()) << read.Error() << "\n" << text;
        ASSERT_NE(read.Value(), nullptr);
        EXPECT_TRUE(Comparer::SameRecord(filled, *read.Value())) << text << "\n" << ModelJson::Write(*read.Value());
        EXPECT_EQ(ModelJson::Write(*read.Value()), text);
    }

    static void DefaultSurvivesWriteAndRead() {
        const R defaults;
        const std::string text = ModelJson::Write(defaults);
        const auto read = ModelJson::Read<R>(text);
        ASSERT_TRUE(read.Ok()) << read.Error() << "\n" << text;
        EXPECT_TRUE(Comparer::SameRecord(defaults, *read.Value())) << text;
        // An empty object gives exactly the default record.
        const auto empty = ModelJson::Read<R>("{}");
        ASSERT_TRUE(empty.Ok()) << empty.Error();
        EXPECT_EQ(ModelJson::Write(*empty.Value()), text);
    }

    static void DeclaredFieldsCoverTheRecord() {
        const R record;
        EXPECT_EQ(Layout::Uncovered(record), "");
    }
};

// One registered test: a check of one record.
class RecordCheck : public ::testing::Test {
public:
    explicit RecordCheck(void (*check)()) : check_(check) {}
    void TestBody() override { check_(); }

private:
    void (*check_)();
};

// Registers the three checks under "RecordRoundTrip/<record>", with the record's type as the test's type.
void RegisterChecks(const std::string& record, void (*everyField)(), void (*defaults)(), void (*layout)(),
                    const char* file, int line);
std::string RecordName(const char* mangled);

template <class R>
[[gnu::noinline]] void RegisterRecord(const char* file, int line) {
    RegisterChecks(RecordName(typeid(R).name()), &Checks<R>::EveryFieldSurvivesWriteAndRead,
                   &Checks<R>::DefaultSurvivesWriteAndRead, &Checks<R>::DeclaredFieldsCoverTheRecord, file, line);
}

template <class... Records>
bool RegisterRecords(const char* file, int line) {
    (RegisterRecord<Records>(file, line), ...);
    return true;
}

}  // namespace record_round_trip
