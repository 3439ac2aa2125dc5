// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of the calculator's main window beside a bare Qt window of the
// same kind, and beside the floor: the bare window drawing Form1's texts in Form1's faces. Each run
// is a fresh process (the probe), timed from spawn to the line it prints once its window has
// painted its first frame; the kinds alternate so that drift hits all alike, and all run on one
// processor, since spread over several the times jump between two levels.

#include "bench_figures.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

struct Run {
    double milliseconds = 0.0;
    long peakKilobytes = 0;
};

Run runProbe(const char* probePath, const char* kind) {
    // Close-on-exec: the probe inherits no end of the pipe but its stdout, so that nothing it
    // starts can hold the pipe open past its end.
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("pipe2");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    int failure = posix_spawn_file_actions_init(&actions);
    if (failure == 0)
        failure = posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    // The platform plugin's chatter on stderr is not the figure's business.
    if (failure == 0)
        failure =
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (failure != 0) {
        std::fprintf(stderr, "posix_spawn_file_actions: %s\n", std::strerror(failure));
        std::exit(1);
    }

    char* argv[] = {const_cast<char*>(probePath), const_cast<char*>(kind), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    // posix_spawn returns its error rather than setting errno.
    failure = posix_spawn(&child, probePath, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) {
        std::fprintf(stderr, "posix_spawn %s: %s\n", probePath, std::strerror(failure));
        std::exit(1);
    }
    close(pipeEnds[1]);
    char byte = 0;
    ssize_t got = 0;
    do {
        got = read(pipeEnds[0], &byte, 1);
    } while (got < 0 && errno == EINTR);
    const auto painted = std::chrono::steady_clock::now();
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    pid_t waited = 0;
    do {
        waited = wait4(child, &status, 0, &usage);
    } while (waited < 0 && errno == EINTR);
    if (waited != child) {
        std::perror("wait4");
        std::exit(1);
    }
    if (got != 1 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "probe '%s' failed (status %d)\n", kind, status);
        std::exit(1);
    }
    return {std::chrono::duration<double, std::milli>(painted - start).count(), usage.ru_maxrss};
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROBE [RUNS]\n", argv[0]);
        return 2;
    }
    int runs = 20;
    if (argc > 2) {
        const std::optional<int> parsed = figures::parseRunCount(argv[2], "RUNS");
        if (!parsed)
            return 2;
        runs = *parsed;
    }
    if (setenv("QT_QPA_PLATFORM", "offscreen", 1) != 0) {
        std::perror("setenv");
        return 1;
    }
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(sched_getcpu() < 0 ? 0 : sched_getcpu(), &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0) { // the probes inherit it
        std::perror("sched_setaffinity");
        return 1;
    }

    runProbe(argv[1], "bare"); // warm the file cache for all before measuring
    runProbe(argv[1], "form1");
    runProbe(argv[1], "floor");

    std::vector<double> formTimes, bareTimes, floorTimes;
    std::vector<long> formMemory, bareMemory, floorMemory;
    for (int i = 0; i < runs; ++i) {
        const Run form = runProbe(argv[1], "form1");
        const Run bare = runProbe(argv[1], "bare");
        const Run floor = runProbe(argv[1], "floor");
        formTimes.push_back(form.milliseconds);
        formMemory.push_back(form.peakKilobytes);
        bareTimes.push_back(bare.milliseconds);
        bareMemory.push_back(bare.peakKilobytes);
        floorTimes.push_back(floor.milliseconds);
        floorMemory.push_back(floor.peakKilobytes);
    }

    const double formTime = figures::median(formTimes), bareTime = figures::median(bareTimes);
    const double floorTime = figures::median(floorTimes);
    const long formPeak = figures::median(formMemory), barePeak = figures::median(bareMemory);
    const long floorPeak = figures::median(floorMemory);
    std::printf("start-up to first painted frame, median of %d runs each (offscreen, one CPU)\n",
                runs);
    std::printf("  Form1:          %8.1f ms   peak memory %7ld KiB\n", formTime, formPeak);
    std::printf("  bare QMainWindow:%7.1f ms   peak memory %7ld KiB\n", bareTime, barePeak);
    std::printf("  floor:          %8.1f ms   peak memory %7ld KiB   (bare + Form1's texts)\n",
                floorTime, floorPeak);
    std::printf(
        "  Form1/bare: ratio time %.3f (aim <= 1.20), ratio peak memory %.3f (aim <= 1.10)\n",
        formTime / bareTime, static_cast<double>(formPeak) / static_cast<double>(barePeak));
    std::printf("  floor/bare: ratio time %.3f, ratio peak memory %.3f\n", floorTime / bareTime,
                static_cast<double>(floorPeak) / static_cast<double>(barePeak));
    return 0;
}
