/*
 * Checks that a folder lock admits one exclusive holder or several shared ones, and that the hold
 * ends with its holder. The first test takes both locks within one process and lets scope release
 * them. The second forks a child and kills it, since only a real process death shows that no
 * cleanup has to run before the next start.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "content/FolderLock.h"
#include "support/Files.h"

namespace {

using content::FolderLock;
using Use = FolderLock::Use;

TEST(FolderLockTest, AFolderHeldAloneRefusesEveryOtherHolderAndNamesItsProcess) {
    const testing_support::ScratchFolder folder("folder-lock");
    const struct {
        Use first, second;
        bool secondHeld;
    } cases[] = {
        {Use::Exclusive, Use::Exclusive, false},
        {Use::Exclusive, Use::Shared, false},
        {Use::Shared, Use::Exclusive, false},
        {Use::Shared, Use::Shared, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.first)) + " then " + std::to_string(static_cast<int>(c.second)));
        {
            // Both locks live in this inner scope so that they are released before the exclusive
            // attempt that follows it.
            const FolderLock first(folder.path(), c.first);
            ASSERT_TRUE(first.Held());
            const FolderLock second(folder.path(), c.second);
            EXPECT_EQ(second.Held(), c.secondHeld);
            // Only a game holding the folder alone says who it is.
            EXPECT_EQ(second.OtherGame(), !c.secondHeld && c.first == Use::Exclusive ? ::getpid() : 0);
        }
        EXPECT_TRUE(FolderLock(folder.path(), Use::Exclusive).Held()) << "the lock goes with its holder";
    }
}

TEST(FolderLockTest, TheLockOfAKilledGameDoesNotBlockTheNextStart) {
    const testing_support::ScratchFolder folder("folder-lock-killed");
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = ::fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
        const FolderLock lock(folder.path(), Use::Exclusive);
        const char held = lock.Held() ? 'y' : 'n';
        (void)!::write(ready[1], &held, 1);
        // The child must not return into the test framework, so it sleeps here, lock in hand,
        // until SIGKILL ends it without running destructors.
        for (;;) ::pause();
    }
    char held = 0;
    // Blocks until the child has tried to take the lock; otherwise the parent's attempt could come
    // first and win.
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    {
        const FolderLock refused(folder.path(), Use::Exclusive);
        EXPECT_FALSE(refused.Held());
        EXPECT_EQ(refused.OtherGame(), game);
    }
    ::kill(game, SIGKILL);
    ::waitpid(game, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    const FolderLock next(folder.path(), Use::Exclusive);
    EXPECT_TRUE(next.Held());
    EXPECT_EQ(testing_support::ReadText(folder.path() / FolderLock::kFileName), std::to_string(::getpid()) + "\n");
}

}  // namespace
