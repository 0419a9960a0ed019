// A program's arguments in UTF-8, whatever script they are typed in. On Windows they are taken from the
// command line as the system holds it (UTF-16), not from the ANSI bytes main is given, which lose every
// character outside the ANSI code page; elsewhere they are main's own.
#pragma once

#include <string>
#include <vector>

class program_arguments {
public:
    program_arguments(int argc, char** argv);
    int count() const { return int(arguments_.size()); }
    // argv-style: count() pointers and a null pointer, valid while this object lives.
    char** values() { return pointers_.data(); }

private:
    std::vector<std::string> arguments_;
    std::vector<char*> pointers_;
};
