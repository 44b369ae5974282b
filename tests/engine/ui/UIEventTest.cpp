/*
 * Checks the order in which an event calls its listeners, how they are removed, and what happens
 * when one is destroyed, changes the list or throws. An event holds two kinds of listener:
 * persistent ones, which stand for the scene's, and run-time ones added by code. Listeners here
 * only append a word to one list, and each test compares that list with the calls it expects.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/World.h"
#include "engine/ui/UIEvent.h"
#include "support/EngineTest.h"

namespace {

using engine::Delegate;
using engine::UIEvent;

// Kept outside the fixture so that components and closures can write to it without a pointer to
// the test. It outlives a single test, so the fixture's constructor empties it.
std::vector<std::string> heard;

class Listener : public engine::Component {
public:
    void Hear() { heard.push_back(gameObject().name()); }
    void HearValue(int value) { heard.push_back(gameObject().name() + "=" + std::to_string(value)); }
};

class UIEventTest : public testing_support::EngineTest {
protected:
    UIEventTest() { heard.clear(); }
    Listener* NewListener(const std::string& name) { return NewObject(name)->Add<Listener>(); }
    // A delegate bound to an object and a member function can be built again and still compare
    // equal, and it can tell when its object is destroyed. One made from a closure has neither
    // property.
    static Delegate<> Bound(Listener* l) { return Delegate<>(l, &Listener::Hear); }
    static Delegate<> Says(std::string word) {
        return Delegate<>([word] { heard.push_back(word); });
    }
};

TEST_F(UIEventTest, SceneListenersRunFirstThenRunTimeOnesInAddOrderAndRemoveAllKeepsTheScenes) {
    UIEvent<> event;
    event.AddListener(Says("code1"));
    event.AddPersistentListener(Says("scene1"));
    event.AddListener(Says("code2"));
    event.AddPersistentListener(Says("scene2"));

    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene1", "scene2", "code1", "code2"}));

    // Only the run-time listeners go; the two persistent ones stay and still run.
    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0u);
    EXPECT_EQ(event.PersistentListenerCount(), 2u);
    heard.clear();
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"scene1", "scene2"}));
}

TEST_F(UIEventTest, AHandlerBuiltAgainRemovesTheFirstEqualRunTimeEntryOnly) {
    Listener* a = NewListener("a");
    Listener* b = NewListener("b");
    UIEvent<int> event;
    event.AddPersistentListener({a, &Listener::HearValue});
    event.AddListener({a, &Listener::HearValue});
    event.AddListener({b, &Listener::HearValue});
    event.AddListener({a, &Listener::HearValue});

    // The delegate is built anew and matches by object and method. Removing the last equal entry
    // instead of the first would leave a before b and give a, a, b.
    event.RemoveListener({a, &Listener::HearValue});
    event.Invoke(7);
    // The scene's entry stays; of the two run-time entries for a, the first went.
    EXPECT_EQ(heard, (std::vector<std::string>{"a=7", "b=7", "a=7"}));

    // A closure equals only its own copies: one made alike is another handler.
    const std::string word = "closure";
    const Delegate<int> closure([word](int) { heard.push_back(word); });
    event.AddListener(closure);
    event.RemoveListener(Delegate<int>([word](int) { heard.push_back(word); }));
    // The count is still b, the second a and the closure: removing a handler that is not in the
    // list changes nothing.
    EXPECT_EQ(event.ListenerCount(), 3u);
    event.RemoveListener(closure);
    EXPECT_EQ(event.ListenerCount(), 2u);
}

TEST_F(UIEventTest, ListenersOfDestroyedObjectsArePassedOverAndNotCounted) {
    Listener* gone = NewListener("gone");
    Listener* kept = NewListener("kept");
    UIEvent<> event;
    event.AddPersistentListener(Bound(gone));
    event.AddListener(Bound(gone));
    event.AddListener(Bound(kept));

    engine::World::Destroy(&gone->gameObject());
    Step();
    // Both entries for the destroyed object drop out of the counts, though neither was removed by
    // hand.
    EXPECT_EQ(event.ListenerCount(), 1u);
    EXPECT_EQ(event.PersistentListenerCount(), 0u);
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"kept"}));
}

TEST_F(UIEventTest, InvokeRunsTheListenersItStartedWith) {
    UIEvent<> event;
    const Delegate<> late = Says("late");
    const Delegate<> second = Says("second");
    // The first listener changes the list while it is being run. The removed one still runs in
    // this round and the added one waits for the next, so Invoke must not walk the live list
    // directly.
    event.AddListener([&] {
        heard.push_back("first");
        event.RemoveListener(second);
        event.AddListener(late);
    });
    event.AddListener(second);

    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    heard.clear();
    event.Invoke();
    // This round adds late once more, but that entry again waits, so it is heard only once here.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "late"}));
}

TEST_F(UIEventTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
    UIEvent<> event;
    event.AddListener(Says("before"));
    event.AddListener(Delegate<>([] { throw std::runtime_error("listener broke"); }));
    event.AddListener(Says("after"));

    // The exception must not leave Invoke, or the test would fail here and the last listener would
    // never run.
    event.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"before", "after"}));
    // The error is not lost: it appears once in the log, as an exception entry with the thrown
    // message.
    EXPECT_EQ(log().Count("listener broke", engine::LogType::Exception), 1);
}

}  // namespace
