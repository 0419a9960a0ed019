// sumseal: stamps the CRC of a Cortex-M3 firmware image into a linker script.
//
// One linear pass driven by the state word PROG_STATE: the flow state in its
// low byte, accumulated error bits in its high byte. Each phase runs only when
// the phase before it was reached without an error.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "sumseal.h"
#include "word_crc.h"

namespace {

const char* const SIGNON_1 = "CRC Generator for CM3 Firmware";
const char* const SIGNON_2 = "Version 0.92 (06/17/2011)";
const char* const SIGNOFF = "End processing.";
const char* const USAGE_1 = "usage: sumseal_0r92 -input <file.ext> -output <file.ext> [-v]";
const char* const USAGE_2 = " -input : [Path\\]Filename.Ext of CM3-Binary";
const char* const USAGE_3 = " -output: [Path\\]Filename.Ext of Linker-Script";
const char* const USAGE_4 = " -v     : Verbose Mode";
const char* const USAGE_5 = "Parameter Order is significant!";

constexpr size_t MAX_FILNAM_LEN = 250;
const char* const KEYWORD_INPUT = "-input";
const char* const KEYWORD_OUTPUT = "-output";
const char* const KEYWORD_VERBOSE = "-v";

constexpr uint16_t ERROR_MASK = 0xFF00;
constexpr uint16_t FLOW_MASK = 0x00FF;

constexpr uint8_t ERR_NOERR = 0;
constexpr uint8_t ERR_CMDLINE = 1;
constexpr uint8_t ERR_FILEEX = 2;
[[maybe_unused]] constexpr uint8_t ERR_FILEIO = 4;  // a bit of the error byte; no path sets it
constexpr uint8_t ERR_HEADER = 8;
constexpr uint8_t ERR_MODULO4 = 16;

constexpr uint8_t STATE_INIT = 1;
constexpr uint8_t STATE_CMDSDECODED = 2;
constexpr uint8_t STATE_OPENINFILE = 3;
constexpr uint8_t STATE_OPENCRCFILE = 4;
constexpr uint8_t STATE_PROCINDATA = 5;
constexpr uint8_t STATE_FINAL = 6;

constexpr uint16_t ANZAHL = 32768;  // bytes asked for per read

// Program state, living for the whole run.
std::string IN_FILENAME, CRC_FILENAME;
std::FILE* INFILE = nullptr;
std::FILE* CRCFILE = nullptr;
bool END_INFILE = false;
bool HAS_INPUT_PARAM = false, HAS_OUTPUT_PARAM = false, HAS_VERBOSE_PARAM = false;
bool SHOW_USAGE = true;
bool SKIP_HEADER = true;
uint16_t R_GELESEN = 0;
uint16_t DW_GELESEN = 0;
// 64 bits, so images beyond 2 GiB are counted correctly.
int64_t TOTAL_COUNT = 0;
uint8_t BIN_BUFFER[ANZAHL];  // zero-filled at start: a short first block reads as zeros
// The image is read from the system in pieces of 128 KiB, which stay in the
// processor's cache while their blocks are taken from them.
char READ_BUFFER[1 << 17];
uint32_t CRC_START = word_crc::CRC_START_CM3;
uint32_t CRC_TEMP = 0;
int16_t J_START = 0;
uint16_t PROG_STATE = 0;
uint8_t FLOW_STATE = STATE_INIT;
uint8_t ERR_CODE = ERR_NOERR;

// Console output; a console that cannot be written ends the run at once.
void WRITE(const std::string& text) {
    if (std::fputs(text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) std::_Exit(1);
}
void WRITELN(const std::string& text = "") { WRITE(text + "\n"); }

void SET_PROGSTATE(uint8_t ERR_BYTE, uint8_t FLOW_BYTE) {
    PROG_STATE = uint16_t((PROG_STATE & ERROR_MASK) | (ERR_BYTE << 8) | FLOW_BYTE);
}
uint8_t flow_byte() { return uint8_t(PROG_STATE & FLOW_MASK); }
uint8_t error_byte() { return uint8_t((PROG_STATE & ERROR_MASK) >> 8); }

void HEX_TO_STRING(uint8_t BYTE_HEX, std::string& BYTE_STR) {
    static const char HEX_ZIFFERN[] = "0123456789ABCDEF";
    BYTE_STR = {HEX_ZIFFERN[BYTE_HEX / 16], HEX_ZIFFERN[BYTE_HEX % 16]};
}

void DWORD_TO_STRING(uint32_t ADDR_DW, std::string& DW_STR) {
    DW_STR.clear();
    for (int i = 0; i < 4; ++i) {
        std::string byte_str;
        HEX_TO_STRING(uint8_t(ADDR_DW & 0xFF), byte_str);
        DW_STR = byte_str + DW_STR;
        ADDR_DW >>= 8;
    }
}

// The running CRC over DWORDS little-endian words of BUFFER, each fed from its
// bit 31 down, starting from INITIAL.
uint32_t CRC32_CM3(const uint8_t* BUFFER, uint16_t DWORDS, uint32_t INITIAL) {
    return word_crc::feed_words(INITIAL, BUFFER, DWORDS);
}

[[noreturn]] void read_failed() {
    std::fprintf(stderr, "Cannot read file : %s: %s\n", IN_FILENAME.c_str(), std::strerror(errno));
    std::_Exit(1);
}

void parse_command_line(int argc, char** argv) {
    const int count = argc - 1;
    if (count != 4 && count != 5) return;
    if (std::strcmp(argv[1], KEYWORD_INPUT) == 0) {
        HAS_INPUT_PARAM = true;
        IN_FILENAME = std::string(argv[2]).substr(0, MAX_FILNAM_LEN);
    }
    if (std::strcmp(argv[3], KEYWORD_OUTPUT) == 0) {
        HAS_OUTPUT_PARAM = true;
        CRC_FILENAME = std::string(argv[4]).substr(0, MAX_FILNAM_LEN);
    }
    if (count == 5 && std::strcmp(argv[5], KEYWORD_VERBOSE) == 0) HAS_VERBOSE_PARAM = true;
    if (HAS_INPUT_PARAM && HAS_OUTPUT_PARAM) {
        ERR_CODE = ERR_NOERR;
        FLOW_STATE = STATE_CMDSDECODED;
        SHOW_USAGE = false;
    }
}

// One block of the processing phase.
void process_block() {
    const size_t got = std::fread(BIN_BUFFER, 1, ANZAHL, INFILE);
    if (std::ferror(INFILE)) read_failed();
    R_GELESEN = uint16_t(got);
    TOTAL_COUNT += R_GELESEN;
    if (HAS_VERBOSE_PARAM) WRITELN("Read Bytes: " + std::to_string(R_GELESEN));

    // The end counts as reached when nothing follows the block, so an image
    // of whole blocks needs no further, empty read.
    const int next = std::getc(INFILE);
    if (next == EOF) {
        if (std::ferror(INFILE)) read_failed();
        END_INFILE = true;
    } else {
        std::ungetc(next, INFILE);
    }
    if (R_GELESEN < ANZAHL || END_INFILE) {
        ERR_CODE = ERR_NOERR;
        FLOW_STATE = STATE_FINAL;
        SET_PROGSTATE(ERR_CODE, FLOW_STATE);
    }
    if (R_GELESEN == 0) {
        // An empty image has no header word either.
        if (SKIP_HEADER) {
            WRITELN("-- Error: Header mismatch in input file !!");
            SET_PROGSTATE(ERR_HEADER, FLOW_STATE);
        }
        return;
    }

    if (SKIP_HEADER) {
        if (BIN_BUFFER[0] != 0xFF || BIN_BUFFER[1] != 0xFF || BIN_BUFFER[2] != 0xFF ||
            BIN_BUFFER[3] != 0xFF) {
            WRITELN("-- Error: Header mismatch in input file !!");
            SET_PROGSTATE(ERR_HEADER, FLOW_STATE);
        }
        J_START = 1;
        SKIP_HEADER = false;
    } else {
        J_START = 0;
    }

    if (HAS_VERBOSE_PARAM) WRITE(" -> Processed Bytes: " + std::to_string(R_GELESEN));
    DW_GELESEN = uint16_t(R_GELESEN / 4);
    if (HAS_VERBOSE_PARAM) WRITELN(" (" + std::to_string(DW_GELESEN) + " dwords)");
    if (DW_GELESEN * 4 != R_GELESEN) {
        WRITELN("-- Error: Byte count modulo-4 mismatch in input file !!");
        SET_PROGSTATE(ERR_MODULO4, FLOW_STATE);
    }

    if (DW_GELESEN > J_START) {
        CRC_TEMP = CRC32_CM3(BIN_BUFFER + 4 * J_START, uint16_t(DW_GELESEN - J_START), CRC_START);
        CRC_START = CRC_TEMP;
    }
}

// A linker script cut short must not reach the link step: report, remove it
// (when it is a plain file) and end at once.
[[noreturn]] void write_failed() {
    const int error = errno;
    std::fprintf(stderr, "Cannot write file : %s: %s\n", CRC_FILENAME.c_str(), std::strerror(error));
    if (CRCFILE != nullptr) std::fclose(CRCFILE);
    std::error_code ignored;
    if (std::filesystem::is_regular_file(CRC_FILENAME, ignored)) std::remove(CRC_FILENAME.c_str());
    std::_Exit(1);
}

// The ten lines of the linker script, CR LF ended on every platform.
void write_linker_script(const std::string& CRC_STRING) {
    const std::string script =
        "/**\r\n"
        " * @file MY_CRC.LD\r\n"
        " * STM CRC-32 der Applikation\r\n"
        " * DIESE DATEI WURDE AUTOMATISCH GENERIERT VON SUMSEAL 0R92\r\n"
        " *\r\n"
        " */\r\n"
        "\r\n"
        "MY_CRC = 0x" + CRC_STRING + ";\r\n"
        "\r\n"
        "/* EOF */\r\n";
    const bool written = std::fwrite(script.data(), 1, script.size(), CRCFILE) == script.size() &&
                         std::fflush(CRCFILE) == 0;
    if (!written) {
        // A script cut short must not reach the link step.
        write_failed();
    }
}

// Whether two names lead to one file (through another path or a link).
bool same_file(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

// The program state as a run starts with it, so that the program can run more than once in one process.
void reset_program_state() {
    IN_FILENAME.clear();
    CRC_FILENAME.clear();
    INFILE = nullptr;
    CRCFILE = nullptr;
    END_INFILE = false;
    HAS_INPUT_PARAM = HAS_OUTPUT_PARAM = HAS_VERBOSE_PARAM = false;
    SHOW_USAGE = true;
    SKIP_HEADER = true;
    R_GELESEN = DW_GELESEN = 0;
    std::memset(BIN_BUFFER, 0, sizeof BIN_BUFFER);
    CRC_START = word_crc::CRC_START_CM3;
    CRC_TEMP = 0;
    J_START = 0;
}

}  // namespace

int sumseal_main(int argc, char** argv) {
    reset_program_state();
    // --help, -h and --version alone answer and end the run at once.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        for (const char* line : {USAGE_1, USAGE_2, USAGE_3, USAGE_4, USAGE_5}) WRITELN(line);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        WRITELN(SIGNON_1);
        WRITELN(SIGNON_2);
        return 0;
    }
    WRITELN(SIGNON_1);
    WRITELN(SIGNON_2);
    WRITELN();

    PROG_STATE = 0;
    FLOW_STATE = STATE_INIT;
    ERR_CODE = ERR_NOERR;
    TOTAL_COUNT = 0;
    parse_command_line(argc, argv);

    if (SHOW_USAGE) {
        for (const char* line : {USAGE_1, USAGE_2, USAGE_3, USAGE_4, USAGE_5}) WRITELN(line);
        ERR_CODE = ERR_CMDLINE;
        FLOW_STATE = STATE_INIT;
    }
    if (HAS_VERBOSE_PARAM) {
        WRITELN(std::string("Param#0=") + argv[0]);
        WRITELN(std::string("Param#1=") + argv[2]);
        WRITELN(std::string("Param#2=") + argv[4]);
        WRITELN();
    }
    SET_PROGSTATE(ERR_CODE, FLOW_STATE);

    if (flow_byte() == STATE_CMDSDECODED && error_byte() == 0) {
        WRITELN("Binary file name is " + IN_FILENAME);
        WRITELN("CRC file name is " + CRC_FILENAME);
        INFILE = std::fopen(IN_FILENAME.c_str(), "rb");
        if (INFILE != nullptr) std::setvbuf(INFILE, READ_BUFFER, _IOFBF, sizeof READ_BUFFER);
        if (INFILE != nullptr) {
            ERR_CODE = ERR_NOERR;
            FLOW_STATE = STATE_OPENINFILE;
        } else {
            WRITELN();
            WRITELN("Cannot open file : " + IN_FILENAME);
            ERR_CODE = ERR_FILEEX;
            FLOW_STATE = STATE_INIT;
        }
        SET_PROGSTATE(ERR_CODE, FLOW_STATE);
    }

    // The linker script must never replace the image it is computed from.
    if (flow_byte() == STATE_OPENINFILE && error_byte() == 0 && same_file(IN_FILENAME, CRC_FILENAME)) {
        WRITELN("-- Error: output file is the input file : " + CRC_FILENAME);
        ERR_CODE = ERR_FILEEX;
        SET_PROGSTATE(ERR_CODE, FLOW_STATE);
    }

    if (flow_byte() == STATE_OPENINFILE && error_byte() == 0) {
        CRCFILE = std::fopen(CRC_FILENAME.c_str(), "wb");
        if (CRCFILE != nullptr) {
            ERR_CODE = ERR_NOERR;
            FLOW_STATE = STATE_OPENCRCFILE;
        } else {
            WRITELN("Cannot open file : " + CRC_FILENAME);
            ERR_CODE = ERR_FILEEX;
            FLOW_STATE = STATE_OPENINFILE;
        }
        SET_PROGSTATE(ERR_CODE, FLOW_STATE);
    }

    if (flow_byte() == STATE_OPENCRCFILE && error_byte() == 0) {
        WRITELN();
        WRITELN("Begin processing ...");
        ERR_CODE = ERR_NOERR;
        FLOW_STATE = STATE_PROCINDATA;
        SET_PROGSTATE(ERR_CODE, FLOW_STATE);
        CRC_START = word_crc::CRC_START_CM3;
        // An image without a word after its header keeps the start value.
        CRC_TEMP = CRC_START;
        SKIP_HEADER = true;
        do {
            process_block();
        } while (flow_byte() != STATE_FINAL && error_byte() == 0);
    }

    if (flow_byte() == STATE_FINAL && error_byte() == 0) {
        std::string CRC_STRING;
        DWORD_TO_STRING(CRC_TEMP, CRC_STRING);
        WRITELN("CRC=0x" + CRC_STRING);
        write_linker_script(CRC_STRING);
    }

    if (FLOW_STATE >= STATE_OPENINFILE) std::fclose(INFILE);
    if (FLOW_STATE >= STATE_OPENCRCFILE && std::fclose(CRCFILE) != 0) {
        CRCFILE = nullptr;
        write_failed();
    }

    int EXIT_VALUE;
    if (error_byte() == 0) {
        WRITELN("(no errors) ");
        EXIT_VALUE = 0;
    } else {
        WRITELN("(errors occured during execution !!) ");
        if (HAS_VERBOSE_PARAM) {
            WRITELN("Flow-State=" + std::to_string(flow_byte()) + " ");
            WRITE("Error-Code=" + std::to_string(error_byte()) + " ");
        }
        EXIT_VALUE = 1;
    }
    if (HAS_VERBOSE_PARAM) {
        WRITELN("Totally " + std::to_string(TOTAL_COUNT) + " bytes processed");
        WRITELN(SIGNOFF);
    }
    return EXIT_VALUE;
}
