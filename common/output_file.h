// An output file that appears under its final name only when it is complete.
// It is written under a unique temporary name beside the final one and renamed
// into place, so a failed or interrupted run leaves nothing cut short, and
// parallel runs never share a half-written file. An earlier output of that
// name is swapped out in one step where the platform can (Linux) and then
// removed: renamed over, ext4 would write the new file's data out at once,
// which costs a rebuild of a large font as much time again as writing it.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class output_file {
public:
    output_file() = default;
    ~output_file() { discard(); }
    output_file(const output_file&) = delete;
    output_file& operator=(const output_file&) = delete;

    // Creates the temporary file for final_path, in text mode (the platform's
    // line ends for '\n') or binary mode; false (errno set) on failure.
    bool create(const std::string& final_path, bool text_mode = false);

    // Appends bytes; false (errno set) on a write error.
    bool write(const void* data, size_t size);
    bool write(const std::string& bytes) { return write(bytes.data(), bytes.size()); }

    // Flushes, closes and renames the file to its final name; false (errno
    // set) on failure, when nothing remains under either name.
    bool commit();

    // Closes and removes the temporary file, if any.
    void discard();

    const std::string& final_path() const { return final_path_; }

private:
    // Swaps the complete file with an earlier output of the final name and
    // removes that; false when there is none or the platform cannot.
    bool exchange_with_final();

    std::FILE* file_ = nullptr;
    std::string final_path_;
    std::string temp_path_;
};
