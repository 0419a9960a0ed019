// Fixtures for tests: a fresh temporary directory, file helpers and running
// a built program as a process.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

// A fresh directory under the system's temporary directory, removed with
// everything in it when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

void write_file(const std::string& path, const std::string& bytes);
void write_file(const std::string& path, const std::vector<uint8_t>& bytes);
std::string read_file(const std::string& path);
bool file_exists(const std::string& path);

struct ProcessResult {
    int exit_code = -1;   // WEXITSTATUS, or 128 + signal
    std::string out;      // standard output
    std::string err;      // standard error
};

enum class Stdin { bytes_then_end, closed };

// Runs program with args in directory cwd. Standard input gives stdin_bytes
// and then its end, or is a closed descriptor.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& args,
                          const std::string& cwd, const std::string& stdin_bytes = "",
                          Stdin stdin_mode = Stdin::bytes_then_end);

// The same with every file the program writes limited to max_file_size bytes:
// a write beyond it fails (EFBIG) as on a full disk.
ProcessResult run_program_with_file_limit(const std::string& program, const std::vector<std::string>& args,
                                          const std::string& cwd, long max_file_size);

// The names in folder dir, sorted, leaving out those in kept ("*.exp" keeps
// every name ending in ".exp", "out*" every name starting with "out"): an
// empty list when a run left nothing else.
std::vector<std::string> entries_other_than(const std::string& dir, const std::vector<std::string>& kept = {});

// Compares actual with the golden file name in the tests' golden directory;
// with UPDATE_GOLDEN set in the environment it rewrites the file instead.
void compare_with_golden(const std::string& name, const std::string& actual);

// Deterministic pseudo-random bytes.
std::vector<uint8_t> random_bytes(size_t count, uint32_t seed);

}  // namespace test_support
