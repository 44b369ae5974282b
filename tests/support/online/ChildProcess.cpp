/*
 * Starts a program with its output and errors sent into one pipe, collects that text and keeps the
 * exit code. The caller has to pump regularly: output is read only then, and a child that fills
 * the pipe stalls until someone reads.
 */
#include "support/online/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace online_testing {

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int pipeFds[2];
    // Close-on-exec keeps both ends out of the child, apart from the dup2 copies, which lose the
    // flag. The parent closes its own write end after the spawn; otherwise the read would never
    // reach the end of output.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
        failure_ = std::string("cannot make a pipe: ") + std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, hence strerror(spawned)
    // below.
    const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        failure_ = "cannot start " + program + ": " + std::strerror(spawned);
        return;
    }
    pid_ = pid;
    outputFd_ = pipeFds[0];
    ::fcntl(outputFd_, F_SETFL, ::fcntl(outputFd_, F_GETFL) | O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        ::kill(pid_, SIGKILL);
        Reap(true);
    }
    if (outputFd_ >= 0) ::close(outputFd_);
}

// Reads until the pipe is empty, which the non-blocking flag reports as EAGAIN.
void ChildProcess::ReadAvailable() {
    if (outputFd_ < 0) return;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(outputFd_, buffer, sizeof buffer);
        if (got > 0) {
            output_.append(buffer, static_cast<std::size_t>(got));
            continue;
        }
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        // End of output: the child has closed it, which it does by ending.
        ::close(outputFd_);
        outputFd_ = -1;
        Reap(true);
        return;
    }
}

void ChildProcess::Reap(bool block) {
    // A child can be waited for once; after that its exit code is already stored.
    if (pid_ <= 0 || exitCode_) return;
    int status = 0;
    pid_t done;
    do {
        done = ::waitpid(pid_, &status, block ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // With WNOHANG, 0 means the child is still running, so no exit code is set.
    if (done != pid_) return;
    // Follows the shell's convention: exit(3) gives 3, and death by SIGKILL (9) gives 137.
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

void ChildProcess::Pump(std::chrono::milliseconds wait) { PumpAll({this}, wait); }

void ChildProcess::PumpAll(const std::vector<ChildProcess*>& children, std::chrono::milliseconds wait) {
    std::vector<pollfd> fds;
    for (ChildProcess* child : children)
        if (child->outputFd_ >= 0) fds.push_back({child->outputFd_, POLLIN, 0});
    // One poll covers all children and wakes for the first with output; with no open pipe left it
    // returns without waiting.
    if (!fds.empty()) ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
    for (ChildProcess* child : children) child->ReadAvailable();
}

void ChildProcess::Stop(std::chrono::milliseconds grace) {
    if (!Running()) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (Running() && std::chrono::steady_clock::now() < deadline) {
        // Keeps draining during the grace period, so a child blocked on a full pipe can still
        // finish.
        Pump(std::chrono::milliseconds(50));
        Reap(false);
    }
    if (Running()) {
        ::kill(pid_, SIGKILL);
        Reap(true);
    }
    ReadAvailable();
}

}  // namespace online_testing
