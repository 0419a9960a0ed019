// Reading a source file: unpacking gzip, telling the kind of font from the
// content, and handing the bytes to the one reader of that kind.
#include <zlib.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "file_bytes.h"
#include "little_endian.h"
#include "readers.h"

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
    while (i < d.size() && i < 7 && std::isxdigit(d[i])) ++i;
    if (i < 4 || i >= d.size() || d[i] != ':') return false;
    size_t digits = 0;
    for (++i; i < d.size() && std::isxdigit(d[i]); ++i) ++digits;
    return digits >= 32 && (i == d.size() || d[i] == '\n' || d[i] == '\r');
}

// A bare Windows font resource: version 2.0 or 3.0, and its own size in its
// header, which a resource cut out of a .fon may exceed by its alignment.
bool looks_like_fnt(byte_view d) {
    const size_t header = d.size() >= 2 && d[1] == 3 ? 148 : 118;
    return d.size() >= header && d[0] == 0 && (d[1] == 2 || d[1] == 3) && le32(d.data() + 2) >= header &&
           le32(d.data() + 2) <= d.size();
}

// Block sizes that add up to exactly the data: an EXP font has no magic
// bytes. why says what the data hold instead.
bool looks_like_exp(byte_view d, std::string& why) { return exp_blocks_fill(d.data(), d.size(), why); }

}  // namespace

std::string file_stem(const std::string& path) {
    const size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find('.'));
}

std::string font_kind(byte_view d) {
    if (starts_with(d, "STARTFONT", 9)) return "BDF";
    if (starts_with(d, "\1fcp", 4)) return "PCF";
    if (starts_with(d, "\x36\x04", 2)) return "PSF1";
    if (starts_with(d, "\x72\xB5\x4A\x86", 4)) return "PSF2";
    if (starts_with(d, "\0\1\0\0", 4) || starts_with(d, "true", 4) || starts_with(d, "ttcf", 4)) return "TrueType";
    if (starts_with(d, "OTTO", 4)) return "OpenType";
    if (starts_with(d, "wOFF", 4)) return "WOFF";
    if (starts_with(d, "wOF2", 4)) return "WOFF2";
    if (looks_like_hex(d)) return "Unifont-Hex";
    // An EXP font's first bytes are free to be anything: its blocks filling the file tell it first.
    std::string ignored;
    if (looks_like_exp(d, ignored)) return "EXP";
    if (starts_with(d, "MZ", 2)) return "FON";  // a Windows executable: the font resources FreeType reads
    if (looks_like_fnt(d)) return "FNT";
    if (looks_like_yaff(d)) return "yaff";
    return "";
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
    const std::string kind = font_kind(data);
    std::vector<uint8_t> encoded;
    if (kind == "BDF" && restore_bdf_encodings(data, encoded)) data = encoded;
    bool ok = false;
    if (kind == "BDF" || kind == "PCF" || kind == "TrueType" || kind == "OpenType" || kind == "WOFF" || kind == "WOFF2" ||
        kind == "FON" || kind == "FNT") {
        font.format = kind;
        ok = read_freetype(data, options, font, why);
    } else if (kind == "PSF1" || kind == "PSF2") {
        ok = read_psf(data, font, why);
        font.family = file_stem(path);
    } else if (kind == "Unifont-Hex") {
        ok = read_unifont_hex(data, font, why);
    } else if (kind == "EXP") {
        ok = read_exp_source(data, font, why);
    } else if (kind == "yaff") {
        ok = read_yaff(data, font, why);
    } else {
        std::string as_exp;
        looks_like_exp(data, as_exp);
        why = data.empty() ? "die Datei ist leer"
                           : "kein Fontformat, das expfont liest (BDF, PCF, PSF, Unifont-Hex, TrueType, OpenType, WOFF, "
                             "Windows-FON/FNT, yaff, EXP); als EXP-Font gelesen: " + as_exp;
    }
    if (!ok) return fail(kind.empty() ? why : kind + ": " + why);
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
