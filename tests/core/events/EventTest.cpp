/*
 * Checks the calling order, handler identity and lifetime rules of Jov::Event by letting each
 * handler append a word to a shared trace and comparing the whole sequence. The fixture owns the
 * trace, a log capture, one event and three listeners; closures and listeners write to the same
 * trace, so tests clear it to look at one raise alone. Handlers run from the newest to the oldest,
 * so expected traces read backwards from the order of the `+=` lines. The captured log is a second
 * witness, because a duplicate add and each handler run by a one-argument raise write a warning.
 */
#include "core/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/Object.h"
#include "engine/TypeName.h"

namespace {

using Trace = std::vector<std::string>;

// A receiver with the lifetime of an engine object: deleting it marks its handlers dead.
class Listener : public engine::Object {
public:
    Listener(std::string name, Trace& trace) : engine::Object(std::move(name)), trace_(trace) {}
    void OnValue(int) { trace_.push_back(name()); }
    // The suffix would give it away in the trace if the event ran this method in place of OnValue.
    void OnOther(int) { trace_.push_back(name() + ".other"); }

private:
    // Held by reference, so the trace has to outlive the listener; the fixture declares it first
    // for that reason.
    Trace& trace_;
};

// A plain function has no captures, so FreeHandler reaches the fixture's trace through this
// pointer. It is set only between SetUp and TearDown; running the handler at another time would
// dereference null.
Trace* freeTrace = nullptr;
void FreeHandler(int) { freeTrace->push_back("free"); }

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The console switch is not part of the fixture, so TearDown has to turn it back on for
        // whatever runs next.
        engine::Log::SetConsoleOutput(false);
        freeTrace = &trace;
    }
    void TearDown() override {
        freeTrace = nullptr;
        engine::Log::SetConsoleOutput(true);
    }

    // A closure handler that records `name` when it runs.
    Jov::Handler<int> Record(std::string name) {
        // Each call makes a new closure, so two results with the same name are not equal. A test
        // that wants to remove one must keep the returned handler. It captures `this` and must not
        // run after the fixture is gone.
        return Jov::Handler<int>([this, name](int) { trace.push_back(name); });
    }

    // Members are destroyed from the last to the first, so the listeners go before the event, and
    // the trace they all write to goes last.
    Trace trace;
    engine::LogCapture log;
    Jov::Event<int> event{"TestEvent"};
    Listener a{"a", trace};
    Listener b{"b", trace};
    Listener c{"c", trace};
};

TEST_F(EventTest, HandlersRunFromTheLastAddedToTheFirst) {
    // A raise with no handlers leaves no trace entry and no log line.
    event.Call(1);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(log.Lines().empty());

    event += {&a, &Listener::OnValue};
    event += {&b, &Listener::OnValue};
    event += {&c, &Listener::OnValue};
    event.Call(1);
    // The second raise shows that running a handler does not use it up.
    event.Call(2);
    EXPECT_EQ(trace, (Trace{"c", "b", "a", "c", "b", "a"}));
}

TEST_F(EventTest, SameHandlerAddedTwiceWarnsOnceAndRunsTwiceUntilOneRemoval) {
    event += {&a, &Listener::OnValue};
    event += {&a, &Listener::OnValue};
    // The warning comes from the add itself, and the second entry is still accepted. The count has
    // to be taken before the first raise, which adds log lines of its own.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Warning);
    EXPECT_EQ(log.Lines()[0].message, "Event duplicate subscription detected: TestEvent");

    event.Call(1);
    EXPECT_EQ(trace, (Trace{"a", "a"}));

    trace.clear();
    // Takes out one of the two equal entries, not both.
    event -= {&a, &Listener::OnValue};
    event.Call(1);
    EXPECT_EQ(trace, (Trace{"a"}));
}

TEST_F(EventTest, HandlerIdentity) {
    // Built anew from the same object and method: equal, so it removes the one added earlier.
    event += {&a, &Listener::OnValue};
    event -= Jov::Handler<int>(&a, &Listener::OnValue);
    // A free function equals itself.
    event += &FreeHandler;
    event -= &FreeHandler;
    // A closure equals only copies of the handler it was made into.
    const Jov::Handler<int> closure = Record("closure");
    event += closure;
    event -= closure;
    event.Call(1);
    EXPECT_TRUE(trace.empty());
    // An empty log here covers both sides: no add was taken for a duplicate and no handler ran,
    // since each run would have left a line.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventTest, RemovingAHandlerThatIsNotThereChangesNothing) {
    event += {&a, &Listener::OnValue};
    event += Record("closure");

    const std::vector<Jov::Handler<int>> strangers = {
        {&b, &Listener::OnValue},  // same method, other object
        {&a, &Listener::OnOther},  // same object, other method
        &FreeHandler,              // never added
        Record("closure"),         // another closure doing the same
        {},                        // empty
    };
    // Removing a stranger is silent. The log is checked before the raise, because the two
    // remaining handlers log when they run.
    for (const auto& stranger : strangers) event -= stranger;
    EXPECT_TRUE(log.Lines().empty());

    event.Call(1);
    EXPECT_EQ(trace, (Trace{"closure", "a"}));
}

TEST_F(EventTest, HandlerThatRemovesItselfFinishesAndTheOthersRunOnce) {
    // Declared before the closure so that the closure can refer to it; it holds the real handler
    // by the time the event is raised.
    Jov::Handler<int> self;
    // The capture outlives the removal: reading it after `-=` must not touch freed memory.
    self = Jov::Handler<int>([this, &self, tag = std::string(64, 's')](int) {
        event -= self;
        trace.push_back(tag.substr(0, 4));
    });
    // The self-removing handler sits between two others, so the trace shows that neither the one
    // before it nor the one after it is skipped or repeated.
    event += {&a, &Listener::OnValue};
    event += self;
    event += {&c, &Listener::OnValue};

    event.Call(1);
    EXPECT_EQ(trace, (Trace{"c", "ssss", "a"}));
    trace.clear();
    event.Call(1);
    EXPECT_EQ(trace, (Trace{"c", "a"}));
}

TEST_F(EventTest, HandlerRemovedInANestedRaiseLivesUntilItReturns) {
    Jov::Handler<int> outer;
    outer = Jov::Handler<int>([this, &outer, tag = std::string(64, 'o')](int depth) {
        if (depth == 0) {
            event.Call(1);  // the inner raise runs this handler again, which removes it
            trace.push_back(tag.substr(0, 5));
        } else {
            event -= outer;
            trace.push_back("inner");
        }
    });
    event += {&a, &Listener::OnValue};
    event += outer;

    // Depth 0 enters the outer handler, which raises depth 1. That inner raise runs the handler
    // again (it removes itself, "inner") and then a. Back in the outer call the captured text is
    // read ("ooooo"), and the outer raise goes on to a.
    event.Call(0);
    EXPECT_EQ(trace, (Trace{"inner", "a", "ooooo", "a"}));
}

TEST_F(EventTest, HandlerAddedDuringARaiseRunsFirstInTheNextOne) {
    bool added = false;
    event += {&a, &Listener::OnValue};
    // The 64-character string is longer than the usual in-place buffer of std::string, so its text
    // sits on the heap, where a read after the closure's destruction can be caught by a memory
    // checker.
    event += Jov::Handler<int>([&, tag = std::string(64, 'x')](int) {
        // Enough new entries to move the list's storage while this handler runs.
        if (!added)
            for (int i = 0; i < 40; ++i) event += Record("new" + std::to_string(i));
        added = true;
        trace.push_back(tag.substr(0, 5));
    });

    event.Call(1);
    EXPECT_EQ(trace, (Trace{"xxxxx", "a"}));
    trace.clear();
    event.Call(1);
    // 40 new entries, the adding handler and a make 42. The last added runs first, so new39 is at
    // index 0 and new0 at index 39.
    ASSERT_EQ(trace.size(), 42u);
    EXPECT_EQ(trace.front(), "new39");
    EXPECT_EQ(trace[39], "new0");
    EXPECT_EQ(trace[40], "xxxxx");
    EXPECT_EQ(trace[41], "a");
}

TEST_F(EventTest, ARaiseCallsEachEntryAtMostOnceInTheOrderTheListStoodIn) {
    // A handler that runs twice in one raise doubles its effect (a purchase, a grant): whatever the handlers
    // do to the list, entries removed before their turn are passed over and none runs again.
    const Jov::Handler<int> ha(&a, &Listener::OnValue);
    const Jov::Handler<int> hb(&b, &Listener::OnValue);
    const Jov::Handler<int> hc(&c, &Listener::OnValue);
    // Lives outside the case that fills it, because its handler reads it during the raise, when
    // the locals of `fill` are gone.
    Jov::Handler<int> twice;
    struct Case {
        const char* what;
        std::function<void(Jov::Event<int>&)> fill;
        // `first` is the trace of the first raise and `next` that of a second raise on the same
        // event, which shows what the first one left in the list.
        Trace first;
        Trace next;
    };
    const std::vector<Case> cases = {
        {"removes the two entries below it",
         [&](Jov::Event<int>& e) {
             e += ha;
             e += hb;
             e += hc;
             // In a plain array the remover would slide from index 3 to index 1 after both
             // removals, and a simple countdown would meet it there a second time.
             e += Jov::Handler<int>([&](int) {
                 e -= hb;
                 e -= hc;
                 trace.push_back("d");
             });
         },
         {"d", "a"},
         {"d", "a"}},
        {"removes the entry below it and adds one",
         [&](Jov::Event<int>& e) {
             e += ha;
             e += hb;
             // The flag is part of the closure's own state, so it has to survive from one raise to
             // the next; otherwise the second raise would add another "n".
             e += Jov::Handler<int>([&, added = false](int) mutable {
                 e -= hb;
                 if (!added) e += Record("n");
                 added = true;
                 trace.push_back("x");
             });
         },
         {"x", "a"},
         {"n", "x", "a"}},
        {"adds one and raises again from inside: the inner raise runs it first, the outer one not",
         [&](Jov::Event<int>& e) {
             e += ha;
             e += Jov::Handler<int>([&, added = false](int depth) mutable {
                 if (!added) {
                     // Set before the nested raise, which runs this handler again; set later, the
                     // nesting would not end.
                     added = true;
                     e += Record("n");
                     // The inner raise has depth 2 and walks the list with the new entry: n, r2,
                     // a. The outer raise then finishes r1 and goes on to a, without n, which was
                     // added after it had begun.
                     e.Call(depth + 1);
                 }
                 trace.push_back("r" + std::to_string(depth));
             });
         },
         {"n", "r2", "a", "r1", "a"},
         {"n", "r1", "a"}},
        {"is in the list twice and removes its older entry",
         [&](Jov::Event<int>& e) {
             twice = Jov::Handler<int>([&e, &twice, this](int) {
                 e -= twice;
                 trace.push_back("h");
             });
             e += ha;
             e += twice;
             e += hb;
             // The list is a, h, b, h. The newest h removes the older one, leaving a, b, h, so the
             // second raise again gives h, b, a. Had the newest entry gone instead, the second
             // raise would start with b.
             e += twice;
         },
         {"h", "b", "a"},
         {"h", "b", "a"}},
    };
    for (const auto& each : cases) {
        // A fresh event for each case, alive for both raises, so the reference to it that the
        // handlers captured stays valid after `fill` returns.
        Jov::Event<int> e{"Case"};
        trace.clear();
        each.fill(e);
        e.Call(1);
        EXPECT_EQ(trace, each.first) << each.what;
        trace.clear();
        e.Call(1);
        EXPECT_EQ(trace, each.next) << each.what;
    }

    // Everything removed at once: the walk ends.
    trace.clear();
    Jov::Event<int> other{"Other"};
    const Jov::Handler<int> first = Record("first");
    const Jov::Handler<int> second = Record("second");
    Jov::Handler<int> remover;
    remover = Jov::Handler<int>([&](int) {
        other -= first;
        other -= second;
        other -= remover;
        trace.push_back("remover");
    });
    other += first;
    other += second;
    other += remover;
    other.Call(1);
    // The list is empty by now, so this raise adds nothing and the single "remover" stands for
    // both raises.
    other.Call(1);
    EXPECT_EQ(trace, (Trace{"remover"}));
}

TEST_F(EventTest, ThrowingHandlerEndsTheRaiseAndReachesThePublisher) {
    event += {&a, &Listener::OnValue};
    // Placed between the two listeners: c has already run when the exception leaves the raise, and
    // a does not get its turn.
    event += Jov::Handler<int>([](int) { throw std::runtime_error("handler failed"); });
    event += {&c, &Listener::OnValue};

    EXPECT_THROW(event.Call(1), std::runtime_error);
    EXPECT_EQ(trace, (Trace{"c"}));

    // The list is unchanged and the event still works.
    trace.clear();
    EXPECT_THROW(event.Call(1), std::runtime_error);
    EXPECT_EQ(trace, (Trace{"c"}));
}

TEST_F(EventTest, OnlyTheOneArgumentFormLogsEachHandlerItRan) {
    event += Record("closure");
    // Three entries but two log lines: the empty handler counts neither as run nor as logged.
    event += Jov::Handler<int>();  // empty: passed over, no line
    event += {&a, &Listener::OnValue};
    event.Call(1);
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].type, engine::LogType::Warning);
    // A method handler is logged under the type of its object, a closure under the word "closure".
    EXPECT_EQ(log.Lines()[0].message, "Event Call: " + engine::TypeName<Listener>());
    EXPECT_EQ(log.Lines()[1].message, "Event Call: closure");

    log.Clear();
    Jov::Event<> none{"None"};
    Jov::Event<int, int> two{"Two"};
    Jov::Event<int, int, int> three{"Three"};
    for (int i = 0; i < 2; ++i) {
        // Each pass makes new closures, so no duplicate warning is due and the empty log at the
        // end speaks for the adds as well as the raises.
        none += Jov::Handler<>([this] { trace.push_back("none"); });
        two += Jov::Handler<int, int>([this](int, int) { trace.push_back("two"); });
        three += Jov::Handler<int, int, int>([this](int, int, int) { trace.push_back("three"); });
    }
    trace.clear();
    none.Call();
    two.Call(1, 2);
    three.Call(1, 2, 3);
    EXPECT_EQ(trace, (Trace{"none", "none", "two", "two", "three", "three"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventTest, HandlerOfADestroyedObjectIsPassedOver) {
    auto* gone = new Listener("gone", trace);
    event += {&a, &Listener::OnValue};
    event += {gone, &Listener::OnValue};
    delete gone;

    event.Call(1);
    EXPECT_EQ(trace, (Trace{"a"}));
    // One line, for a: the handler of the deleted object is not logged either.
    EXPECT_EQ(log.Count("Event Call: "), 1);
}

TEST_F(EventTest, ObjectAtTheAddressOfADestroyedOneHasHandlersOfItsOwn) {
    // Allocators hand a freed address to the next object of the same size; its handlers must not be taken
    // for those of the destroyed object.
    alignas(Listener) unsigned char storage[sizeof(Listener)];
    auto* first = new (storage) Listener("first", trace);
    event += {first, &Listener::OnValue};
    // Ends the object's life but keeps the storage. The event still has the entry made for it.
    first->~Listener();

    auto* second = new (storage) Listener("second", trace);
    EXPECT_EQ(event.HandlerCountOf(second), 0u) << "the destroyed object's handler is not counted for its successor";
    event += {second, &Listener::OnValue};
    EXPECT_EQ(event.HandlerCountOf(second), 1u);
    EXPECT_EQ(log.Count("Event duplicate subscription detected: "), 0);
    event.Call(1);
    EXPECT_EQ(trace, (Trace{"second"}));

    trace.clear();
    event -= {second, &Listener::OnValue};
    event.Call(1);
    EXPECT_TRUE(trace.empty());
    // Nothing else destroys an object placed in a local buffer. The checks above are all of the
    // EXPECT kind, so a failed one still reaches this line.
    second->~Listener();
}

}  // namespace
