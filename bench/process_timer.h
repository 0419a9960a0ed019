// Runs a program as a whole process and measures it: wall time and peak
// resident memory. The benchmarks compare whole programs with the floor of
// their work (cat, cp) run the same way, alternated, on the same machine.
#pragma once

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench_support {

struct process_run {
    double seconds = 0;
    long peak_kib = 0;
};

// Runs program with args, standard output into /dev/null (or into out_path), standard error into /dev/null.
// A program whose exit status means nothing (otf2bdf's) is run with check_exit false.
// The program is started by the peak probe, which measures its time and its own peak memory.
inline process_run run_process(const std::vector<std::string>& args, const std::string& out_path = "/dev/null",
                               bool check_exit = true) {
    const std::string result_path = std::filesystem::temp_directory_path() / "bench_peak_probe.txt";
    std::vector<char*> argv = {const_cast<char*>(PEAK_PROBE), const_cast<char*>(result_path.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || (check_exit && WEXITSTATUS(status) != 0)) throw std::runtime_error(args[0] + " failed");
    process_run run;
    std::ifstream result(result_path);
    if (!(result >> run.seconds >> run.peak_kib)) throw std::runtime_error("cannot start " + args[0]);
    std::filesystem::remove(result_path);
    return run;
}

inline double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// A command and whether its exit status must be 0.
struct command {
    std::vector<std::string> args;
    bool check_exit = true;
};

// Runs the floor commands (their times added up) and the program alternately,
// once each iteration, and sets the counters: the median times, the program's
// time over the floor's, the goal for that ratio and the program's peak memory.
inline void compare_with_floor(benchmark::State& state, const std::vector<command>& floor, const command& program,
                               const std::string& floor_name, const std::string& program_name, double goal_ratio) {
    std::vector<double> floor_times, program_times;
    long peak = 0;
    for (auto _ : state) {
        double t = 0;
        for (const command& c : floor) t += run_process(c.args, "/dev/null", c.check_exit).seconds;
        floor_times.push_back(t);
        const process_run run = run_process(program.args, "/dev/null", program.check_exit);
        program_times.push_back(run.seconds);
        peak = std::max(peak, run.peak_kib);
    }
    state.counters[floor_name + "_ms"] = 1000 * median(floor_times);
    state.counters[program_name + "_ms"] = 1000 * median(program_times);
    state.counters["ratio"] = median(program_times) / median(floor_times);
    state.counters["goal_ratio"] = goal_ratio;
    state.counters["peak_rss_MiB"] = double(peak) / 1024;
}

}  // namespace bench_support
