// Every output of every program written into what the user named: a FIFO read
// here gets the bytes of a regular output, /dev/null and /dev/full are written
// (never replaced) by a process running as nobody, a symlink stays a link and
// its target gets the output, and a dangling symlink's target is created.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "exp_builder.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::ProcessResult;
using test_support::read_file;
using test_support::run_program;
using test_support::TempDir;
using test_support::write_file;

struct output_row {
    const char* what;
    const char* exe;
    std::vector<std::string> args;  // "OUT" stands for the output's name where the command line names it
    std::string output;             // the output's name in the run's folder
    int write_error_exit;           // the exit code of a failed write
};

const std::vector<output_row>& rows() {
    static const std::vector<output_row> table = {
        {"Glyphwerk .font", GLYPHWERK_EXE, {"-I", "in.exp", "-O", "out", "-F", "QUIET"}, "out/in.font", 2},
        {"Glyphwerk .addon", GLYPHWERK_EXE, {"-I", "in.exp", "-O", "out", "-F", "QUIET"}, "out/in.addon", 2},
        {"Zeichenwandler .c", ZEICHENWANDLER_EXE, {"-I", "in.exp", "-O", "out/pkg", "-F", "EN_C", "QUIET"}, "out/pkg.c", 1},
        {"Zeichenwandler .bpk", ZEICHENWANDLER_EXE, {"-I", "in.exp", "-O", "out/pkg", "-F", "EN_C", "QUIET"}, "out/pkg.bpk", 1},
        {"expfont import", EXPFONT_EXE, {"import", "in.exp", "-o", "OUT"}, "out/new.exp", 1},
        {"expfont export", EXPFONT_EXE, {"export", "in.exp", "-o", "OUT"}, "out/new.bdf", 1},
        {"expfont text", EXPFONT_EXE, {"text", "in.txt", "-o", "OUT", "--charset", "CP850"}, "out/new.prn", 1},
        {"glyphview", GLYPHVIEW_EXE, {"in.exp", "-o", "OUT"}, "out/new.png", 2},
    };
    return table;
}

// A run's folder: an EXP font with a fixed time, a text, and the outputs' folder, open to every user.
void lay_out(const TempDir& dir) {
    test_support::exp_block b;
    b.widths['A'] = 5;
    b.box('A', 0, 1, 4, 6);
    b.widths['B'] = 6;
    b.box('B', 1, 0, 5, 7);
    write_file(dir.file("in.exp"), b.bytes());
    struct utimbuf times = {1600000000, 1600000000};
    utime(dir.file("in.exp").c_str(), &times);
    write_file(dir.file("in.txt"), std::string("ABBA\n"));
    fs::create_directory(dir.file("out"));
    for (const char* folder : {"", "/out"}) chmod((dir.path() + folder).c_str(), 0777);
}

// Runs a row with its output at output_name; as nobody when the tests run as root, so that a run that
// replaced a device instead of writing into it fails instead of touching the machine.
// The program runs from a copy in the run's folder, so that nobody can start it wherever the build lies.
ProcessResult run_row(const output_row& row, const TempDir& dir, const std::string& output_name) {
    std::vector<std::string> args = {"SOURCE_DATE_EPOCH=1700000000"};
    std::string program = row.exe;
    if (geteuid() == 0) {
        args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                   "/usr/bin/env"});
        fs::create_directories(dir.file("bin"));
        chmod(dir.file("bin").c_str(), 0755);
        program = dir.file("bin/" + fs::path(row.exe).filename().string());
        if (!fs::exists(program)) fs::copy_file(row.exe, program);
        chmod(program.c_str(), 0755);
    } else {
        args.insert(args.begin(), "/usr/bin/env");
    }
    args.push_back(program);
    for (const std::string& a : row.args) args.push_back(a == "OUT" ? output_name : a);
    const std::string runner = args.front();
    args.erase(args.begin());
    return run_program(runner, args, dir.path());
}

bool names_output(const output_row& row) {
    for (const std::string& a : row.args)
        if (a == "OUT") return true;
    return false;
}

// The bytes of the row's output as a regular file.
std::string regular_output(const output_row& row) {
    TempDir dir;
    lay_out(dir);
    const ProcessResult r = run_row(row, dir, row.output);
    EXPECT_EQ(r.exit_code, 0) << row.what << "\n" << r.out << r.err;
    return read_file(dir.file(row.output));
}

// Reads a FIFO on a thread of its own while a program writes it. The test holds a write end open until
// the program has ended, so that neither side waits for the other to open it.
class fifo_reader {
public:
    explicit fifo_reader(const std::string& path) {
        read_end_ = open(path.c_str(), O_RDONLY | O_NONBLOCK);
        write_end_ = open(path.c_str(), O_WRONLY);
        fcntl(read_end_, F_SETFL, fcntl(read_end_, F_GETFL) & ~O_NONBLOCK);
        thread_ = std::thread([this] {
            char buffer[4096];
            ssize_t n;
            while ((n = read(read_end_, buffer, sizeof buffer)) > 0) bytes_.append(buffer, size_t(n));
        });
    }
    // The bytes read, once the program has ended.
    std::string finish() {
        close(write_end_);
        thread_.join();
        close(read_end_);
        return bytes_;
    }

private:
    int read_end_ = -1, write_end_ = -1;
    std::string bytes_;
    std::thread thread_;
};

bool is_link_to(const std::string& link, const std::string& target) {
    std::error_code ec;
    return fs::is_symlink(fs::symlink_status(link, ec)) && fs::read_symlink(link, ec).string() == target;
}

TEST(EveryOutput, FifoGetsTheBytesOfARegularOutput) {
    for (const output_row& row : rows()) {
        const std::string expected = regular_output(row);
        ASSERT_FALSE(expected.empty()) << row.what;
        TempDir dir;
        lay_out(dir);
        ASSERT_EQ(mkfifo(dir.file(row.output).c_str(), 0666), 0);
        chmod(dir.file(row.output).c_str(), 0666);
        fifo_reader reader(dir.file(row.output));
        const ProcessResult r = run_row(row, dir, row.output);
        const std::string got = reader.finish();
        EXPECT_EQ(r.exit_code, 0) << row.what << "\n" << r.err;
        EXPECT_EQ(got, expected) << row.what;
        struct stat st;
        EXPECT_TRUE(stat(dir.file(row.output).c_str(), &st) == 0 && S_ISFIFO(st.st_mode)) << row.what;
        EXPECT_EQ(test_support::entries_other_than(dir.file("out"), {row.output.substr(4), "in.*", "pkg.*"}),
                  std::vector<std::string>{})
            << row.what;
    }
}

// /dev/null takes the output and the run succeeds; /dev/full refuses it and the run fails as on a full
// disk. The programs whose output names are fixed reach the device through a symlink, which stays.
TEST(EveryOutput, DevicesAreWrittenNeverReplaced) {
    struct device_case {
        const char* device;
        bool fails;
    };
    for (const device_case d : {device_case{"/dev/null", false}, device_case{"/dev/full", true}}) {
        for (const output_row& row : rows()) {
            TempDir dir;
            lay_out(dir);
            const bool named = names_output(row);
            if (!named) fs::create_symlink(d.device, dir.file(row.output));
            const ProcessResult r = run_row(row, dir, named ? d.device : row.output);
            const std::string label = std::string(row.what) + " into " + d.device;
            if (d.fails) {
                EXPECT_EQ(r.exit_code, row.write_error_exit) << label << "\n" << r.err;
                EXPECT_NE(r.err.find("No space left on device"), std::string::npos) << label << "\n" << r.err;
            } else {
                EXPECT_EQ(r.exit_code, 0) << label << "\n" << r.err;
            }
            struct stat st;
            EXPECT_TRUE(stat(d.device, &st) == 0 && S_ISCHR(st.st_mode)) << label;
            if (!named) {
                EXPECT_TRUE(is_link_to(dir.file(row.output), d.device)) << label;
            }
            EXPECT_EQ(test_support::entries_other_than(dir.file("out"), {row.output.substr(4), "in.*", "pkg.*"}),
                      std::vector<std::string>{})
                << label;
        }
    }
}

// A symlink into another folder stays a link and its target holds the output; a dangling link's target
// is created. Nothing else is left in either folder.
TEST(EveryOutput, SymlinksKeepTheLinkAndWriteTheTarget) {
    for (const bool dangling : {false, true}) {
        for (const output_row& row : rows()) {
            const std::string expected = regular_output(row);
            TempDir dir;
            lay_out(dir);
            fs::create_directory(dir.file("kept"));
            chmod(dir.file("kept").c_str(), 0777);
            if (!dangling) write_file(dir.file("kept/target"), std::string("earlier"));
            chmod(dir.file("kept/target").c_str(), 0666);
            fs::create_symlink("../kept/target", dir.file(row.output));
            const ProcessResult r = run_row(row, dir, row.output);
            const std::string label = std::string(row.what) + (dangling ? " through a dangling link" : " through a link");
            EXPECT_EQ(r.exit_code, 0) << label << "\n" << r.err;
            EXPECT_TRUE(is_link_to(dir.file(row.output), "../kept/target")) << label;
            EXPECT_EQ(read_file(dir.file("kept/target")), expected) << label;
            EXPECT_EQ(test_support::entries_other_than(dir.file("kept")), std::vector<std::string>{"target"}) << label;
        }
    }
}

// Glyphwerk's output folder may itself be a link; a failed conversion removes the font's outputs behind a
// link, but never the link itself.
TEST(EveryOutput, GlyphwerkFolderLinkAndFailedRunKeepLinks) {
    const output_row& font_row = rows().front();
    const std::string expected = regular_output(font_row);
    TempDir dir;
    lay_out(dir);
    fs::create_directory(dir.file("real"));
    chmod(dir.file("real").c_str(), 0777);
    fs::remove(dir.file("out"));
    fs::create_symlink("real", dir.file("out"));
    ProcessResult r = run_row(font_row, dir, "");
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_TRUE(is_link_to(dir.file("out"), "real"));
    EXPECT_EQ(read_file(dir.file("real/in.font")), expected);
    EXPECT_EQ(test_support::entries_other_than(dir.file("real")), (std::vector<std::string>{"in.addon", "in.font"}));

    // A font cut short fails; the earlier outputs go, the links to them stay.
    fs::rename(dir.file("real/in.font"), dir.file("real/font.kept"));
    fs::create_symlink("font.kept", dir.file("real/in.font"));
    write_file(dir.file("in.exp"), read_file(dir.file("in.exp")).substr(0, 1000));
    r = run_row(font_row, dir, "");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(is_link_to(dir.file("real/in.font"), "font.kept"));
    EXPECT_EQ(test_support::entries_other_than(dir.file("real")), (std::vector<std::string>{"in.font"}));
}

}  // namespace
