// Reading a source file: unpacking gzip, telling the kind of font from the
// content, and handing the bytes to the one reader of that kind.
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "exp_font.h"
#include "file_bytes.h"
#include "readers.h"
#include "tools.h"

namespace expfont {

namespace {

// Larger sources than this are refused rather than read into memory.
constexpr size_t MAX_SOURCE_SIZE = size_t(512) << 20;

bool gunzip(byte_view packed, std::vector<uint8_t>& data, std::string& error) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) {
        error = "zlib startet nicht";
        return false;
    }
    z.next_in = const_cast<Bytef*>(packed.data());
    z.avail_in = uInt(packed.size());
    int r = Z_OK;
    uint8_t block[65536];
    while (r == Z_OK) {
        z.next_out = block;
        z.avail_out = sizeof block;
        r = inflate(&z, Z_NO_FLUSH);
        data.insert(data.end(), block, block + (sizeof block - z.avail_out));
        if (data.size() > MAX_SOURCE_SIZE) {
            inflateEnd(&z);
            error = "entpackt groesser als 512 MiB";
            return false;
        }
        if (r == Z_BUF_ERROR && z.avail_in == 0) break;
    }
    inflateEnd(&z);
    if (r != Z_STREAM_END) {
        error = std::string("gzip-Daten beschaedigt oder abgeschnitten") + (z.msg ? std::string(" (") + z.msg + ")" : "");
        return false;
    }
    return true;
}

bool starts_with(byte_view d, const char* magic, size_t n) {
    return d.size() >= n && std::memcmp(d.data(), magic, n) == 0;
}

// The reader of one kind of source (font_kinds.h tells the kinds apart). A new source is one row here and
// one in the table of kinds.
struct source_format {
    const char* name;  // the kind's name
    bool (*read)(byte_view data, const read_options& options, source_font& font, std::string& error);
    bool family_from_file_name;  // the format names no family
};

bool read_by_freetype(byte_view d, const read_options& o, source_font& f, std::string& e) {
    return read_freetype(d, o, freetype_source::single_face, f, e);
}
// A BDF font this program exported and an editor saved again gets its codes back first; a font with vertical
// metrics is read by its horizontal ones.
bool read_bdf(byte_view d, const read_options& o, source_font& f, std::string& e) {
    std::vector<uint8_t> encoded, horizontal;
    byte_view text = restore_bdf_encodings(d, encoded) ? byte_view(encoded) : d;
    std::string problem;
    if (bdf_without_vertical_metrics(text, horizontal, problem)) {
        text = byte_view(horizontal);
    } else if (!problem.empty()) {
        e = problem;
        return false;
    }
    return read_by_freetype(text, o, f, e);
}
bool read_windows_font(byte_view d, const read_options& o, source_font& f, std::string& e) {
    return read_freetype(d, o, freetype_source::windows_faces, f, e);
}

const source_format SOURCE_FORMATS[] = {
    {"BDF", read_bdf, false},
    {"PCF", read_by_freetype, false},
    {"PSF1", [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_psf(d, f, e); }, true},
    {"PSF2", [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_psf(d, f, e); }, true},
    {"TrueType", read_by_freetype, false},
    {"OpenType", read_by_freetype, false},
    {"WOFF", read_by_freetype, false},
    {"WOFF2", read_by_freetype, false},
    {"Unifont-Hex", [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_unifont_hex(d, f, e); },
     false},
    {"EXP", [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_exp_source(d, f, e); },
     false},
    {"FON", read_windows_font, false},
    {"FNT", read_windows_font, false},
    {"yaff", [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_yaff(d, f, e); }, false},
};

// The reader of the kind the bytes are, or nullptr when they are of no kind the import reads.
const source_format* format_of(byte_view d) {
    const known_font_kind* kind = font_kind_of(d.data(), d.size());
    if (kind == nullptr) return nullptr;
    for (const source_format& f : SOURCE_FORMATS)
        if (std::strcmp(f.name, kind->name) == 0) return &f;
    return nullptr;
}

}  // namespace

std::string font_kind(byte_view d) {
    std::vector<uint8_t> unpacked;
    std::string ignored;
    if (starts_with(d, "\x1F\x8B", 2)) {
        if (!gunzip(d, unpacked, ignored)) return "";
        d = unpacked;
    }
    const source_format* f = format_of(d);
    return f != nullptr ? f->name : "";
}

bool read_source_bytes(byte_view raw, const std::string& path, const read_options& options,
                       source_font& font, std::string& error) {
    font.path = path;
    std::string why;
    auto fail = [&](const std::string& reason) {
        error = "'" + path + "': " + reason;
        return false;
    };
    std::vector<uint8_t> unpacked;
    const bool packed = starts_with(raw, "\x1F\x8B", 2);
    if (packed && !gunzip(raw, unpacked, why)) return fail(why);
    byte_view data = packed ? unpacked : raw;
    const source_format* format = format_of(data);
    if (format == nullptr) {
        std::string as_exp;
        exp_blocks_fill(data.data(), data.size(), as_exp);
        return fail(data.empty() ? "die Datei ist leer"
                                 : "kein Fontformat, das expfont liest (BDF, PCF, PSF, Unifont-Hex, TrueType, OpenType, "
                                   "WOFF, Windows-FON/FNT, yaff, EXP); als EXP-Font gelesen: " + as_exp);
    }
    font.format = format->name;
    if (!format->read(data, options, font, why)) return fail(std::string(format->name) + ": " + why);
    if (format->family_from_file_name) font.family = file_stem(path);
    font.glyphs.finish();
    return true;
}

bool read_source(const std::string& path, const read_options& options, source_font& font, std::string& error) {
    file_view file;
    std::string why;
    if (file.open(path, why, MAX_SOURCE_SIZE) != file_read::ok) {
        error = "'" + path + "': " + why;
        return false;
    }
    return read_source_bytes(byte_view(file.data(), file.size()), path, options, font, error);
}

}  // namespace expfont
