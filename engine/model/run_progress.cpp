#include "engine/model/run_progress.h"

#include <algorithm>
#include <utility>

namespace grendolt {

namespace {

struct Progress {
    RunProgressReceiver receiver;
    long steps = 0;
    long done = 0;
};

Progress& progress() {
    thread_local Progress state;
    return state;
}

} // namespace

RunProgressWatch::RunProgressWatch(RunProgressReceiver receiver)
    : previous_(std::exchange(progress().receiver, std::move(receiver))),
      previousSteps_(std::exchange(progress().steps, 0)),
      previousDone_(std::exchange(progress().done, 0)) {}

RunProgressWatch::~RunProgressWatch() {
    Progress& p = progress();
    p.receiver = std::move(previous_);
    p.steps = previousSteps_;
    p.done = previousDone_;
}

namespace {

RunProgressReceiver partOf(RunProgressReceiver whole, double from, double to) {
    if (!whole)
        return {};
    return [whole = std::move(whole), from, to](double done) { whole(from + (to - from) * done); };
}

} // namespace

RunProgressPart::RunProgressPart(double from, double to)
    : watch_(partOf(progress().receiver, from, to)) {}

void startRunProgress(long steps) {
    Progress& p = progress();
    p.steps = std::max(steps, 1L);
    p.done = 0;
}

namespace {

void tell(const Progress& p) {
    // A receiver's failure is not the run's.
    try {
        p.receiver(p.steps > 0 ? double(p.done) / double(p.steps) : 0.0);
    } catch (...) {
    }
}

} // namespace

void advanceRunProgress() {
    Progress& p = progress();
    if (!p.receiver)
        return;
    p.done = std::min(p.done + 1, p.steps);
    tell(p);
}

void answerRunProgress() {
    const Progress& p = progress();
    if (p.receiver)
        tell(p);
}

} // namespace grendolt
