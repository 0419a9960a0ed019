// The format modules' writers and readers against each other and against
// the definitions they share: the add-on file's CRC over its parts, the
// renderer image's scope cascade, the AVR descriptor head and character
// entries, the boot framing.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "addon_format.h"
#include "avr_package_format.h"
#include "byte_reader.h"
#include "renderer_image_format.h"
#include "word_crc.h"

namespace {

// A checking reader of a whole array, as the record readers take it.
template <size_t N>
byte_reader probe(const uint8_t (&bytes)[N]) {
    return byte_reader(bytes, N, "Probe");
}

// The CRC computed over the header, the image and its fill piece by piece is
// the word CRC of the whole file, whatever the image's length modulo 4.
TEST(AddonFormat, PartsCarryTheCrcOfTheWholeFile) {
    addon_header header;
    header.date_mater = "202301020304050";
    header.date_addon = "202401020304050";
    header.size_mater = 1234;
    header.name_mater = "Schrift.exp";
    header.name_addon = "Schrift.addon";
    for (size_t size : {0, 1, 2, 3, 4, 5, 63, 64, 65, 257, 1027}) {
        std::vector<uint8_t> image(size);
        for (size_t i = 0; i < size; ++i) image[i] = uint8_t(i * 37 + 11);
        const addon_parts parts = addon_file_parts(header, image);
        const std::vector<uint8_t> file = addon_file_bytes(parts, image);
        ASSERT_EQ(file.size() % 4, 0u) << size;
        EXPECT_EQ(parts.crc, word_crc::crc_after_first_word(file.data(), file.size())) << size;
        const addon_header read = read_addon_header(byte_reader(file, "Addon-Datei"));
        EXPECT_EQ(read.crc, parts.crc) << size;
        EXPECT_EQ(read.payload_size, size);
        EXPECT_EQ(read.payload_at(), parts.header.size());
        EXPECT_EQ(read.file_size(), file.size());
        EXPECT_EQ(read.name_mater, "Schrift.exp");
        EXPECT_EQ(read.name_addon, "Schrift.addon");
        EXPECT_EQ(read.date_addon, "202401020304050");
        EXPECT_EQ(read.size_mater, 1234u);
    }
}

// An add-on file of names a.exp and a.addon and an image of 0x104 bytes.
std::vector<uint8_t> small_addon_file() {
    addon_header header;
    header.name_mater = "a.exp";
    header.name_addon = "a.addon";
    const std::vector<uint8_t> image(0x104, 0xAB);
    return addon_file_bytes(addon_file_parts(header, image), image);
}

// A header read from a file cut short keeps the length bytes and reads the rest as 0.
TEST(AddonFormat, ShortFileReadsAsZeros) {
    const std::vector<uint8_t> file = small_addon_file();
    const addon_header cut = read_addon_header(byte_reader(file.data(), 41, "Addon-Datei", past_end::reads_as_zero));
    EXPECT_EQ(cut.name_size_mater, 5);
    EXPECT_EQ(cut.name_size_addon, 7);
    EXPECT_EQ(cut.payload_size, 0x04u);  // of the size 04 01 00 00 only byte 40 is there
    EXPECT_EQ(cut.addon_class, 0);
    EXPECT_TRUE(cut.name_mater.empty());
}

// Read through a checking reader, the same cut file is an error that names the format, the field and its offset.
TEST(AddonFormat, ShortFileThroughACheckingReaderNamesTheField) {
    const std::vector<uint8_t> file = small_addon_file();
    try {
        read_addon_header(byte_reader(file.data(), 41, "Addon-Datei"));
        FAIL() << "no error for a cut header";
    } catch (const format_error& e) {
        // The payload size is the 4 bytes at offset 40, of which only one is there.
        EXPECT_STREQ(e.what(), "Addon-Datei: die Groesse der Nutzlast liegt ausserhalb der Datei (Offset 40, 4 Bytes, "
                               "Datei 41 Bytes)");
    }
}

// The scope cascade's bytes, written out by hand: one-byte codes; two-byte codes of pages 1 to 4 without
// gaps; pages 0, 2 and 9 with the gap field (2 bytes for last page 9) and the count of missing pages (7).
// The bounds of a checked read, to the byte: of 4 bytes, a field of n bytes reads at offsets 0 to 4 - n and
// is refused one byte later; offsets and counts near 2^64 do not wrap around the check.
TEST(ByteReader, ReadsEndAtTheLastByte) {
    const std::vector<uint8_t> four = {1, 2, 3, 4};
    const byte_reader r(four, "Probe");
    struct read { const char* what; uint64_t offset; bool fits; };
    const read reads[] = {
        {"u8", 3, true},  {"u8", 4, false},  {"u16", 2, true}, {"u16", 3, false}, {"u24", 1, true},
        {"u24", 2, false}, {"u32", 0, true}, {"u32", 1, false}, {"bytes0", 4, true}, {"bytes0", 5, false},
    };
    for (const read& x : reads) {
        const auto call = [&] {
            const std::string what = x.what;
            if (what == "u8") return uint64_t(r.u8(x.offset, "Feld"));
            if (what == "u16") return uint64_t(r.u16(x.offset, "Feld"));
            if (what == "u24") return uint64_t(r.u24(x.offset, "Feld"));
            if (what == "u32") return uint64_t(r.u32(x.offset, "Feld"));
            return uint64_t(r.bytes(x.offset, 0, "Feld") - four.data());
        };
        if (x.fits) {
            EXPECT_NO_THROW(call()) << x.what << " at " << x.offset;
        } else {
            EXPECT_THROW(call(), format_error) << x.what << " at " << x.offset;
        }
    }
    EXPECT_EQ(r.u32(0, "Feld"), 0x04030201u);
    EXPECT_FALSE(r.has(UINT64_MAX, 1));
    EXPECT_FALSE(r.has(1, UINT64_MAX));
    EXPECT_THROW(r.bytes(2, UINT64_MAX - 1, "Feld"), format_error);
}

TEST(RendererImageFormat, ScopeCascadeBytesAndCodes) {
    struct Case {
        renderer_scope_cascade cascade;
        std::vector<uint8_t> bytes;
        std::vector<uint32_t> codes;
    };
    renderer_scope_cascade one;
    one.entries = {{0x41, 0x43, 0}};
    renderer_scope_cascade whole;
    whole.code_bytes = 2;
    whole.first_page = 1;
    whole.last_page = 2;
    whole.entries = {{0x10, 0x11, 0}, {0x00, 0x00, 0}};
    renderer_scope_cascade gaps;
    gaps.code_bytes = 2;
    gaps.first_page = 0;
    gaps.last_page = 9;
    gaps.missing_pages = 7;
    gaps.gap_field = {0x05, 0x02};
    gaps.entries = {{0x20, 0x20, 0}, {0x41, 0x42, 0}, {0xFF, 0xFF, 0}};
    const Case cases[] = {
        {one, {1, 0, 1, 0x41, 0x43, 0}, {0x41, 0x42, 0x43}},
        {whole, {1, 0, 2, 1, 2, 0, 0x10, 0x11, 0, 0, 0, 0}, {0x110, 0x111, 0x200}},
        {gaps, {1, 0, 2, 0, 9, 7, 0x05, 0x02, 0x20, 0x20, 0, 0x41, 0x42, 0, 0xFF, 0xFF, 0}, {0x20, 0x241, 0x242, 0x9FF}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        write_renderer_scope_head(c.cascade, bytes);
        for (const renderer_scope_entry& e : c.cascade.entries) write_renderer_scope_entry(e, bytes);
        EXPECT_EQ(bytes, c.bytes);
        const renderer_scope_cascade read = read_renderer_scope_cascade(byte_reader(bytes, "Probe"));
        EXPECT_EQ(read.codes(), c.codes);
        // Cut anywhere: refused with a message, never read past the end.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            EXPECT_THROW(read_renderer_scope_cascade(byte_reader(bytes.data(), cut, "Probe")), format_error) << cut;
        }
    }
}

TEST(AvrPackageFormat, DescriptorHeadAndEntries) {
    avr_descr_head head;
    head.height = 16;
    head.underline_start = 14;
    head.underline_end = 15;
    head.width_code = uint8_t(-9);
    head.first_code = 0;
    head.last_code = 255;
    head.replacement_code = 32;
    std::memcpy(head.name, "Muster", 6);
    uint8_t bytes[FNT_DESCR_AVR_HEADER_SIZE];
    write_avr_descr_head(head, bytes);
    const uint8_t expected[FNT_DESCR_AVR_HEADER_SIZE] = {16, 14, 15, 247, 0, 255, 32, 'M', 'u', 's', 't', 'e', 'r'};
    EXPECT_EQ(std::memcmp(bytes, expected, sizeof bytes), 0);
    const avr_descr_head back = read_avr_descr_head(probe(bytes));
    EXPECT_EQ(back.width(), 9);
    EXPECT_EQ(std::memcmp(back.name, head.name, sizeof head.name), 0);
    EXPECT_EQ(avr_descr_head{}.width(), 0);
    head.width_code = 1;
    EXPECT_EQ(head.width(), 8);

    avr_glyph_entry entry;
    entry.trimmed_top = 3;
    entry.trimmed_bottom = 15;
    entry.address = 0x6A21;
    uint8_t e[FNT_DESCR_ARR_AVR_bSIZE];
    write_avr_glyph_entry(entry, e);
    EXPECT_EQ(e[0], 0xF3);
    EXPECT_EQ(e[1], 0x21);
    EXPECT_EQ(e[2], 0x6A);
    const avr_glyph_entry again = read_avr_glyph_entry(probe(e));
    EXPECT_EQ(again.trimmed_top, 3);
    EXPECT_EQ(again.trimmed_bottom, 15);
    EXPECT_EQ(again.address, 0x6A21);
}

// Every combination of the boot codes is found again around the image.
// Text entries of one region (16-bit address, 16-bit length) and of the ATmega128's list (32-bit address),
// and the ATmega128 header, against their bytes written out by hand.
TEST(AvrPackageFormat, TextEntriesAndHeader) {
    uint8_t narrow[4], wide[6];
    write_avr_text_entry({0x4321, 0x0102}, false, narrow);
    EXPECT_EQ(std::vector<uint8_t>(narrow, narrow + 4), std::vector<uint8_t>({0x21, 0x43, 0x02, 0x01}));
    write_avr_text_entry({0x12345, 7}, true, wide);
    EXPECT_EQ(std::vector<uint8_t>(wide, wide + 6), std::vector<uint8_t>({0x45, 0x23, 0x01, 0x00, 0x07, 0x00}));
    EXPECT_EQ(read_avr_text_entry(probe(narrow), false).address, 0x4321u);
    EXPECT_EQ(read_avr_text_entry(probe(wide), true).address, 0x12345u);
    EXPECT_EQ(read_avr_text_entry(probe(wide), true).length, 7);
    const uint8_t header[16] = {0x10, 0xA0, 0, 0, 0x40, 0xA0, 0, 0, 0x00, 0x00, 0x01, 0x00, 0, 0, 0, 0};
    const avr_package_header h = read_avr_package_header(probe(header));
    EXPECT_EQ(h.font_list, 0xA010u);
    EXPECT_EQ(h.text_list, 0xA040u);
    EXPECT_EQ(h.zk, 0x10000u);
    uint8_t written[16];
    write_avr_package_header(h, written);
    EXPECT_EQ(std::vector<uint8_t>(written, written + 16), std::vector<uint8_t>(header, header + 16));
    // The font pointer table's and the ZK slot's 16-bit pointers, the lists' 32-bit ones.
    uint8_t pointer[4] = {0xEE, 0xEE, 0xEE, 0xEE};
    write_avr_pointer(0x1A0B0, false, pointer);
    EXPECT_EQ(std::vector<uint8_t>(pointer, pointer + 4), std::vector<uint8_t>({0xB0, 0xA0, 0xEE, 0xEE}));
    write_avr_pointer(0x1A0B0, true, pointer);
    EXPECT_EQ(std::vector<uint8_t>(pointer, pointer + 4), std::vector<uint8_t>({0xB0, 0xA0, 0x01, 0x00}));
    EXPECT_EQ(read_avr_pointer(probe(pointer), false), 0xA0B0u);
    EXPECT_EQ(read_avr_pointer(probe(pointer), true), 0x1A0B0u);
}

TEST(AvrPackageFormat, BootFramingRoundTrip) {
    const std::vector<uint8_t> image = {0x1B, 'B', '9', 0, 1, 2, 3};  // starts like a code, ends like none
    for (int combination = 0; combination < 8; ++combination) {
        boot_framing framing;
        framing.start_code = combination & 1;
        framing.header_and_check = combination & 2;
        framing.end_code = combination & 4;
        const std::vector<uint8_t> file = write_boot_package(framing, image);
        const boot_package_view view = read_boot_package(file.data(), file.size());
        EXPECT_EQ(view.framing.start_code, framing.start_code) << combination;
        EXPECT_EQ(view.framing.header_and_check, framing.header_and_check) << combination;
        EXPECT_EQ(view.framing.end_code, framing.end_code) << combination;
        EXPECT_EQ(view.check_present, framing.header_and_check) << combination;
        ASSERT_EQ(view.image_size, image.size()) << combination;
        EXPECT_EQ(std::vector<uint8_t>(file.begin() + long(view.image_at), file.begin() + long(view.image_at + view.image_size)),
                  image)
            << combination;
    }
}

}  // namespace
