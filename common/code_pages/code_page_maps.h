// Where a code page's maps come from: the C library's iconv, or on Windows
// the system's code-page functions. Both give the same codes for a name.
#pragma once

#include <string>

#include "code_page.h"

// Fills m.two_byte and m.unicode (by code, NO_CHARACTER where none) for the
// code page named name; false with a message naming it when there is none.
bool build_code_page_maps(const std::string& name, code_page::maps& m, std::string& error);
