// Reading a source file: unpacking gzip, telling the kind of font from the
// content, and handing the bytes to the one reader of that kind.
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_bytes.h"
#include "windows_font_format.h"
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

// The first line looks like "XXXX:" and hex digits.
bool looks_like_hex(byte_view d) {
    size_t i = 0;
    while (i < d.size() && i <= size_t(UNIFONT_CODE_DIGITS_MAX) && std::isxdigit(d[i])) ++i;
    if (i < size_t(UNIFONT_CODE_DIGITS_MIN) || i > size_t(UNIFONT_CODE_DIGITS_MAX) || i >= d.size() || d[i] != ':')
        return false;
    size_t digits = 0;
    for (++i; i < d.size() && std::isxdigit(d[i]); ++i) ++digits;
    return digits >= 32 && (i == d.size() || d[i] == '\n' || d[i] == '\r');
}

// Block sizes that add up to exactly the data: an EXP font has no magic
// bytes. why says what the data hold instead.
bool looks_like_exp(byte_view d, std::string& why) { return exp_blocks_fill(d.data(), d.size(), why); }

// One kind of source: its name (the summary's), how it is told from its
// bytes, and its reader. A new source is one row.
struct source_format {
    const char* name;
    bool (*recognises)(byte_view data);
    bool (*read)(byte_view data, const read_options& options, source_font& font, std::string& error);
    bool family_from_file_name;  // the format names no family
};

// A BDF font: STARTFONT, after COMMENT lines and blank lines if any (some fonts have their comments first).
bool starts_bdf(byte_view d) {
    size_t at = 0;
    while (at < d.size()) {
        const byte_view rest(d.data() + at, d.size() - at);
        if (starts_with(rest, "STARTFONT", 9)) return true;
        if (!starts_with(rest, "COMMENT", 7) && d[at] != '\n' && d[at] != '\r') return false;
        while (at < d.size() && d[at] != '\n') ++at;
        ++at;
    }
    return false;
}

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

// In the order they are told apart: an EXP font's first bytes are free to be anything, so its blocks filling
// the file tell it before a Windows font's magic, and yaff (text) comes last.
const source_format SOURCE_FORMATS[] = {
    {"BDF", starts_bdf, read_bdf, false},
    {"PCF", [](byte_view d) { return starts_with(d, "\1fcp", 4); }, read_by_freetype, false},
    {"PSF1", starts_psf1,
     [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_psf(d, f, e); }, true},
    {"PSF2", starts_psf2,
     [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_psf(d, f, e); }, true},
    {"TrueType",
     [](byte_view d) { return starts_with(d, "\0\1\0\0", 4) || starts_with(d, "true", 4) || starts_with(d, "ttcf", 4); },
     read_by_freetype, false},
    {"OpenType", [](byte_view d) { return starts_with(d, "OTTO", 4); }, read_by_freetype, false},
    {"WOFF", [](byte_view d) { return starts_with(d, "wOFF", 4); }, read_by_freetype, false},
    {"WOFF2", [](byte_view d) { return starts_with(d, "wOF2", 4); }, read_by_freetype, false},
    {"Unifont-Hex", looks_like_hex,
     [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_unifont_hex(d, f, e); }, false},
    {"EXP", [](byte_view d) { std::string ignored; return looks_like_exp(d, ignored); },
     [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_exp_source(d, f, e); }, false},
    {"FON", [](byte_view d) { return is_windows_executable(d.data(), d.size()); }, read_windows_font, false},
    {"FNT", [](byte_view d) { return is_fnt_resource(d.data(), d.size()); }, read_windows_font, false},
    {"yaff", looks_like_yaff,
     [](byte_view d, const read_options&, source_font& f, std::string& e) { return read_yaff(d, f, e); }, false},
};

const source_format* format_of(byte_view d) {
    for (const source_format& f : SOURCE_FORMATS)
        if (f.recognises(d)) return &f;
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
        looks_like_exp(data, as_exp);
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
