/*
 * Reads whole EXP fonts into memory and parses them, and writes finished outputs through
 * output_file; each failure is reported here, so callers only pass on the false.
 */
#include "command_files.h"
#include "report.h"

#include <cstdio>
#include <vector>

#include "file_bytes.h"
#include "output_file.h"

namespace expfont {

bool load_exp_font(const std::string& path, exp_font& font, exp_bytes_behind behind, uint64_t* bytes_behind) {
    std::vector<uint8_t> data;
    std::string error;
    if (read_file_bytes(path, data, error) != file_read::ok) {
        report_stderr_error("'%s': %s", path.c_str(), error.c_str());
        return false;
    }
    if (!parse_exp_font(data.data(), data.size(), font, error, behind)) {
        report_stderr_error("'%s': kein EXP-Font: %s", path.c_str(), error.c_str());
        return false;
    }
    if (bytes_behind != nullptr) {
        uint64_t blocks = 0;
        // The blocks' sizes are summed and taken from the file's: 1000 bytes with blocks of 600
        // and 300 leave 100 behind.
        for (const exp_font_block& b : font.blocks) blocks += b.file_size();
        *bytes_behind = data.size() - blocks;
    }
    return true;
}

bool save_output(const std::string& path, const std::string& bytes) {
    output_file out;
    // commit is reached only after create and write have succeeded.
    if (!out.create(path) || !out.write(bytes) || !out.commit()) {
        report_system_error("Fehler beim Schreiben von '" + path + "'");
        return false;
    }
    return true;
}

}  // namespace expfont
