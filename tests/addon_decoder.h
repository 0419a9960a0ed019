// Decodes an add-on file back into glyph bitmaps, the inverse of a
// conversion, so tests can compare them with the EXP glyphs.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace test_support {

struct decoded_char {
    int width = 0;                 // advance width
    uint8_t properties = 0;        // the character descriptor's flag byte (bit 0: a control character)
    std::vector<std::string> rows; // H rows of width characters, '#' for a dot
};

struct decoded_font {
    uint32_t header_size = 0;      // H: start of the image in the file
    std::vector<uint8_t> image;
    std::string name;
    int chars = 0, height = 0, mono_width = 0;
    bool proportional = false;
    uint32_t scope = 0, descr = 0, dots = 0;  // Potpourri indexes
    std::vector<decoded_char> glyphs;          // in image order
    std::vector<int> codes;                    // character codes in image order (from the scope cascade)
};

inline uint32_t le(const std::vector<uint8_t>& b, size_t at, int size) {
    uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = (v << 8) | b.at(at + size_t(i));
    return v;
}

inline decoded_font decode_addon(const std::string& file_bytes) {
    const std::vector<uint8_t> f(file_bytes.begin(), file_bytes.end());
    decoded_font d;
    const uint32_t L1 = f.at(19), L2 = f.at(39), S = le(f, 40, 4);
    const uint32_t A = 48 + L1 + ((4 - L1 % 4) % 4);
    d.header_size = A + L2 + ((4 - L2 % 4) % 4);
    d.image.assign(f.begin() + d.header_size, f.begin() + d.header_size + S);
    const auto& im = d.image;
    d.name = std::string(reinterpret_cast<const char*>(im.data()));
    d.chars = int(le(im, 32, 2)) + 1;
    d.mono_width = im.at(37);
    d.proportional = d.mono_width == 0;
    d.height = im.at(38);
    d.scope = le(im, 44, 4);
    d.descr = le(im, 48, 4);
    d.dots = le(im, 52, 4);

    // Character codes from the scope cascade.
    size_t s = 56 + d.scope;
    const int code_bytes = im.at(s + 2);
    s += 3;
    int page = 0, blocks = 1;
    std::vector<int> pages;
    if (code_bytes == 2) {
        const int first = im.at(s), last = im.at(s + 1), gaps = im.at(s + 2);
        s += 3;
        if (gaps != 0) {
            const int size = (last + 7) / 8;
            for (int p = first; p <= last; ++p)
                if (p / 8 < size && (im.at(s + size_t(p / 8)) >> (p % 8) & 1)) pages.push_back(p);
            s += size_t(size);
        } else {
            for (int p = first; p <= last; ++p) pages.push_back(p);
        }
        blocks = int(pages.size());
    } else {
        pages.push_back(page);
    }
    for (int b = 0; b < blocks; ++b, s += 3) {
        for (int c = im.at(s); c <= im.at(s + 1); ++c) d.codes.push_back(pages[size_t(b)] * 256 + c);
    }

    const int descr_size = d.proportional ? 5 : 4;
    for (int k = 0; k < d.chars; ++k) {
        const size_t m = 56 + size_t(k) * 4;
        const int top = im.at(m), bottom = im.at(m + 1), left = im.at(m + 2), right = im.at(m + 3);
        const size_t ds = 56 + d.descr + size_t(k) * size_t(descr_size);
        const uint32_t offset = le(im, ds, 3);
        decoded_char c;
        c.properties = im.at(ds + 3);
        c.width = d.proportional ? im.at(ds + 4) : d.mono_width;
        c.rows.assign(size_t(d.height), std::string(size_t(c.width), '.'));
        const int net_w = c.width - left - right, net_h = d.height - top - bottom;
        // A character without packed bytes (the next one starts at the same
        // offset) has no dots: in a monospaced font its margins cannot say so.
        const uint32_t next = k + 1 < d.chars
                                  ? le(im, 56 + d.descr + size_t(k + 1) * size_t(descr_size), 3)
                                  : uint32_t(im.size() - 56 - d.dots);
        if (top < d.height && net_w > 0 && next > offset) {
            size_t bit = 0;
            const size_t base = 56 + d.dots + offset;
            for (int y = 0; y < net_h; ++y) {
                for (int x = 0; x < net_w; ++x, ++bit) {
                    if (im.at(base + bit / 8) >> (7 - bit % 8) & 1) c.rows[size_t(top + y)][size_t(left + x)] = '#';
                }
            }
        }
        d.glyphs.push_back(c);
    }
    return d;
}

}  // namespace test_support
