// The source readers. Each reads a whole file's bytes (already unpacked from
// gzip) into a source_font and returns false with a message that names the
// reason when the bytes are not a font it can read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "font_kinds.h"
#include "source_font.h"

namespace expfont {

// Bytes of a source, wherever they are held (a mapped file, an unpacked buffer).
struct byte_view {
    const uint8_t* bytes = nullptr;
    size_t count = 0;
    byte_view() = default;
    byte_view(const uint8_t* b, size_t n) : bytes(b), count(n) {}
    byte_view(const std::vector<uint8_t>& v) : bytes(v.data()), count(v.size()) {}  // NOLINT: a view of it
    const uint8_t* data() const { return bytes; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    uint8_t operator[](size_t i) const { return bytes[i]; }
};

enum class hinting { mono, none, autohint };

struct read_options {
    std::optional<int> size;          // --size: the strike (bitmap) or the pixel size (outline)
    hinting hints = hinting::mono;    // outline fonts: whose hints shape the dots
    int threshold = 0;                // outline fonts: 0 renders 1-bit, else grey with a dot from this coverage
    bool embedded_bitmaps = true;     // outline fonts: a strike of the size is used as FreeType does
    // Outline fonts: only these code points (ascending) are rendered; all when not set.
    std::optional<std::vector<uint32_t>> wanted;
    // Windows fonts: of several faces of one height, the one of this character set (--source-charset).
    std::optional<std::string> face_charset;
};

bool read_unifont_hex(byte_view data, source_font& font, std::string& error);
bool read_psf(byte_view data, source_font& font, std::string& error);
bool read_exp_source(byte_view data, source_font& font, std::string& error);
// yaff text; a malformed one is refused with the line named.
bool read_yaff(byte_view data, source_font& font, std::string& error);
// How FreeType's faces of a file are chosen: one face (BDF, PCF and outline
// fonts: TrueType, OpenType, WOFF), or the faces of a Windows font file, by
// pixel height and character set, whose codes are those of the character set.
enum class freetype_source { single_face, windows_faces };
bool read_freetype(byte_view data, const read_options& options, freetype_source source, source_font& font,
                   std::string& error);

// A BDF font this program exported and an editor saved again: an editor that
// does not know the export's registry (FontForge) writes ENCODING -1 for every
// character, while the character names ("exp0041", "uni00C4") still carry the
// codes. Gives the text with those encodings restored; false when the font is
// no such export or lacks no encoding.
bool restore_bdf_encodings(byte_view bdf, std::vector<uint8_t>& restored);

// A BDF font with vertical metrics (METRICSSET 1 or 2, and a character's SWIDTH1, DWIDTH1 and VVECTOR), which
// FreeType's driver refuses, as the same font with its horizontal metrics only: false when it has none.
// A font of vertical metrics alone (METRICSSET 1) whose character lacks its DWIDTH is refused with problem
// naming it.
bool bdf_without_vertical_metrics(byte_view bdf, std::vector<uint8_t>& horizontal, std::string& problem);

// The kind of font the bytes hold (gzip-packed or not), by the table of kinds (font_kinds.h): "BDF", "PCF",
// "PSF1", ..., or "" when none fits. expfont's import and glyphview both tell kinds by it.
std::string font_kind(byte_view data);

// Reads a font file (gzip-packed or not) of any kind; the message names the file.
bool read_source(const std::string& path, const read_options& options, source_font& font, std::string& error);
// The same for a file's bytes already in memory.
bool read_source_bytes(byte_view bytes, const std::string& path, const read_options& options,
                       source_font& font, std::string& error);

// The rows above the baseline of a font that does not say: the bottom row of
// 'H' (or another flat-bottomed capital or digit) is the baseline row; failing
// those, three quarters of the height.
int guess_ascent(const source_font& font, int height);

}  // namespace expfont
