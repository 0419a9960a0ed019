/*
 * Tells font kinds apart by content and, separately, by file name. Each kind in FONT_KINDS has a
 * test over the raw bytes; font_kind_of runs them in table order and the first that accepts
 * decides. Some tests compare magic bytes, while others judge the shape of the text or the block
 * sizes. font_kind_named_by looks only at the path and never at the data.
 */
#include "font_kinds.h"

#include <cctype>
#include <cstring>

#include "byte_reader.h"
#include "exp_font.h"
#include "windows_font_format.h"
#include "yaff_lines.h"

namespace {

// The length comes as n because some magics contain zero bytes, where strlen would stop early.
bool starts_with(const uint8_t* d, size_t size, const char* magic, size_t n) {
    return size >= n && std::memcmp(d, magic, n) == 0;
}

// A BDF font: STARTFONT, after COMMENT lines and blank lines if any (some fonts have their comments first).
bool starts_bdf(const uint8_t* d, size_t size) {
    // at stands on the start of a line at each turn. Stepping over the newline may put it one past
    // size when the last line has none, which ends the loop.
    size_t at = 0;
    while (at < size) {
        if (starts_with(d + at, size - at, "STARTFONT", 9)) return true;
        if (!starts_with(d + at, size - at, "COMMENT", 7) && d[at] != '\n' && d[at] != '\r') return false;
        while (at < size && d[at] != '\n') ++at;
        ++at;
    }
    return false;
}

// The first line looks like "XXXX:" and hex digits.
bool looks_like_hex(const uint8_t* d, size_t size) {
    size_t i = 0;
    while (i < size && i <= size_t(UNIFONT_CODE_DIGITS_MAX) && std::isxdigit(d[i])) ++i;
    // The loop above may take a seventh digit, so a code that is too long shows as i = 7 and is
    // refused. "0041:" stops with i = 4 on the colon.
    if (i < size_t(UNIFONT_CODE_DIGITS_MIN) || i > size_t(UNIFONT_CODE_DIGITS_MAX) || i >= size || d[i] != ':')
        return false;
    size_t digits = 0;
    for (++i; i < size && std::isxdigit(d[i]); ++i) ++digits;
    // At least 32 digits, 16 bytes of bitmap, must run right up to the line's end or the end of
    // the data.
    return digits >= 32 && (i == size || d[i] == '\n' || d[i] == '\r');
}

// Block sizes that add up to exactly the data: an EXP font has no magic bytes.
bool looks_like_exp(const uint8_t* d, size_t size) {
    std::string ignored;
    // By default exp_blocks_fill refuses bytes behind the last block, so one extra byte is enough
    // to rule the kind out.
    return exp_blocks_fill(d, size, ignored);
}

// Text whose first line that is neither blank nor a comment is a property or a label at the line's start;
// only the lines up to it are looked at.
bool looks_like_yaff(const uint8_t* d, size_t size) {
    for (size_t at = yaff_text_start(d, size); at < size;) {
        const yaff_line line{0, yaff_next_line(d, size, at)};
        if (line.blank() || line.text[0] == '#') continue;
        if (line.indented()) return false;
        const size_t colon = line.text.find(':');
        // A colon in first place has no name before it, and a zero byte in the line points to
        // binary data.
        return colon != std::string::npos && colon > 0 && line.text.find('\0') == std::string::npos;
    }
    return false;
}

}  // namespace

bool starts_psf1(const uint8_t* d, size_t size) { return size >= 4 && d[0] == 0x36 && d[1] == 0x04; }
bool starts_psf2(const uint8_t* d, size_t size) {
    const byte_reader in(d, size, "PSF");
    // The length test comes first, so the magic is read only when 32 bytes are there. In the file
    // it stands low byte first, as 72 B5 4A 86.
    return in.has(0, 32) && in.u32(0, "die Kennung") == 0x864AB572;
}

// Order matters for names too: PSF1 and PSF2 both list .psf, so a path ending in .psf is named
// PSF1, and only .psfu leads to PSF2.
const known_font_kind FONT_KINDS[] = {
    {"BDF", ".bdf", starts_bdf},
    {"PCF", ".pcf", [](const uint8_t* d, size_t n) { return starts_with(d, n, "\1fcp", 4); }},
    {"PSF1", ".psf", starts_psf1},
    {"PSF2", ".psf .psfu", starts_psf2},
    {"TrueType", ".ttf .ttc",
     [](const uint8_t* d, size_t n) {
         return starts_with(d, n, "\0\1\0\0", 4) || starts_with(d, n, "true", 4) || starts_with(d, n, "ttcf", 4);
     }},
    {"OpenType", ".otf .otb", [](const uint8_t* d, size_t n) { return starts_with(d, n, "OTTO", 4); }},
    {"WOFF", ".woff", [](const uint8_t* d, size_t n) { return starts_with(d, n, "wOFF", 4); }},
    {"WOFF2", ".woff2", [](const uint8_t* d, size_t n) { return starts_with(d, n, "wOF2", 4); }},
    {"Unifont-Hex", ".hex", looks_like_hex},
    {"EXP", ".exp", looks_like_exp},
    {"FON", ".fon", is_windows_executable},
    {"FNT", ".fnt", is_fnt_resource},
    {"yaff", ".yaff .yaf", looks_like_yaff},
};
const size_t FONT_KIND_COUNT = sizeof FONT_KINDS / sizeof FONT_KINDS[0];

const known_font_kind* font_kind_of(const uint8_t* data, size_t size) {
    for (size_t i = 0; i < FONT_KIND_COUNT; ++i)
        if (FONT_KINDS[i].recognises(data, size)) return &FONT_KINDS[i];
    return nullptr;
}

const known_font_kind* font_kind_named_by(const std::string& path) {
    std::string lower;
    // The cast is needed because tolower is undefined for negative values, which a plain char can
    // hold for bytes above 127.
    for (char c : path) lower += char(std::tolower(static_cast<unsigned char>(c)));
    for (size_t i = 0; i < FONT_KIND_COUNT; ++i) {
        const std::string extensions = FONT_KINDS[i].extensions;
        for (size_t at = 0; at < extensions.size();) {
            size_t end = extensions.find(' ', at);
            if (end == std::string::npos) end = extensions.size();
            const std::string ext = extensions.substr(at, end - at);
            // The path must be longer than the extension, so a file called just ".bdf" does not
            // match.
            if (lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0)
                return &FONT_KINDS[i];
            // Skips the blank: in ".ttf .ttc" the second piece starts at 5. After the last piece
            // at lies past the end and the loop stops.
            at = end + 1;
        }
    }
    return nullptr;
}
