// Fonts through FreeType: a bitmap font's strike and properties or an
// outline font at one pixel size, and every encoded character's bitmap and
// advance. A bitmap font whose registry is a code page other than Unicode is
// mapped to Unicode through that code page.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BDF_H
#include FT_WINFONTS_H

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <memory>

#include "code_page.h"
#include "exp_layout_properties.h"
#include "encoding_names.h"
#include "readers.h"
#include "text_format.h"

namespace expfont {

namespace {

// What FreeType's error means, in this program's words, with FreeType's number.
std::string freetype_error(FT_Error e) {
    static const struct {
        FT_Error code;
        const char* text;
    } WORDS[] = {
        {0x01, "die Datei laesst sich nicht oeffnen"},
        {0x02, "kein Schriftformat, das FreeType kennt"},
        {0x03, "die Datei ist fehlerhaft fuer ihr Format"},
        {0x04, "eine Version des Formats, die FreeType nicht kennt"},
        {0x07, "eine Eigenschaft des Formats, die FreeType nicht liest"},
        {0x08, "eine Tabelle der Datei ist fehlerhaft"},
        {0x09, "ein Verweis der Datei zeigt ausserhalb"},
        {0x0A, "eine Tabelle ist zu gross"},
        {0x10, "ein Zeichen, das der Font nicht hat"},
        {0x12, "ein Zeichen in einem Format, das FreeType nicht kennt"},
        {0x13, "ein Zeichen, das FreeType nicht zeichnen kann"},
        {0x14, "ein fehlerhafter Umriss"},
        {0x17, "eine Groesse, die der Font nicht hat"},
        {0x40, "zu wenig Speicher"},
        {0x55, "ein Syntaxfehler in der Datei"},
        // The BDF driver's own: the line a BDF font lacks or has wrong.
        {0xB0, "der BDF-Datei fehlt STARTFONT"},
        {0xB1, "der BDF-Datei fehlt FONT"},
        {0xB2, "der BDF-Datei fehlt SIZE"},
        {0xB3, "der BDF-Datei fehlt FONTBOUNDINGBOX"},
        {0xB4, "der BDF-Datei fehlt CHARS"},
        {0xB5, "einem Zeichen der BDF-Datei fehlt STARTCHAR"},
        {0xB6, "einem Zeichen der BDF-Datei fehlt ENCODING"},
        {0xB7, "einem Zeichen der BDF-Datei fehlt BBX"},
        {0xB8, "ein BBX der BDF-Datei ist groesser als FONTBOUNDINGBOX erlaubt"},
        {0xB9, "der Kopf der BDF-Datei ist fehlerhaft"},
        {0xBA, "die Zeichen der BDF-Datei sind fehlerhaft"},
    };
    char number[32];
    std::snprintf(number, sizeof number, "FreeType-Fehler 0x%02X", unsigned(e));
    for (const auto& w : WORDS)
        if (w.code == e) return std::string(w.text) + " (" + number + ")";
    const char* text = FT_Error_String(e);
    return text != nullptr ? std::string(text) + " (" + number + ")" : std::string(number);
}

struct library_deleter {
    void operator()(FT_Library l) const { FT_Done_FreeType(l); }
};
struct face_deleter {
    void operator()(FT_Face f) const { FT_Done_Face(f); }
};

std::optional<std::string> atom(FT_Face face, const char* name) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(face, name, &p) != 0 || p.type != BDF_PROPERTY_TYPE_ATOM) return std::nullopt;
    return std::string(p.u.atom != nullptr ? p.u.atom : "");
}

std::optional<int> number(FT_Face face, const char* name) {
    BDF_PropertyRec p;
    if (FT_Get_BDF_Property(face, name, &p) != 0) return std::nullopt;
    if (p.type == BDF_PROPERTY_TYPE_INTEGER) return int(p.u.integer);
    if (p.type == BDF_PROPERTY_TYPE_CARDINAL && p.u.cardinal <= 0x7FFFFFFF) return int(p.u.cardinal);
    return std::nullopt;
}

// The layout an exported font carries in its _EXP_ properties; earlier exports numbered the headers by block.
bool read_layout(FT_Face face, source_font& font, std::string& error) {
    return read_exp_layout([face](const std::string& key) { return atom(face, bdf_property_name(key).c_str()); },
                           bdf_property_name, font, error, [face](size_t index) {
                               return atom(face, ("_EXP_HEADER_" + std::to_string(index)).c_str());
                           });
}

bool equal_ignoring_case(const std::string& a, const char* b) {
    if (a.size() != std::strlen(b)) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// The code page of a Windows font's character set (its FNT header's charset
// byte); nothing for the symbol and default sets, which name none.
std::optional<std::string> windows_code_page(FT_Face face) {
    FT_WinFNT_HeaderRec header;
    if (FT_Get_WinFNT_Header(face, &header) != 0) return std::nullopt;
    static const struct {
        FT_Byte charset;
        const char* page;
    } PAGES[] = {
        {FT_WinFNT_ID_CP1252, "CP1252"}, {FT_WinFNT_ID_OEM, "CP437"},     {FT_WinFNT_ID_CP1250, "CP1250"},
        {FT_WinFNT_ID_CP1251, "CP1251"}, {FT_WinFNT_ID_CP1253, "CP1253"}, {FT_WinFNT_ID_CP1254, "CP1254"},
        {FT_WinFNT_ID_CP1255, "CP1255"}, {FT_WinFNT_ID_CP1256, "CP1256"}, {FT_WinFNT_ID_CP1257, "CP1257"},
        {FT_WinFNT_ID_CP1258, "CP1258"}, {FT_WinFNT_ID_CP874, "CP874"},   {FT_WinFNT_ID_CP932, "CP932"},
        {FT_WinFNT_ID_CP936, "CP936"},   {FT_WinFNT_ID_CP949, "CP949"},   {FT_WinFNT_ID_CP950, "CP950"},
        {FT_WinFNT_ID_CP1361, "CP1361"}, {FT_WinFNT_ID_MAC, "MACINTOSH"},
    };
    for (const auto& p : PAGES)
        if (p.charset == header.charset) return std::string(p.page);
    return std::nullopt;
}

// A face of a Windows font file: its pixel height (the FNT header's, which
// is the EXP cell's height) and the code page of its character set.
struct windows_face {
    FT_Long index = 0;
    int height = 0;
    std::string charset;  // "" for the symbol and default sets
};

// A Windows font file holds one face per size and character set: the one
// --size names (its pixel height), else the only one; of faces of one height
// with different character sets, the one --source-charset names.
bool choose_windows_face(FT_Library library, byte_view data, const read_options& options, FT_Long& chosen,
                         std::string& error) {
    FT_Face probe = nullptr;
    if (FT_Error e = FT_New_Memory_Face(library, data.data(), FT_Long(data.size()), -1, &probe)) {
        error = "FreeType liest die Datei nicht: " + freetype_error(e);
        return false;
    }
    const FT_Long count = probe->num_faces;
    FT_Done_Face(probe);
    std::vector<windows_face> faces;
    std::vector<int> heights;  // each once, in the file's order
    for (FT_Long i = 0; i < count; ++i) {
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, data.data(), FT_Long(data.size()), i, &face) != 0) continue;
        windows_face f;
        f.index = i;
        FT_WinFNT_HeaderRec header;
        f.height = FT_Get_WinFNT_Header(face, &header) == 0 ? int(header.pixel_height)
                   : face->num_fixed_sizes > 0                ? face->available_sizes[0].height
                                                              : 0;
        f.charset = windows_code_page(face).value_or("");
        FT_Done_Face(face);
        if (std::find(heights.begin(), heights.end(), f.height) == heights.end()) heights.push_back(f.height);
        faces.push_back(f);
    }
    std::string sizes;
    for (int h : heights) sizes += (sizes.empty() ? "" : ", ") + std::to_string(h);
    std::vector<const windows_face*> sized;
    for (const windows_face& f : faces)
        if (options.size ? *options.size == f.height : heights.size() == 1) sized.push_back(&f);
    if (sized.empty()) {
        error = options.size ? "der Font hat keine Groesse " + std::to_string(*options.size) + " px (Groessen: " + sizes + ")"
                             : "der Font hat mehrere Groessen (" + sizes + "); --size PX waehlt eine";
        return false;
    }
    chosen = sized.front()->index;
    if (sized.size() == 1) return true;
    std::string charsets;
    for (const windows_face* f : sized) {
        charsets += (charsets.empty() ? "" : ", ") + (f->charset.empty() ? std::string("ohne Zeichensatz") : f->charset);
        if (options.face_charset && code_page_name_key(*options.face_charset) == code_page_name_key(f->charset)) {
            chosen = f->index;
            return true;
        }
    }
    error = "der Font hat bei " + std::to_string(sized.front()->height) + " px mehrere Zeichensaetze (" + charsets +
            "); --source-charset NAME waehlt einen";
    return false;
}

// A bitmap font's strike: the one --size names, else the only one.
bool select_strike(FT_Face face, const read_options& options, bool windows, source_font& font, std::string& error) {
    if (face->num_fixed_sizes < 1) {
        error = "der Font hat keine Bitmap-Groesse";
        return false;
    }
    int strike = -1;
    std::string sizes;
    // A Windows font's strike is named by its pixel height (its nominal ppem is the point size's); a chosen
    // face has one strike.
    FT_WinFNT_HeaderRec header;
    const bool fnt_header = windows && FT_Get_WinFNT_Header(face, &header) == 0;
    for (int i = 0; i < face->num_fixed_sizes; ++i) {
        const int px = fnt_header ? int(header.pixel_height)
                       : windows  ? face->available_sizes[i].height
                                  : int((face->available_sizes[i].y_ppem + 32) >> 6);
        sizes += (i ? ", " : "") + std::to_string(px);
        if (options.size ? *options.size == px : face->num_fixed_sizes == 1) strike = i;
    }
    if (strike < 0) {
        error = options.size ? "der Font hat keine Groesse " + std::to_string(*options.size) + " px (Groessen: " + sizes + ")"
                             : "der Font hat mehrere Groessen (" + sizes + "); --size PX waehlt eine";
        return false;
    }
    if (FT_Error e = FT_Select_Size(face, strike)) {
        error = "die Groesse ist nicht waehlbar: " + freetype_error(e);
        return false;
    }
    font.pixel_size = fnt_header ? int(header.pixel_height)
                      : windows  ? face->available_sizes[strike].height
                                 : int((face->available_sizes[strike].y_ppem + 32) >> 6);
    font.ascent = number(face, "FONT_ASCENT").value_or(int(face->size->metrics.ascender >> 6));
    font.descent = number(face, "FONT_DESCENT").value_or(int(-face->size->metrics.descender >> 6));
    font.underline_position = number(face, "UNDERLINE_POSITION");
    font.underline_thickness = number(face, "UNDERLINE_THICKNESS");
    if (font.underline_position && !font.underline_thickness) font.underline_thickness = 1;
    return read_layout(face, font, error);
}

// An outline font at the pixel size --size gives, with its metrics at that size.
bool set_pixel_size(FT_Face face, const read_options& options, source_font& font, std::string& error) {
    if (!options.size) {
        error = "ein Umrissfont braucht --size PX (die Pixelgroesse)";
        return false;
    }
    if (FT_Error e = FT_Set_Pixel_Sizes(face, 0, FT_UInt(*options.size))) {
        error = "die Groesse " + std::to_string(*options.size) + " px ist nicht einstellbar: " + freetype_error(e);
        return false;
    }
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0) {
        error = "der Font hat keine Unicode-Zeichentabelle";
        return false;
    }
    const FT_Size_Metrics& m = face->size->metrics;
    font.pixel_size = *options.size;
    font.ascent = int((m.ascender + 63) >> 6);
    font.descent = int((-m.descender + 63) >> 6);
    if (face->underline_thickness > 0) {
        // FreeType gives the underline's centre, in font units above the baseline.
        const double scale = double(m.y_scale) / 65536.0 / 64.0;
        const int thickness = std::max(1, int(face->underline_thickness * scale + 0.5));
        const double centre_below = -face->underline_position * scale;
        font.underline_position = std::max(1, int(centre_below - thickness / 2.0 + 0.5));
        font.underline_thickness = thickness;
    }
    return true;
}

// Copies the glyph slot's bitmap: 1-bit as it is, grey from the threshold on.
void copy_bitmap(const FT_Bitmap& bm, int threshold, source_glyph& g, source_font& font) {
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.pitch = (g.width + 7) / 8;
    g.bits = font.bitmaps.size();
    font.bitmaps.resize(font.bitmaps.size() + size_t(g.pitch) * size_t(g.rows), 0);
    uint8_t* out = font.bitmaps.data() + g.bits;
    const int grays = bm.num_grays > 1 ? bm.num_grays - 1 : 1;
    for (int y = 0; y < g.rows && g.width > 0 && bm.buffer != nullptr; ++y) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        uint8_t* to = out + size_t(y) * size_t(g.pitch);
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO) {
            std::memcpy(to, row, size_t(g.pitch));
            if (g.width % 8) to[g.pitch - 1] &= uint8_t(0xFF00 >> (g.width % 8));
            continue;
        }
        // Grey: a dot where the coverage (scaled to 0..255) reaches the threshold, by default half.
        const int limit = threshold > 0 ? threshold : 128;
        for (int x = 0; x < g.width; ++x) {
            int level = 0;
            switch (bm.pixel_mode) {
                case FT_PIXEL_MODE_GRAY2: level = (row[x / 4] >> (6 - 2 * (x % 4))) & 3; break;
                case FT_PIXEL_MODE_GRAY4: level = (row[x / 2] >> (4 - 4 * (x % 2))) & 15; break;
                case FT_PIXEL_MODE_GRAY: level = row[x]; break;
                case FT_PIXEL_MODE_BGRA: level = 255 - (row[4 * x] + row[4 * x + 1] + row[4 * x + 2]) / 3; level = level * row[4 * x + 3] / 255; break;
                default: level = 0; break;
            }
            if (level * 255 / grays >= limit) to[x / 8] |= uint8_t(0x80 >> (x % 8));
        }
    }
}

}  // namespace

bool read_freetype(byte_view data, const read_options& options, freetype_source source, source_font& font,
                   std::string& error) {
    const bool windows = source == freetype_source::windows_faces;
    FT_Library raw_library = nullptr;
    if (FT_Error e = FT_Init_FreeType(&raw_library)) {
        error = freetype_error(e);
        return false;
    }
    std::unique_ptr<FT_LibraryRec_, library_deleter> library(raw_library);
    FT_Long face_index = 0;
    read_options strike = options;
    if (windows) {
        if (!choose_windows_face(library.get(), data, options, face_index, error)) return false;
        strike.size.reset();  // the chosen face has the one strike
    }
    FT_Face raw_face = nullptr;
    if (FT_Error e = FT_New_Memory_Face(library.get(), data.data(), FT_Long(data.size()), face_index, &raw_face)) {
        error = "FreeType liest die Datei nicht: " + freetype_error(e);
        return false;
    }
    std::unique_ptr<FT_FaceRec_, face_deleter> face(raw_face);
    const bool outline = FT_IS_SCALABLE(face.get());
    font.family = face->family_name != nullptr ? face->family_name : "";
    if (!(outline ? set_pixel_size(face.get(), options, font, error) : select_strike(face.get(), strike, windows, font, error)))
        return false;

    // How the font's codes become keys.
    code_page page;
    bool through_page = false;
    if (outline) {
        font.keys = key_kind::unicode;
    } else {
        const char* encoding = nullptr;
        const char* registry = nullptr;
        std::string reg, enc;
        if (FT_Get_BDF_Charset_ID(face.get(), &encoding, &registry) == 0) {
            reg = registry != nullptr ? registry : "";
            enc = encoding != nullptr ? encoding : "";
        }
        if (windows) {
            // The font's own codes, in the code page of its character set.
            font.keys = key_kind::native;
            font.native_charset = windows_code_page(face.get());
        } else if (FT_IS_SFNT(face.get()) && FT_Select_Charmap(face.get(), FT_ENCODING_UNICODE) == 0) {
            // A bitmap-only TrueType or OpenType font with a Unicode character map.
            font.keys = key_kind::unicode;
        } else if (equal_ignoring_case(reg, "ISO10646")) {
            font.keys = key_kind::unicode;
        } else if (reg.empty() || equal_ignoring_case(reg, EXP_CODES_NATIVE)) {
            font.keys = key_kind::native;
        } else if (const std::string set = gl_set_of_registry(reg, enc); !set.empty()) {
            // A CJK font of X11: its GL codes are kept without options, and --charset or --unicode reads them
            // as the set's characters.
            font.keys = key_kind::native;
            font.native_charset = set;
            font.native_charset_when_asked = true;
        } else {
            std::string ignored;
            through_page = page.open(code_page_of_registry(reg, enc), ignored);
            font.keys = through_page ? key_kind::unicode : key_kind::native;
        }
        if (face->charmap == nullptr && face->num_charmaps > 0) FT_Set_Charmap(face.get(), face->charmaps[0]);
    }
    if (face->charmap == nullptr) {
        error = "der Font hat keine Zeichentabelle";
        return false;
    }

    FT_Int32 flags = FT_LOAD_DEFAULT;
    if (outline) {
        flags |= options.threshold > 0 ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO;
        if (options.hints == hinting::none) flags |= FT_LOAD_NO_HINTING;
        if (options.hints == hinting::autohint) flags |= FT_LOAD_FORCE_AUTOHINT;
        if (!options.embedded_bitmaps) flags |= FT_LOAD_NO_BITMAP;
    }
    const FT_Render_Mode mode = options.threshold > 0 ? FT_RENDER_MODE_NORMAL : FT_RENDER_MODE_MONO;
    // The characters to read: every code of the character map, or for an
    // outline font only those the import wants.
    std::vector<std::pair<FT_ULong, FT_UInt>> characters;
    if (outline && options.wanted) {
        for (const uint32_t key : *options.wanted)
            if (const FT_UInt index = FT_Get_Char_Index(face.get(), key)) characters.emplace_back(key, index);
    } else {
        FT_UInt index = 0;
        for (FT_ULong code = FT_Get_First_Char(face.get(), &index); index != 0;
             code = FT_Get_Next_Char(face.get(), code, &index))
            characters.emplace_back(code, index);
    }
    for (const auto& [code, index] : characters) {
        uint32_t key = uint32_t(code);
        if (through_page) {
            key = page.to_unicode(uint32_t(code));
            if (key == NO_CHARACTER) continue;
        }
        FT_Error e = FT_Load_Glyph(face.get(), index, flags);
        const FT_GlyphSlot slot = face->glyph;
        if (e == 0 && slot->format != FT_GLYPH_FORMAT_BITMAP) e = FT_Render_Glyph(slot, mode);
        if (e != 0) {
            // Left out and named once, with the first reason: the rest of the font imports.
            if (font.unreadable.empty()) font.unreadable_reason = freetype_error(e);
            font.unreadable.push_back(uint32_t(code));
            continue;
        }
        source_glyph g;
        g.advance = int((slot->advance.x + 32) >> 6);
        g.left = slot->bitmap_left;
        g.top = slot->bitmap_top;
        copy_bitmap(slot->bitmap, options.threshold, g, font);
        font.glyphs.add(key, g);
    }
    if (font.glyphs.empty() && !font.layout) {
        error = "der Font hat keine Zeichen mit Code";
        return false;
    }
    return true;
}

}  // namespace expfont
