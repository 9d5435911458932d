#pragma once

#include <functional>
#include <vector>

namespace linetally::bench {

// `--smoke` anywhere on a benchmark's command line: its whole path once, on a small usage
// file, with one run of every figure, so that a test sees that it still runs to its end.
// The figures of such a run mean nothing. Call takeSmokeArgument first thing in main: it
// takes the argument out of argv.
void takeSmokeArgument(int& argc, char* argv[]);
bool isSmokeRun();
// `wanted` runs, or one in a smoke run.
int runCount(int wanted);

// What one run took, in milliseconds: the elapsed time (steady clock), and the processor
// time of this process (user and system, every thread), which on a busy machine shows the
// work itself.
struct Times {
    double elapsed = 0;
    double cpu = 0;
};

// Times one run of work.
Times timeOf(const std::function<void()>& work);

// The times of many runs.
class Samples {
public:
    // Times one run of work and keeps its times.
    void measure(const std::function<void()>& work);
    // Each kind of time at `share` of its values in order (0.5 the median, 0.9 the 90th
    // percentile, 1 the largest); 0 when there are none.
    Times at(double share) const;
    Times median() const { return at(0.5); }
    const std::vector<double>& elapsed() const { return m_elapsed; }
    int size() const { return int(m_elapsed.size()); }

private:
    std::vector<double> m_elapsed;
    std::vector<double> m_cpu;
};

// The medians of `runs` runs of work.
Times medianOf(int runs, const std::function<void()>& work);

// A cheap call timed many times: `label (N runs)`, then the median and the 90th percentile
// of the processor and the elapsed time per call, in microseconds.
void printPerCall(const char* label, const Samples& samples);

// The resident memory of this process and its peak so far, in MiB; 0 where /proc does not
// tell.
struct Memory {
    double resident = 0;
    double peak = 0;
};
Memory residentMemory();

} // namespace linetally::bench
