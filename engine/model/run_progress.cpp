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
    : previous_(std::exchange(progress().receiver, std::move(receiver))) {}

RunProgressWatch::~RunProgressWatch() {
    progress().receiver = std::move(previous_);
}

void startRunProgress(long steps) {
    Progress& p = progress();
    p.steps = std::max(steps, 1L);
    p.done = 0;
}

void advanceRunProgress() {
    Progress& p = progress();
    if (!p.receiver)
        return;
    p.done = std::min(p.done + 1, p.steps);
    // A receiver's failure is not the run's.
    try {
        p.receiver(double(p.done) / double(p.steps));
    } catch (...) {
    }
}

} // namespace grendolt
