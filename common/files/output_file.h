// An output file that appears under its final name only when it is complete.
// It is written under a unique temporary name beside the final one and renamed
// into place, so a failed or interrupted run leaves nothing cut short, and
// parallel runs never share a half-written file. An earlier output of that
// name is swapped out in one step where the platform can (Linux) and then
// removed: renamed over, ext4 would write the new file's data out at once,
// which costs a rebuild of a large font as much time again as writing it.
//
// What the user named is kept: a symlink stays a link and the file it points
// at is replaced (the temporary file goes beside that file; a dangling link's
// file is created), and an output that exists and is no regular file (a
// device such as /dev/null, a FIFO, a socket; NUL or CON on Windows) is
// opened and written directly, as cp and the compilers do.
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

    // Creates the temporary file for final_path (or opens a device or FIFO of
    // that name), in text mode (the platform's line ends for '\n') or binary
    // mode; false (errno set) on failure.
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

    // True when the output is written directly into what the user named (a
    // device or FIFO), which cannot be read back as a file.
    bool written_in_place() const { return in_place_; }

private:
    // Swaps the complete file with an earlier output of the final name and
    // removes that; false when there is none or the platform cannot.
    bool exchange_with_final();

    std::FILE* file_ = nullptr;
    std::string final_path_;   // the name the user gave
    std::string target_path_;  // the file that name leads to through symlinks
    std::string temp_path_;
    bool in_place_ = false;
};

// Removes an output of a failed run: the regular file the path leads to
// through symlinks. The link itself, a device or a FIFO stays as it is.
void remove_output_file(const std::string& path);
