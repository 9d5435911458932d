// Stands in for pppd in tests. Start it as `pppd [OPTION...] call NAME` (argv[0] "pppd",
// e.g. with bash's `exec -a pppd`); the options are taken and ignored. After FAKE_PPPD_DELAY_MS (default 0) it writes
// its process id to $FAKE_PPPD_RUN/ppp$FAKE_PPPD_UNIT.pid, as pppd does once the link is up, and waits. SIGTERM, SIGINT
// or SIGHUP remove the pid file and end it, as pppd does on hang-up.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

static std::string g_pidFile;
static volatile sig_atomic_t g_stop = 0;

static void onSignal(int) { g_stop = 1; }

int main(int argc, char** argv) {
    bool called = false;
    for (int i = 1; i + 1 < argc; ++i) {
        called = called || std::string(argv[i]) == "call";
    }
    if (!called) {
        std::fprintf(stderr, "usage: pppd [OPTION...] call NAME\n");
        return 2;
    }
    const char* run = std::getenv("FAKE_PPPD_RUN");
    const char* unit = std::getenv("FAKE_PPPD_UNIT");
    const char* delay = std::getenv("FAKE_PPPD_DELAY_MS");
    if (!run || !unit) {
        std::fprintf(stderr, "FAKE_PPPD_RUN and FAKE_PPPD_UNIT must be set\n");
        return 2;
    }
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    if (delay) {
        usleep(static_cast<useconds_t>(std::atoi(delay)) * 1000);
    }
    g_pidFile = std::string(run) + "/ppp" + unit + ".pid";
    const std::string tmp = g_pidFile + ".tmp";
    if (FILE* f = std::fopen(tmp.c_str(), "w")) {
        std::fprintf(f, "%d\nppp%s\n", static_cast<int>(getpid()), unit);
        std::fclose(f);
        std::rename(tmp.c_str(), g_pidFile.c_str());
    }
    while (!g_stop) {
        pause();
    }
    std::remove(g_pidFile.c_str());
    return 0;
}
