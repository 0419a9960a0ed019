// The checks that tell a whole EXP font or add-on file from a foreign,
// truncated or lengthened one, on arbitrary bytes, against each other: a font
// taken whole has blocks that add up to its length and nothing behind them, as
// the converters' file reading finds too; an add-on file found whole has the
// length its header gives.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "addon_format.h"
#include "exp_font.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    exp_font whole, leading;
    std::string error;
    const bool is_whole = parse_exp_font(data, size, whole, error);
    const bool has_blocks = parse_exp_font(data, size, leading, error, exp_bytes_behind::ignore);
    if (is_whole && !has_blocks) std::abort();
    uint64_t blocks = 0;
    for (const exp_font_block& b : leading.blocks) blocks += b.file_size();
    if (has_blocks && (blocks > size || is_whole != (blocks == size))) std::abort();

    fuzz_support::write("f.exp", data, size);
    const uint64_t behind = read_exp_block_chain(fuzz_support::path("f.exp")).bytes_behind;
    if (has_blocks && behind != size - blocks) std::abort();

    const std::string differences = addon_file_differences(data, size);
    if (differences.empty() && read_addon_header(byte_reader(data, size, "Addon-Datei")).file_size() != size) std::abort();
    return 0;
}
