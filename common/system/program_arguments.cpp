#include "program_arguments.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>

#include "named_files.h"
#endif

program_arguments::program_arguments(int argc, char** argv) {
#ifdef _WIN32
    int wide_count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &wide_count);
    if (wide != nullptr) {
        for (int i = 0; i < wide_count; ++i) arguments_.push_back(utf8_of_wide(wide[i]));
        LocalFree(wide);
    } else {
        arguments_.assign(argv, argv + argc);
    }
#else
    arguments_.assign(argv, argv + argc);
#endif
    for (std::string& argument : arguments_) pointers_.push_back(argument.data());
    pointers_.push_back(nullptr);
}
