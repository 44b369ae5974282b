#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace online_testing {

// A program run as a child process, its standard output and error collected together in one text as they
// arrive. Nothing here sleeps: Pump waits on the child's output pipe for at most the time it is given.
class ChildProcess {
public:
    // Starts `program` with `arguments`; `failure()` says why when it could not be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~ChildProcess();  // a child still running is killed
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    const std::string& failure() const { return failure_; }

    // Reads what the child wrote, waiting up to `wait` for the first bytes; notes its end once its output
    // closes. Returns at once when nothing more can come.
    void Pump(std::chrono::milliseconds wait);
    // The exit code once the child has ended (a death by signal is 128 + the signal); nothing while it runs.
    std::optional<int> ExitCode() const { return exitCode_; }
    bool Running() const { return Started() && !exitCode_; }
    const std::string& Output() const { return output_; }

    // Asks the child to stop (SIGTERM) and waits up to `grace` for it, then kills it.
    void Stop(std::chrono::milliseconds grace);

    // Several children at once: waits up to `wait` for output from any of them, then reads what each has.
    static void PumpAll(const std::vector<ChildProcess*>& children, std::chrono::milliseconds wait);

private:
    void ReadAvailable();
    void Reap(bool block);

    int pid_ = -1;
    int outputFd_ = -1;
    std::optional<int> exitCode_;
    std::string output_;
    std::string failure_;
};

}  // namespace online_testing
