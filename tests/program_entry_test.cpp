// What every program of the tool chain does with --help, -h and --version
// alone, and without arguments: one row per program. The full help tables of
// the converters are pinned byte for byte in their own tests.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace {

using test_support::run_program;
using test_support::Stdin;
using test_support::TempDir;

const std::string PAUSE = "Press any key to continue . . . \n";

struct program_row {
    const char* exe;
    std::string help_start;   // how the help text begins
    std::string version;      // the whole --version output
    int no_arguments_exit;    // exit code without arguments
    bool no_arguments_help;   // without arguments: the help table on standard output, then a key wait
    std::string no_arguments_start;  // else how its answer (standard output, then error) begins
};

}  // namespace

TEST(EveryProgram, HelpVersionAndNoArguments) {
    const program_row rows[] = {
        {GLYPHWERK_EXE, "Zeichenwandler Version 1.0 (0.1.6) fuer die Vela-Druckerfamilie\n",
         "Zeichenwandler Version 1.0 (0.1.6) fuer die Vela-Druckerfamilie\n", 0, true, ""},
        {ZEICHENWANDLER_EXE, "Zeichenwandler V3_4b fuer die AVR-Druckerfamilie\n",
         "Zeichenwandler V3_4b fuer die AVR-Druckerfamilie\n", 0, true, ""},
        {SUMSEAL_EXE, "usage: sumseal_0r92 -input <file.ext> -output <file.ext> [-v]\n",
         "CRC Generator for CM3 Firmware\nVersion 0.92 (06/17/2011)\n", 1, false,
         "CRC Generator for CM3 Firmware\nVersion 0.92 (06/17/2011)\n\nusage: sumseal_0r92"},
        {GLYPHVIEW_EXE, "Aufruf: glyphview", "glyphview 1.0\n", 1, false, "Aufruf: glyphview"},
        {EXPFONT_EXE, "Aufruf: expfont import <Quelle> -o <Font.exp>", "expfont 1.0\n", 1, false,
         "Fehler: import, export oder text fehlt\n\nAufruf: expfont import"},
    };
    TempDir dir;
    for (const program_row& p : rows) {
        // Help and version alone answer at once: a byte waiting on standard input stays unread.
        std::string help;
        for (const char* arg : {"--help", "-h"}) {
            const auto run = run_program(p.exe, {arg}, dir.path(), "x");
            EXPECT_EQ(run.exit_code, 0) << p.exe << " " << arg;
            EXPECT_EQ(run.out.rfind(p.help_start, 0), 0u) << p.exe << " " << arg << "\n" << run.out;
            EXPECT_EQ(run.out.find(PAUSE), std::string::npos) << p.exe << " " << arg;
            EXPECT_EQ(run.err, "") << p.exe << " " << arg;
            if (help.empty()) help = run.out;
            EXPECT_EQ(run.out, help) << p.exe << ": -h and --help differ";
        }
        const auto version = run_program(p.exe, {"--version"}, dir.path(), "x");
        EXPECT_EQ(version.exit_code, 0) << p.exe;
        EXPECT_EQ(version.out, p.version) << p.exe;

        // Without arguments: the converters show their help table and wait for a key (going on at
        // the end of standard input); the others say how to call them.
        const auto bare = run_program(p.exe, {}, dir.path(), "", Stdin::closed);
        EXPECT_EQ(bare.exit_code, p.no_arguments_exit) << p.exe;
        if (p.no_arguments_help) {
            EXPECT_EQ(bare.out, help + PAUSE) << p.exe;
        } else {
            EXPECT_EQ((bare.out + bare.err).rfind(p.no_arguments_start, 0), 0u) << p.exe << "\n" << bare.out << bare.err;
        }
    }
}
