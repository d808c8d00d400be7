#pragma once
// How far the design run has gone, told as it goes to whoever shows it (the Run command's
// progress window), on the run's own thread. The run counts its combinations through each of
// its steps: load sharing, the group strengths, the design strengths. The report writers tell
// theirs the same way, section by section.

#include <functional>

namespace grendolt {

// Receives the share of the run done, from 0 to 1, after each combination of each step.
using RunProgressReceiver = std::function<void(double done)>;

// Makes the receiver the calling thread's for as long as it lives, then puts back the one
// before.
class RunProgressWatch {
public:
    explicit RunProgressWatch(RunProgressReceiver receiver);
    ~RunProgressWatch();
    RunProgressWatch(const RunProgressWatch&) = delete;
    RunProgressWatch& operator=(const RunProgressWatch&) = delete;

private:
    RunProgressReceiver previous_;
    long previousSteps_ = 0;
    long previousDone_ = 0;
};

// For as long as it lives, the progress told on this thread fills the share from `from` to `to`
// of the progress told before it (a report written, then opened, on one bar); nothing when none
// was being told.
class RunProgressPart {
public:
    RunProgressPart(double from, double to);

private:
    RunProgressWatch watch_;
};

// The run starts with this many combinations steps of work ahead (combinations times steps).
void startRunProgress(long steps);
// One combination of one step done.
void advanceRunProgress();
// Work between the counted steps (per anchor, say): the receiver is told how far the run has
// gone, so that it may answer in between, and nothing is counted.
void answerRunProgress();

} // namespace grendolt
