#include "platform.h"
#include "named_files.h"

#include "readable_file.h"

#include <algorithm>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#ifndef _WIN32
#include <termios.h>
#include <unistd.h>
#endif

std::string join_path(const std::string& directory, const std::string& name) {
    return directory + PATH_SEPARATOR + name;
}

#ifdef _WIN32
void wait_for_key_press() {
    std::fflush(stdout);
    (void)std::system("PAUSE");
}
#else
void wait_for_key_press() {
    std::fputs("Press any key to continue . . . ", stdout);
    std::fflush(stdout);

    // On a terminal one key is enough: no line editing, no echo, for this key only.
    termios saved{};
    const bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &saved) == 0;
    if (terminal) {
        termios single_key = saved;
        single_key.c_lflag &= ~(ICANON | ECHO);
        single_key.c_cc[VMIN] = 1;
        single_key.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &single_key);
    }
    const int saved_errno = errno;
    char key = 0;
    ssize_t got;
    do {
        got = read(STDIN_FILENO, &key, 1);
    } while (got < 0 && errno == EINTR);
    errno = saved_errno;
    if (terminal) tcsetattr(STDIN_FILENO, TCSANOW, &saved);

    std::fputs("\n", stdout);
}
#endif

#include <sys/stat.h>

bool file_status(const std::string& path, uint64_t& size, std::time_t& modified) {
    named_file_status st;
    if (stat_named_file(path, st) != 0) return false;
    size = uint64_t(st.st_size);
    modified = st.st_mtime;
    return true;
}

directory_status query_directory(const std::string& path) {
    named_file_status st;
    if (stat_named_file(path, st) != 0) {
        name_file_on_the_way(path);
        return directory_status::cannot_query;
    }
    return S_ISDIR(st.st_mode) ? directory_status::is_directory : directory_status::not_a_directory;
}

