/*
 * Gives tests a scratch directory, whole-file helpers, golden comparison, repeatable byte data and
 * a way to run a program as a child process. Both public run functions go through one
 * fork-and-exec helper, which feeds standard input from a file and captures both outputs in files
 * inside its own temporary directory, so no pipe can fill up and block. Those files are read back
 * only after the child has been reaped, and the directory goes when the helper returns.
 */
#include "test_support.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace test_support {

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fonttools_XXXXXX").string();
    // mkdtemp replaces the six X in place, so path_ may take the string only after the call.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    // The error_code overload keeps remove_all from throwing out of a destructor; a directory that
    // cannot be removed is left behind silently.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::vector<std::string> entries_other_than(const std::string& dir, const std::vector<std::string>& kept) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        bool keep = false;
        for (const std::string& k : kept) {
            // Drops the star: "*.exp" gives substr(1, 4), ".exp", and "out*" gives substr(0, 3),
            // "out". A name without a star stays whole. Entries in kept must not be empty, since
            // front() and back() are read.
            const std::string part = k.substr(k.front() == '*' ? 1 : 0, k.size() - (k.front() == '*' || k.back() == '*'));
            if (k.front() == '*') {
                // The size test comes first because the subtraction would wrap for a name shorter
                // than the suffix.
                keep = keep || (name.size() >= part.size() && name.compare(name.size() - part.size(), part.size(), part) == 0);
            } else if (k.back() == '*') {
                keep = keep || name.compare(0, part.size(), part) == 0;
            } else {
                keep = keep || name == k;
            }
        }
        if (!keep) names.push_back(name);
    }
    // directory_iterator promises no order, so sorting is what lets callers compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

void write_file(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // A failed open is caught here too, since writing to an unopened stream sets its error state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void write_file(const std::string& path, const std::vector<uint8_t>& bytes) {
    write_file(path, std::string(bytes.begin(), bytes.end()));
}

std::string read_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool file_exists(const std::string& path) {
    struct stat st;
    // True for a directory as well; stat follows links, so a dangling link counts as absent.
    return stat(path.c_str(), &st) == 0;
}

namespace {

ProcessResult run(const std::string& program, const std::vector<std::string>& args, const std::string& cwd,
                  const std::string& stdin_bytes, Stdin stdin_mode, long max_file_size) {
    TempDir io;
    const std::string out_path = io.file("stdout"), err_path = io.file("stderr"),
                      in_path = io.file("stdin");
    write_file(in_path, stdin_bytes);

    // The pointers borrow from program and args, which live until the exec; execv needs the
    // closing null.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        const int in = open(in_path.c_str(), O_RDONLY);
        const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // The child leaves by _exit so that it neither flushes stdio buffers copied from the
        // parent nor runs its exit handlers. 125 means the setup failed, 126 below that execv did.
        // A relative program path is resolved after this chdir, so against cwd.
        if (in < 0 || out < 0 || err < 0 || chdir(cwd.c_str()) != 0) _exit(125);
        dup2(in, STDIN_FILENO);
        if (stdin_mode == Stdin::closed) close(STDIN_FILENO);
        // An ignored signal stays ignored across execv, so a write past the limit returns an error
        // instead of killing the program. A negative size sets no limit.
        if (max_file_size >= 0) {
            // The limit holds for the captured console too: callers keep it above the console's size.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit limit = {rlim_t(max_file_size), rlim_t(max_file_size)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(program.c_str(), argv.data());
        _exit(126);
    }
    int status = 0;
    // Waits again when a signal interrupts the call.
    while (waitpid(pid, &status, 0) < 0) {
    }
    ProcessResult result;
    // A program ended by signal 6 gives 134.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = read_file(out_path);
    result.err = read_file(err_path);
    return result;
}

}  // namespace

ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd, const std::string& stdin_bytes, Stdin stdin_mode) {
    return run(program, args, cwd, stdin_bytes, stdin_mode, -1);
}

ProcessResult run_program_with_file_limit(const std::string& program, const std::vector<std::string>& args,
                                          const std::string& cwd, long max_file_size) {
    return run(program, args, cwd, "", Stdin::bytes_then_end, max_file_size);
}

void compare_with_golden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(GOLDEN_DIR) + "/" + name;
    // Any value counts, even an empty one. The comparison below still runs, against the file just
    // written.
    if (std::getenv("UPDATE_GOLDEN") != nullptr) write_file(path, actual);
    ASSERT_TRUE(file_exists(path)) << path;
    const std::string expected = read_file(path);
    EXPECT_EQ(actual.size(), expected.size()) << name;
    // Compared as a bool so that a mismatch does not print two whole files, which may be binary.
    EXPECT_TRUE(actual == expected) << name << " differs from the golden file";
}

std::vector<uint8_t> random_bytes(size_t count, uint32_t seed) {
    std::mt19937 generator(seed);
    std::vector<uint8_t> bytes(count);
    // Keeps the low 8 bits of each draw. The standard fixes the output of mt19937, so a seed gives
    // the same bytes on every platform.
    for (uint8_t& b : bytes) b = uint8_t(generator());
    return bytes;
}

}  // namespace test_support
