/*
 * Times callables with the process's CPU clock and the monotonic clock, and reduces the collected
 * pairs to medians and percentiles; it also reads the process's memory from /proc.
 * Samples::measure and medianOf both go through timeOf, so their figures compare. The smoke flag
 * is process-wide: isSmokeRun and runCount report a full run until takeSmokeArgument has seen the
 * option.
 */
#include "BenchMeasure.h"

#include <QByteArrayList>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace linetally::bench {

namespace {

bool g_smoke = false;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double CpuMilliseconds() { return Milliseconds(CLOCK_PROCESS_CPUTIME_ID); }

double WallMilliseconds() { return Milliseconds(CLOCK_MONOTONIC); }

double valueAt(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // With 10 values, a share of 0.5 gives index 5, the upper of the two middle ones, and 0.9
    // gives index 9; a share of 1 gives 10, which the next line brings back to 9.
    const auto at = static_cast<size_t>(share * static_cast<double>(values.size()));
    return values[std::min(at, values.size() - 1)];
}

} // namespace

void takeSmokeArgument(int& argc, char* argv[]) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--smoke") == 0)
            g_smoke = true;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    argv[argc] = nullptr;
}

bool isSmokeRun() { return g_smoke; }

int runCount(int wanted) { return g_smoke ? 1 : wanted; }

Times timeOf(const std::function<void()>& work) {
    const double cpuStart = CpuMilliseconds();
    const double wallStart = WallMilliseconds();
    work();
    // Braces evaluate left to right, so the CPU readings enclose the wall ones.
    return {WallMilliseconds() - wallStart, CpuMilliseconds() - cpuStart};
}

void Samples::measure(const std::function<void()>& work) {
    const Times times = timeOf(work);
    m_elapsed.push_back(times.elapsed);
    m_cpu.push_back(times.cpu);
}

// The two kinds are ranked separately, so the pair may come from different runs.
Times Samples::at(double share) const { return {valueAt(m_elapsed, share), valueAt(m_cpu, share)}; }

Times medianOf(int runs, const std::function<void()>& work) {
    Samples samples;
    for (int i = 0; i < runs; ++i)
        samples.measure(work);
    return samples.median();
}

void printPerCall(const char* label, const Samples& samples) {
    const Times median = samples.median();
    const Times p90 = samples.at(0.9);
    std::printf("%s (%d runs)\n", label, samples.size());
    std::printf("  CPU per call:  median %8.1f us   p90 %8.1f us\n", median.cpu * 1e3, p90.cpu * 1e3);
    std::printf("  wall per call: median %8.1f us   p90 %8.1f us\n", median.elapsed * 1e3, p90.elapsed * 1e3);
}

Memory residentMemory() {
    Memory memory;
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return memory;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // simplified() turns tabs and padding into single spaces: a VmRSS line of 2048 kB splits
        // into three fields and gives 2 MiB.
        const QByteArrayList fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "VmRSS:")
            memory.resident = fields[1].toDouble() / 1024;
        else if (fields[0] == "VmHWM:")
            memory.peak = fields[1].toDouble() / 1024;
    }
    return memory;
}

} // namespace linetally::bench
