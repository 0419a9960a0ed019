// sumseal: stamps the CRC of a Cortex-M3 firmware image into a linker script.
//
// One linear pass driven by a state word: the flow state in its low byte,
// accumulated error bits in its high byte (both are printed in verbose mode).
// Each phase runs only when the phase before it was reached without an error.
// A run keeps its state to itself, and every step reports success or failure
// to sumseal_main, which alone chooses the exit code.

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "block_reader.h"
#include "named_files.h"
#include "readable_file.h"
#include "stderr_report.h"
#include "sumseal.h"
#include "word_crc.h"

namespace {

const char* const SIGNON_1 = "CRC Generator for CM3 Firmware";
const char* const SIGNON_2 = "Version 0.92 (06/17/2011)";
const char* const SIGNOFF = "End processing.";
const char* const USAGE[] = {
    "usage: sumseal_0r92 -input <file.ext> -output <file.ext> [-v]",
    " -input : [Path\\]Filename.Ext of CM3-Binary",
    " -output: [Path\\]Filename.Ext of Linker-Script",
    " -v     : Verbose Mode",
    "Parameter Order is significant!",
};

constexpr size_t MAX_FILE_NAME_LENGTH = 250;
const char* const KEYWORD_INPUT = "-input";
const char* const KEYWORD_OUTPUT = "-output";
const char* const KEYWORD_VERBOSE = "-v";

// Error bits (high byte of the state word) and flow states (low byte).
constexpr uint8_t ERR_NOERR = 0;
constexpr uint8_t ERR_CMDLINE = 1;
constexpr uint8_t ERR_FILEEX = 2;
constexpr uint8_t ERR_HEADER = 8;
constexpr uint8_t ERR_MODULO4 = 16;

constexpr uint8_t STATE_INIT = 1;
constexpr uint8_t STATE_CMDSDECODED = 2;
constexpr uint8_t STATE_OPENINFILE = 3;
constexpr uint8_t STATE_OPENCRCFILE = 4;
constexpr uint8_t STATE_PROCINDATA = 5;
constexpr uint8_t STATE_FINAL = 6;

constexpr size_t BLOCK_SIZE = 32768;           // bytes of a block, each counted on its own
constexpr size_t READ_SIZE = 4 * BLOCK_SIZE;   // bytes of one read of the system: 128 KiB stay in the cache

// Console output; false when the console cannot be written, which ends the run.
bool say(const std::string& text) { return std::fputs(text.c_str(), stdout) != EOF && std::fflush(stdout) == 0; }
bool say_line(const std::string& text = "") { return say(text + "\n"); }

// Beside the console's line, each failure names its file and the reason on standard error.
void name_failure(const std::string& file, const std::string& reason) {
    report_stderr_error("'%s': %s", file.c_str(), reason.c_str());
}

// The command line as the fixed argument order gives it.
struct command_line {
    std::string image, script;
    std::string image_argument, script_argument;  // as given, for the verbose listing
    bool has_image = false, has_script = false, verbose = false;
};

command_line parse_command_line(int argc, char** argv) {
    command_line cl;
    const int count = argc - 1;
    if (count != 4 && count != 5) return cl;
    if (std::strcmp(argv[1], KEYWORD_INPUT) == 0) {
        cl.has_image = true;
        cl.image = std::string(argv[2]).substr(0, MAX_FILE_NAME_LENGTH);
    }
    if (std::strcmp(argv[3], KEYWORD_OUTPUT) == 0) {
        cl.has_script = true;
        cl.script = std::string(argv[4]).substr(0, MAX_FILE_NAME_LENGTH);
    }
    if (count == 5 && std::strcmp(argv[5], KEYWORD_VERBOSE) == 0) cl.verbose = true;
    cl.image_argument = argv[2];
    cl.script_argument = argv[4];
    return cl;
}

// "%08X" without printf.
std::string hex_word(uint32_t value) {
    static const char DIGITS[] = "0123456789ABCDEF";
    std::string text(8, '0');
    for (int i = 7; i >= 0; --i, value >>= 4) text[size_t(i)] = DIGITS[value & 15];
    return text;
}

// The ten lines of the linker script, CR LF ended on every platform.
std::string linker_script(uint32_t crc) {
    return "/**\r\n"
           " * @file MY_CRC.LD\r\n"
           " * STM CRC-32 der Applikation\r\n"
           " * DIESE DATEI WURDE AUTOMATISCH GENERIERT VON SUMSEAL 0R92\r\n"
           " *\r\n"
           " */\r\n"
           "\r\n"
           "MY_CRC = 0x" + hex_word(crc) + ";\r\n"
           "\r\n"
           "/* EOF */\r\n";
}

struct closes_file {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using file_handle = std::unique_ptr<std::FILE, closes_file>;

// One run over one image.
class stamp_run {
public:
    explicit stamp_run(const command_line& cl) : cl_(cl) {}
    // True when the image was stamped cleanly and every console line was written.
    bool run(const char* program);

private:
    enum class step { go_on, failed };  // failed: reported, the run fails at once

    void set_state(uint8_t error, uint8_t flow) {
        state_word_ = uint16_t((state_word_ & 0xFF00) | (error << 8) | flow);
    }
    uint8_t flow_byte() const { return uint8_t(state_word_ & 0xFF); }
    uint8_t error_byte() const { return uint8_t(state_word_ >> 8); }
    bool clean_at(uint8_t flow) const { return flow_byte() == flow && error_byte() == 0; }

    step open_files();
    step read_image();
    step read_block(bool& at_end);
    step read_failed();
    step write_failed();
    step write_script();

    const command_line& cl_;
    uint16_t state_word_ = 0;
    file_handle image_, script_;
    std::unique_ptr<block_reader> blocks_;  // the image's blocks; a short last block reads as zeros
    uint32_t crc_ = word_crc::CRC_START_CM3;
    int64_t total_bytes_ = 0;  // 64 bits: images beyond 2 GiB are counted correctly
    bool console_ok_ = true;

    bool line(const std::string& text = "") { return console_ok_ = console_ok_ && say_line(text); }
    bool text(const std::string& t) { return console_ok_ = console_ok_ && say(t); }
};

stamp_run::step stamp_run::read_failed() {
    report_system_error("Cannot read file : " + cl_.image);
    return step::failed;
}

// A linker script cut short must not reach the link step: report it and
// remove it (when it is a plain file).
stamp_run::step stamp_run::write_failed() {
    report_system_error("Cannot write file : " + cl_.script);
    script_.reset();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path_of_name(cl_.script), ignored)) remove_named_file(cl_.script);
    return step::failed;
}

stamp_run::step stamp_run::open_files() {
    if (clean_at(STATE_CMDSDECODED)) {
        if (!line("Binary file name is " + cl_.image) || !line("CRC file name is " + cl_.script)) return step::failed;
        // A file that opens but cannot be read (a directory) fails here, before the script is touched.
        image_.reset(open_readable(cl_.image));
        const int open_error = errno;
        if (image_) {
            blocks_ = std::make_unique<block_reader>(image_.get(), BLOCK_SIZE, READ_SIZE);
            set_state(ERR_NOERR, STATE_OPENINFILE);
        } else {
            if (!line() || !line("Cannot open file : " + cl_.image)) return step::failed;
            name_failure(cl_.image, std::strerror(open_error));
            set_state(ERR_FILEEX, STATE_INIT);
        }
    }
    // The linker script must never replace the image it is computed from.
    if (clean_at(STATE_OPENINFILE) && same_file(cl_.image, cl_.script)) {
        if (!line("-- Error: output file is the input file : " + cl_.script)) return step::failed;
        name_failure(cl_.script, "ist die Eingabedatei " + cl_.image + " und wird nicht ueberschrieben");
        set_state(ERR_FILEEX, flow_byte());
    }
    if (clean_at(STATE_OPENINFILE)) {
        script_.reset(open_named_file(cl_.script, "wb"));
        if (!script_) name_file_on_the_way(cl_.script);
        const int open_error = errno;
        if (script_) {
            set_state(ERR_NOERR, STATE_OPENCRCFILE);
        } else {
            if (!line("Cannot open file : " + cl_.script)) return step::failed;
            name_failure(cl_.script, std::strerror(open_error));
            set_state(ERR_FILEEX, flow_byte());
        }
    }
    return step::go_on;
}

// One block: its bytes, the header word of the first, the CRC of its words.
stamp_run::step stamp_run::read_block(bool& first_block) {
    block_reader::block block;
    if (!blocks_->next(block)) return read_failed();
    const size_t got = block.size;
    const bool at_end = block.last;
    const uint8_t* b = block.data;
    total_bytes_ += int64_t(got);
    if (cl_.verbose && !line("Read Bytes: " + std::to_string(got))) return step::failed;
    if (got < BLOCK_SIZE || at_end) {
        set_state(ERR_NOERR, STATE_FINAL);
    }
    if (got == 0) {
        // An empty image has no header word either.
        if (first_block) {
            if (!line("-- Error: Header mismatch in input file !!")) return step::failed;
            name_failure(cl_.image, "die Datei ist leer; ihr fehlt das Kopfwort FF FF FF FF");
            set_state(ERR_HEADER, flow_byte());
        }
        return step::go_on;
    }

    size_t first_word = 0;
    if (first_block) {
        if (b[0] != 0xFF || b[1] != 0xFF || b[2] != 0xFF || b[3] != 0xFF) {
            if (!line("-- Error: Header mismatch in input file !!")) return step::failed;
            name_failure(cl_.image, "das erste Wort ist nicht FF FF FF FF");
            set_state(ERR_HEADER, flow_byte());
        }
        first_word = 1;
        first_block = false;
    }
    const size_t words = got / 4;
    if (cl_.verbose && (!text(" -> Processed Bytes: " + std::to_string(got)) ||
                        !line(" (" + std::to_string(words) + " dwords)"))) {
        return step::failed;
    }
    if (words * 4 != got) {
        if (!line("-- Error: Byte count modulo-4 mismatch in input file !!")) return step::failed;
        name_failure(cl_.image, "die Laenge ist kein Vielfaches von 4 Bytes");
        set_state(ERR_MODULO4, flow_byte());
    }
    if (words > first_word) crc_ = word_crc::feed_words(crc_, b + 4 * first_word, words - first_word);
    return step::go_on;
}

stamp_run::step stamp_run::read_image() {
    if (!clean_at(STATE_OPENCRCFILE)) return step::go_on;
    if (!line() || !line("Begin processing ...")) return step::failed;
    set_state(ERR_NOERR, STATE_PROCINDATA);
    // An image without a word after its header keeps the start value.
    crc_ = word_crc::CRC_START_CM3;
    bool first_block = true;
    do {
        if (read_block(first_block) == step::failed) return step::failed;
    } while (flow_byte() != STATE_FINAL && error_byte() == 0);
    return step::go_on;
}

stamp_run::step stamp_run::write_script() {
    if (clean_at(STATE_FINAL)) {
        if (!line("CRC=0x" + hex_word(crc_))) return step::failed;
        const std::string script = linker_script(crc_);
        if (std::fwrite(script.data(), 1, script.size(), script_.get()) != script.size() ||
            std::fflush(script_.get()) != 0) {
            return write_failed();
        }
    }
    image_.reset();
    if (script_ && std::fclose(script_.release()) != 0) return write_failed();
    return step::go_on;
}

bool stamp_run::run(const char* program) {
    const bool decoded = cl_.has_image && cl_.has_script;
    if (!decoded) {
        for (const char* usage : USAGE)
            if (!line(usage)) return false;
    }
    if (cl_.verbose) {
        if (!line(std::string("Param#0=") + program) || !line("Param#1=" + cl_.image_argument) ||
            !line("Param#2=" + cl_.script_argument) || !line()) {
            return false;
        }
    }
    set_state(decoded ? ERR_NOERR : ERR_CMDLINE, decoded ? STATE_CMDSDECODED : STATE_INIT);

    if (open_files() == step::failed || read_image() == step::failed || write_script() == step::failed) return false;

    const bool clean = error_byte() == 0;
    if (clean) {
        line("(no errors) ");
    } else {
        line("(errors occured during execution !!) ");
        if (cl_.verbose) {
            line("Flow-State=" + std::to_string(flow_byte()) + " ");
            text("Error-Code=" + std::to_string(error_byte()) + " ");
        }
    }
    if (cl_.verbose) {
        line("Totally " + std::to_string(total_bytes_) + " bytes processed");
        line(SIGNOFF);
    }
    return clean && console_ok_;
}

// The run without its exit code: true when it succeeded.
bool stamp(int argc, char** argv) {
    // --help, -h and --version alone answer and end the run at once.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        for (const char* usage : USAGE)
            if (!say_line(usage)) return false;
        return true;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) return say_line(SIGNON_1) && say_line(SIGNON_2);
    if (!say_line(SIGNON_1) || !say_line(SIGNON_2) || !say_line()) return false;
    const command_line cl = parse_command_line(argc, argv);
    return stamp_run(cl).run(argc > 0 ? argv[0] : "");
}

}  // namespace

int sumseal_main(int argc, char** argv) { return stamp(argc, argv) ? 0 : 1; }
