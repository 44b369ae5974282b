#include "engine/Delegate.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/AtomicHandlerList.h"

namespace {

using engine::Delegate;

// A delegate holds its closure itself, in place when it is small and on the heap when not: either way each copy
// holds its own copy of the closure, a move leaves the source empty, and the captures live exactly as long as the
// delegates holding them.
TEST(DelegateTest, EachCopyHoldsItsOwnClosureAndTheCapturesLiveAsLongAsTheDelegates) {
    struct Case {
        const char* what;
        std::function<Delegate<int&>(std::shared_ptr<int>)> make;
    };
    const Case cases[] = {
        {"a small closure",
         [](std::shared_ptr<int> token) {
             return Delegate<int&>([token, calls = 0](int& out) mutable { out = ++calls; });
         }},
        {"a large closure",
         [](std::shared_ptr<int> token) {
             return Delegate<int&>([token, pad = std::string(64, 'x'), calls = 0](int& out) mutable {
                 static_cast<void>(pad);
                 out = ++calls;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto token = std::make_shared<int>(0);
        {
            Delegate<int&> first = c.make(token);
            EXPECT_EQ(token.use_count(), 2);
            int calls = 0;
            first(calls);
            EXPECT_EQ(calls, 1);

            Delegate<int&> copy = first;
            EXPECT_EQ(token.use_count(), 3);
            EXPECT_TRUE(copy == first) << "a copy is the same handler";
            copy(calls);
            EXPECT_EQ(calls, 2) << "the copy starts from the state copied";
            first(calls);
            EXPECT_EQ(calls, 2) << "and goes on apart from the original";

            Delegate<int&> moved = std::move(copy);
            EXPECT_TRUE(copy.IsEmpty());
            EXPECT_EQ(token.use_count(), 3) << "a move takes the closure over";
            moved(calls);
            EXPECT_EQ(calls, 3);

            moved = Delegate<int&>([](int& out) { out = -1; });
            EXPECT_EQ(token.use_count(), 2) << "an assignment drops the closure held before";
            moved(calls);
            EXPECT_EQ(calls, -1);
            moved = first;
            EXPECT_EQ(token.use_count(), 3);
        }
        EXPECT_EQ(token.use_count(), 1) << "every capture is gone with the delegates";
    }

    Delegate<int&> none;
    int out = 0;
    EXPECT_THROW(none(out), std::bad_function_call);
}

// An argument is handed on by reference down to what is bound: a handler taking a reference sees the caller's
// object and costs no copy, one taking a value gets a copy of its own; a handler list raises the same way.
TEST(DelegateTest, AnArgumentIsCopiedOnlyForAHandlerThatTakesItByValue) {
    struct Counted {
        int* copies;
        explicit Counted(int* count) : copies(count) {}
        Counted(const Counted& other) : copies(other.copies) { ++*copies; }
    };
    struct Receiver {
        const Counted* seen = nullptr;
        void Take(const Counted& counted) { seen = &counted; }
    };
    int copies = 0;
    const Counted argument(&copies);
    Receiver receiver;
    bool closureSawTheArgument = false;
    const Delegate<Counted> byReference(&receiver, &Receiver::Take);
    const Delegate<Counted> byValue([&](Counted counted) { closureSawTheArgument = &counted == &argument; });

    byReference(argument);
    EXPECT_EQ(copies, 0);
    EXPECT_EQ(receiver.seen, &argument);
    byValue(argument);
    EXPECT_EQ(copies, 1);
    EXPECT_FALSE(closureSawTheArgument);

    engine::AtomicHandlerList<Counted> handlers;
    handlers.Add(byReference);
    handlers.Add(byValue);
    copies = 0;
    handlers.Call(argument);
    EXPECT_EQ(copies, 1);
}

}  // namespace
