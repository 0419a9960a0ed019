// expfont import, its first stage: which characters the EXP font gets, and
// under which codes. The target (the font's own codes, Unicode or a code
// page), the --keep-text files, --range, and the one choice that both the
// import and an outline source's rendering ask for.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "code_page.h"
#include "import_options.h"
#include "placement.h"
#include "source_font.h"

namespace expfont {

// What the EXP codes are.
struct target {
    enum class kind { native, unicode, charset } what = kind::charset;
    code_page page;
    bool sixteen_bit = false;
};

// A key as the messages name it: "U+00E4" or "0x0084".
std::string key_text(uint32_t key, key_kind kind);

// The --keep-text files, each read once per import, and the EXP codes they hold for a target, each worked
// out once.
class kept_texts {
public:
    explicit kept_texts(const std::vector<std::string>& paths) : paths_(paths) {}

    // The codes that occur in the texts for target t; null without texts, or (error set) when one cannot be
    // read or is no UTF-8 where a 16-bit font needs it.
    const std::vector<bool>* codes_for(const target& t, std::string& error);

private:
    struct text {
        std::string path;
        std::vector<uint8_t> bytes;
    };
    bool read(std::string& error);

    std::vector<std::string> paths_;
    std::vector<text> texts_;
    bool read_ = false;
    std::map<std::string, std::vector<bool>> codes_;  // by target
};

// The target the options and sources ask for; false with a message when a source's codes cannot reach it.
bool choose_target(const import_options& options, const std::vector<source_font>& sources, target& t,
                   std::string& error);

// The (code, key) pairs asked for, ascending by code: the target's characters, cut down by --range and the
// --keep-text codes (keep, when given).
large_vector<chosen_char> asked_chars(const import_options& options, const std::vector<source_font>& sources,
                                     const target& t, const std::vector<bool>* keep);

// The code points an outline source needs to render for these options: all
// of them (none set) unless the code page, --range or --keep-text cut them
// down.
bool wanted_keys(const import_options& options, kept_texts& texts, std::optional<std::vector<uint32_t>>& wanted,
                 std::string& error);

}  // namespace expfont
