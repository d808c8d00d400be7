#pragma once
// A watchdog for steps that must answer at once (a page shown, a picture drawn). A step that has
// not come back within its time fails the test there: the watchdog's own thread names the step,
// the time and the test, and ends the test program with a failure, so a hang fails its test at
// once instead of running into the test runner's time-out.
//
//     testsupport::HangWatchdog watchdog;
//     const auto took = watchdog.within(std::chrono::seconds(10), "Failure Mode of bonded.kvN",
//                                       [&] { testsupport::clickNode(tree, "Failure Mode"); });

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

class HangWatchdog {
public:
    using Clock = std::chrono::steady_clock;

    HangWatchdog() : thread_([this] { watch(); }) {}
    ~HangWatchdog() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    // Runs the step; ends the program with a failure naming `what` when it has not returned
    // within the limit. Returns the time the step took.
    template <class Step>
    Clock::duration within(Clock::duration limit, std::string what, Step&& step) {
        const auto start = Clock::now();
        Armed armed(*this, start + limit, limit, std::move(what));
        std::forward<Step>(step)();
        return Clock::now() - start;
    }

private:
    // Armed for one step; disarmed when the step returns or throws.
    class Armed {
    public:
        Armed(HangWatchdog& dog, Clock::time_point deadline, Clock::duration limit,
              std::string what)
            : dog_(dog) {
            {
                std::lock_guard lock(dog_.mutex_);
                dog_.armed_ = true;
                dog_.deadline_ = deadline;
                dog_.limit_ = limit;
                dog_.what_ = std::move(what);
                ++dog_.generation_;
            }
            dog_.changed_.notify_all();
        }
        ~Armed() {
            {
                std::lock_guard lock(dog_.mutex_);
                dog_.armed_ = false;
                ++dog_.generation_;
            }
            dog_.changed_.notify_all();
        }
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;

    private:
        HangWatchdog& dog_;
    };

    void watch() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string name =
            test ? std::string(test->test_suite_name()) + "." + test->name() : "a test";
        std::unique_lock lock(mutex_);
        while (!stopped_) {
            if (!armed_) {
                changed_.wait(lock, [&] { return stopped_ || armed_; });
                continue;
            }
            const auto generation = generation_;
            if (changed_.wait_until(lock, deadline_,
                                    [&] { return stopped_ || generation_ != generation; }))
                continue;
            const auto seconds = std::chrono::duration<double>(limit_).count();
            std::fprintf(stderr,
                         "\n[  FAILED  ] %s: hang detected: %s did not answer within %.0f s; "
                         "the test program is ended\n",
                         name.c_str(), what_.c_str(), seconds);
            std::fflush(stderr);
            std::fflush(stdout);
            std::_Exit(1);
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool stopped_ = false;
    bool armed_ = false;
    unsigned long generation_ = 0;
    Clock::time_point deadline_;
    Clock::duration limit_{};
    std::string what_;
    std::thread thread_; // last: started once the rest is made
};

} // namespace testsupport
