// The kinds of font the tool chain reads, told apart by their content (after gzip is unpacked): the one table
// of kinds, in the order they are told apart, with the extensions their files have. expfont's import reads
// each kind with its reader, and glyphview draws any of them through that import; expfont's export writes
// the two kinds it has writers for (BDF, yaff), chosen by the output's extension.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct known_font_kind {
    const char* name;        // "BDF", "PCF", "PSF1", ...: as the import's summary names it
    const char* extensions;  // its files' usual extensions, blank-separated (".bdf", ".pcf .pcf.gz", ...)
    bool (*recognises)(const uint8_t* data, size_t size);
};

// The kinds in the order they are told apart: an EXP font's first bytes are free to be anything, so its
// blocks filling the file tell it before a Windows font's magic, and yaff (text) comes last.
extern const known_font_kind FONT_KINDS[];
extern const size_t FONT_KIND_COUNT;

// The kind of the (unpacked) bytes, or nullptr when none fits.
const known_font_kind* font_kind_of(const uint8_t* data, size_t size);

// The kind whose extensions name path's ending ("Schrift.yaff": yaff), or nullptr.
const known_font_kind* font_kind_named_by(const std::string& path);

// A Unifont hex line's code: 4 to 6 hex digits before its colon.
inline constexpr int UNIFONT_CODE_DIGITS_MIN = 4, UNIFONT_CODE_DIGITS_MAX = 6;

// The magic bytes of the two PSF versions, which tell a console font from the other kinds and its version to
// its reader.
bool starts_psf1(const uint8_t* data, size_t size);
bool starts_psf2(const uint8_t* data, size_t size);
