// glyphview's decoders on arbitrary bytes: each either decodes or reports
// the file as foreign or damaged; the sheet of what was decoded is drawn, and
// the flash budget of the bytes as a boot package and as an add-on file.
#include <cstdint>
#include <vector>

#include "budget.h"
#include "budget_picture.h"
#include "decode.h"
#include "render.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    // An EXP font with bytes behind its last block is refused, or (--force) shown.
    const auto forced_exp = [](const std::vector<uint8_t>& b) { return glyphview::decode_exp(b, exp_bytes_behind::ignore); };
    const auto exp = [](const std::vector<uint8_t>& b) { return glyphview::decode_exp(b); };
    // An add-on file is also checked against its header's length and its CRC.
    const auto checked_addon = [](const std::vector<uint8_t>& b) { return glyphview::decode_file("x.addon", b); };
    for (glyphview::decoded_file (*decode)(const std::vector<uint8_t>&) :
         {+exp, +forced_exp, +checked_addon, &glyphview::decode_addon, &glyphview::decode_bpk}) {
        try {
            const glyphview::decoded_file file = decode(bytes);
            if (size < 4096) glyphview::render_sheet(file, 1);
        } catch (const glyphview::decode_error&) {
        }
    }
    for (glyphview::flash_budget (*budget)(const std::string&, const std::vector<uint8_t>&) :
         {&glyphview::package_budget, &glyphview::addon_budget}) {
        try {
            const glyphview::flash_budget b = budget("x", bytes);
            glyphview::budget_table(b);
            if (size < 4096) glyphview::render_budget(b);
        } catch (const glyphview::decode_error&) {
        }
    }
    return 0;
}
