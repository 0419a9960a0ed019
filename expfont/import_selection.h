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

// The characters an import asks for: the target and the (code, key) pairs, ascending by code (the target's
// characters, cut down by --range and the --keep-text codes). Each import works them out once.
struct selection {
    target t;
    large_vector<chosen_char> asked;
};

// Before the sources are read: the selection for sources whose keys are characters, when the code page,
// --range or --keep-text cut their characters down (an outline source renders only those: wanted_keys);
// none when every character of the sources is asked. False with a message when a text cannot be read.
bool select_before_reading(const import_options& options, kept_texts& texts, std::optional<selection>& chosen,
                           std::string& error);
// The keys of a selection made before reading, ascending: what an outline source renders; unset without one.
std::optional<std::vector<uint32_t>> wanted_keys(const std::optional<selection>& chosen);

// The selection for the sources as read: the one made before reading when their keys are characters, else
// worked out now; false with a message when a source's codes cannot reach the target.
bool select_for_sources(const import_options& options, const std::vector<source_font>& sources, kept_texts& texts,
                        std::optional<selection>& before, selection& chosen, std::string& error);

}  // namespace expfont
