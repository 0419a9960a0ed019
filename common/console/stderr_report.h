// The lines every program prints on standard error, the one form of each:
// Glyphwerk and Zeichenwandler beside their console page (report.h), expfont,
// glyphview and sumseal for all their problems.
#pragma once

#include <string>

#include "printf_format.h"

// A file the system refused to open, read, create or write: the program's
// own message in perror form (message, ": ", the system's text) on standard
// error, then "Fehler: '<path>': <system text>" naming the file, so that a
// run with many inputs says which one failed (no such line without a path).
// errno is kept.
void report_file_error(const std::string& message, const std::string& path);

// A failure of the system in perror form: message, ": ", the system's text (errno, which is kept).
void report_system_error(const std::string& message);

// A problem named on standard error, outside the console page:
// "Fehler: <text>\n" or "Warnung: <text>\n".
void report_stderr_error(const char* format, ...) PRINTF_FORMAT(1, 2);
void report_stderr_warning(const char* format, ...) PRINTF_FORMAT(1, 2);
// "Hinweis: <text>\n": what a run did that the user may not expect, no problem.
void report_stderr_note(const char* format, ...) PRINTF_FORMAT(1, 2);
// An error or, when error is false, a warning: a problem that a strict run refuses.
void report_stderr_problem(bool error, const char* format, ...) PRINTF_FORMAT(2, 3);
