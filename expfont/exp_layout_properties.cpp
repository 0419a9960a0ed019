/*
 * Turns the EXP layout into key and value pairs and reads it back from them. Writing gives the
 * codes, the list of code pages and then one header per block; reading starts from that list,
 * because its pages decide which header keys are looked up and in what order the blocks are
 * rebuilt. The target font is assigned only after every block has passed, so a failed read leaves
 * its layout as it was.
 */
#include "exp_layout_properties.h"

#include <algorithm>
#include <cctype>

#include "text_format.h"

namespace expfont {

namespace {

std::string hex_words(const uint8_t* bytes, size_t size) {
    std::string out;
    for (size_t i = 0; i < size; ++i) out += formatf(i == 0 ? "%02X" : " %02X", bytes[i]);
    return out;
}

// Two-digit hex bytes, separated by blanks or not (earlier BDF exports wrote them without).
bool parse_hex_bytes(const std::string& text, std::vector<uint8_t>& out) {
    out.clear();
    // The first digit of a pair waits here; -1 means none is waiting. Blanks are accepted only
    // between pairs: "41 42" and "4142" both give 0x41 and 0x42, while "4 1" fails.
    int half = -1;
    for (char c : text) {
        const int d = hex_digit(static_cast<uint8_t>(c));
        if (d < 0 && (c == ' ' || c == '\t' || c == '\n') && half < 0) continue;
        if (d < 0) return false;
        if (half < 0) {
            half = d;
        } else {
            out.push_back(uint8_t(half << 4 | d));
            half = -1;
        }
    }
    // A digit left without its partner fails. Empty text passes with no bytes, so the callers
    // check the count themselves.
    return half < 0;
}

std::string header_key(uint32_t page) { return formatf("exp-header-%02X", page); }

}  // namespace

std::string bdf_property_name(const std::string& key) {
    std::string name = "_";
    for (char c : key) name += c == '-' ? '_' : char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::vector<layout_property> exp_layout_properties(const exp_font& font, const std::string& codes) {
    std::vector<layout_property> out;
    out.push_back({"exp-codes", codes});
    std::vector<uint8_t> pages;
    for (const exp_font_block& block : font.blocks) pages.push_back(uint8_t(block.code_page()));
    out.push_back({"exp-blocks", hex_words(pages.data(), pages.size())});
    for (const exp_font_block& block : font.blocks)
        out.push_back({header_key(uint32_t(block.code_page())), hex_words(block.header, EXP_FNT_DESCR_HEADER_SIZE)});
    return out;
}

bool read_exp_layout(const property_lookup& lookup, const std::function<std::string(const std::string&)>& name,
                     source_font& font, std::string& error,
                     const std::function<std::optional<std::string>(size_t index)>& legacy_header) {
    const std::optional<std::string> blocks = lookup("exp-blocks");
    if (!blocks) return true;
    std::vector<uint8_t> pages;
    // A page is one byte, so more than 256 entries cannot be distinct pages. An empty list is an
    // error, unlike a missing property.
    if (!parse_hex_bytes(*blocks, pages) || pages.empty() || pages.size() > 256) {
        error = "die Eigenschaft " + name("exp-blocks") + " ist beschaedigt";
        return false;
    }
    exp_layout layout;
    layout.codes = lookup("exp-codes").value_or(EXP_CODES_NATIVE);
    for (size_t i = 0; i < pages.size(); ++i) {
        // The block's header: under its code page's key, else under an older key of the format.
        const auto header_of = [&](const std::optional<std::string>& text, exp_font_block& block) {
            std::vector<uint8_t> bytes;
            if (!text || !parse_hex_bytes(*text, bytes) || bytes.size() != EXP_FNT_DESCR_HEADER_SIZE) return false;
            std::copy(bytes.begin(), bytes.end(), block.header);
            // Compared after the copy, because the page comes from the header itself: a header
            // stored under another page's key is refused.
            return block.code_page() == pages[i];
        };
        exp_font_block block;
        if (!header_of(lookup(header_key(pages[i])), block) &&
            !(legacy_header && header_of(legacy_header(i), block))) {
            error = "die Eigenschaft " + name(header_key(pages[i])) + " fehlt oder ist beschaedigt";
            return false;
        }
        layout.blocks.push_back(block);
    }
    font.layout = std::move(layout);
    return true;
}

}  // namespace expfont
