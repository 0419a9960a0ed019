#include "inspector.h"

#include <cerrno>
#include <cstdio>

#include "addon_file.h"
#include "renderer_image.h"
#include "text_format.h"
#include "tools_glyphwerk.h"

namespace glyphwerk {
namespace {

// Dump rows of mem[start .. start+length-1]; bytes at or beyond available are
// absent and shown like positions outside the range.
void dump_rows(std::string& result, const uint8_t* mem, uint32_t start, uint32_t length, uint64_t available) {
    const uint64_t end = uint64_t(start) + length;
    const uint64_t present_end = end < available ? end : (available > start ? available : start);
    for (uint64_t row = start / 16 * 16; row < end; row += 16) {
        appendf(result, "%08X : ", unsigned(row));
        std::string hex_column, display;
        for (uint64_t at = row; at < row + 16; ++at) {
            if (at >= start && at < present_end) {
                hexDumpStr(hex_column, display, mem, uint32_t(at), 1);
            } else {
                hex_column += " . ";
                if (at < start) display += ' ';
            }
        }
        result += hex_column;
        result += ' ';
        result += display;
        result += '\n';
    }
}

// Reads of the add-on bytes that treat everything past the end as absent (0).
struct addon_bytes {
    const std::vector<uint8_t>& file;
    uint8_t u8(uint64_t at) const { return at < file.size() ? file[at] : 0; }
    uint32_t u16(uint64_t at) const { return u8(at) | uint32_t(u8(at + 1)) << 8; }
    uint32_t u32(uint64_t at) const { return u16(at) | u16(at + 2) << 16; }
    std::string text(uint64_t at, uint32_t size, bool stop_at_zero) const {
        std::string out;
        for (uint64_t i = at; i < at + size && i < file.size(); ++i) {
            if (stop_at_zero && file[i] == 0) break;
            out += char(file[i]);
        }
        return out;
    }
};

// Prints a file name field at position p and returns the position behind its fill.
uint32_t print_file_name(const addon_bytes& in, const char* label, uint32_t p, uint32_t length) {
    std::printf("%08x : %s=", p, label);
    for (char c : in.text(p, length, false)) std::putchar(printChar(c));
    const uint32_t fill = getWordAlignSpare(p + length);
    std::printf(" size=%d, wAlign=%d \n", int(length), int(fill));
    return p + length + fill;
}

// A 16-byte section dump starting at file position f, in the 32 bytes from f
// rounded down to a multiple of 16.
void print_section_dump(const addon_bytes& in, uint32_t f, uint32_t g, const char* title) {
    const uint64_t base = f / 16 * 16;
    uint8_t window[32];
    for (uint32_t i = 0; i < 32; ++i) window[i] = in.u8(base + i);
    const uint64_t available = in.file.size() > base ? in.file.size() - base : 0;
    std::string dump;
    dump_rows(dump, window, f % 16, 16, available);
    dump.pop_back();
    std::printf("%08x (%08x) : %s \n%s\n", f, g, title, dump.c_str());
}

}  // namespace

void hexDumpStr(std::string& hexStr, std::string& ascStr, const uint8_t* mem, uint32_t start, uint32_t length) {
    for (uint32_t i = start; i < start + length; ++i) {
        appendf(hexStr, "%02X ", mem[i]);
        ascStr += printChar(char(mem[i]));
    }
}

void hexDump(std::string& result, const uint8_t* mem, uint32_t start, uint32_t length) {
    dump_rows(result, mem, start, length, uint64_t(start) + length);
}

std::string flashHexDump(const uint8_t* mem, uint32_t start, uint32_t end, const std::string& mess) {
    std::string dump;
    hexDump(dump, mem, start, end - start);
    return formatf("/* flash dump: state='%s'   start=0x%08X, end=0x%08X, len=0x%X (%d Byte)\n%s * end flash dump */\n",
                   mess.c_str(), start, end - 1, end - start, int(end - start), dump.c_str());
}

std::string flashHexDump(const flash_typ& flash, uint32_t start, uint32_t end, const std::string& mess) {
    return flashHexDump(flash.mem, start, end, mess);
}

void inspect_addon_bytes(const std::string& addon_fileName, const std::vector<uint8_t>& file) {
    const addon_bytes in{file};
    std::puts("\nFont.AddOn Inspection");
    std::printf("FILE=%s\n", addon_fileName.c_str());
    std::puts("           FlashAddOnHeaderType");

    uint32_t p = ADDON_CRC_CM3;
    const uint32_t crc = in.u32(p);
    std::printf("%08x : CRC_CM3=0x%08X (%d)\n", p, crc, int32_t(crc));
    if (file.size() >= 4 && addon_crc(file) != crc) {
        std::printf("Warnung: die gespeicherte CRC 0x%08X passt nicht zum Inhalt der Datei (berechnet 0x%08X)\n", crc,
                    addon_crc(file));
    }
    p = ADDON_DATE_FILE_MATER;
    std::printf("%08x : bDateFileMater=%s \n", p, in.text(p, ADDON_DATE_SIZE, false).c_str());
    p = ADDON_SIZE_FILENAME_MATER;
    const uint32_t L1 = in.u8(p);
    std::printf("%08x : bSizeFilenameMater=0x%02X (%d) \n", p, L1, int(L1));
    p = ADDON_SIZE_FILE_MATER;
    const uint32_t sizeMater = in.u32(p);
    std::printf("%08x : wSizeFileMater=0x%08X (%d)\n", p, sizeMater, int32_t(sizeMater));
    p = ADDON_DATE_FILE_ADDON;
    std::printf("%08x : bDateFileAddOn=%s \n", p, in.text(p, ADDON_DATE_SIZE, false).c_str());
    p = ADDON_SIZE_FILENAME_ADDON;
    const uint32_t L2 = in.u8(p);
    std::printf("%08x : bSizeFilenameAddOn=0x%02X (%d) \n", p, L2, int(L2));
    p = ADDON_SIZE_PAYLOAD;
    const uint32_t S = in.u32(p);
    std::printf("%08x : wSizePayloadAddOn=0x%08X (%d)\n", p, S, int32_t(S));
    std::puts("          FlashAddOnHeaderType.FlashAddOnIdType");
    p = ADDON_SUBSUBCLASS;
    std::printf("%08x : sSubsubclass=0x%04X (%d)\n", p, in.u16(p), int(in.u16(p)));
    p = ADDON_SUBCLASS;
    std::printf("%08x : bSubclass=0x%02X (%d) \n", p, in.u8(p), int(in.u8(p)));
    p = ADDON_CLASS;
    std::printf("%08x : FlashAddOnClassType.bClass=0x%02X (%d) \n", p, in.u8(p), int(in.u8(p)));
    std::puts("           FlashAddOnHeaderType.FileNames");
    p = print_file_name(in, "fileNameMater", ADDON_FIXED_HEADER_SIZE, L1);
    p = print_file_name(in, "fileNameAddOn", p, L2);
    const uint32_t H = p;
    std::printf("END AddOn.header  size=%04X (%d) \n\n", H, int(H));
    std::printf("\n         Font Binary: offset=0x%08X \n", H);

    const std::string name = in.text(H, 32, true);
    std::printf("%08x (%08x) : bName=%s \n", H, 0u, name.c_str());
    const uint32_t count = in.u16(H + 32) + 1;
    std::printf("%08x (%08x) : NUMBEROFCHARS=%d (0x%02X) \n", H + 32, 32u, int(count), count);
    struct field { uint32_t offset, size; const char* format; };
    static const field fields[] = {
        {34, 2, "%08x (%08x) : sCharIdxSubstitute=%d (0x%02X) \n"},
        {36, 1, "%08x (%08x) : bmFontProperties=%d (0x%02X) \n"},
        {37, 1, "%08x (%08x) : bWidth=%d (0x%02X) \n"},
        {38, 1, "%08x (%08x) : bHeightTotal=%d (0x%02X) \n"},
        {39, 1, "%08x (%08x) : bHeightOnTop=%d (0x%02X) \n"},
        {40, 1, "%08x (%08x) : bUnderliningStart=%d (0x%02X) \n"},
        {41, 1, "%08x (%08x) : bUnderliningEnded=%d (0x%02X) \n"},
        {42, 1, "%08x (%08x) : bAlignment=%d (0x%02X) (Alignment-Klassifizierung des Fonts ) \n"},
        {43, 1, "%08x (%08x) : bAlignmentSpare=%d (0x%02X) (FUTURE use character kerning, lineSpace offset) \n"},
        {44, 4, "%08x (%08x) : wIdxPotpourriScope=%d (0x%02X) \n"},
        {48, 4, "%08x (%08x) : wIdxPotpourriCharDescr=%d (0x%02X) \n"},
        {52, 4, "%08x (%08x) : wIdxPotpourriDotData=%d (0x%02X) \n"},
    };
    uint32_t indexes[3] = {0, 0, 0};
    for (const field& fd : fields) {
        const uint32_t at = H + fd.offset;
        const uint32_t value = fd.size == 1 ? in.u8(at) : fd.size == 2 ? in.u16(at) : in.u32(at);
        if (fd.offset >= 44) indexes[(fd.offset - 44) / 4] = value;
        std::printf(fd.format, at, fd.offset, int(value), value);
    }

    // The margin table: always one row of 16 bytes.
    const uint32_t margins = H + RENDERER_FONT_DESCR_SIZE;
    uint8_t first_margins[32];
    for (uint32_t i = 0; i < 32; ++i) first_margins[i] = in.u8(uint64_t(margins) + i);
    std::string dump;
    dump_rows(dump, first_margins, 0, 16, file.size() > margins ? file.size() - margins : 0);
    dump.pop_back();
    std::printf("%08x (%08x) : %s \n%s\n", margins, RENDERER_FONT_DESCR_SIZE, "DUMP: RendererCharMarginsType",
                dump.c_str());

    static const char* const titles[3] = {
        "DUMP: RendererFontScopeSpecCascadeDescriptorType (.wIdxPotpourriScope)",
        "DUMP: PotpourriCharDescr (.wIdxPotpourriCharDescr)",
        "DUMP: font_grafik (.wIdxPotpourriDotData)",
    };
    for (int k = 0; k < 3; ++k) {
        const uint32_t g = indexes[k] + RENDERER_FONT_DESCR_SIZE;
        print_section_dump(in, H + g, g, titles[k]);
    }
    const uint32_t g = S - 16;
    print_section_dump(in, H + g, g, "DUMP: EOF");
    std::printf("%08x : EOF \n", H + S);
    std::printf("end Font.AddOn Inspection: %s\n", addon_fileName.c_str());
}

bool read_addon_file(const std::string& addon_fileName, std::vector<uint8_t>& file) {
    std::FILE* f = std::fopen(addon_fileName.c_str(), "rb");
    if (f == nullptr) return false;
    file.clear();
    uint8_t block[16384];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, f)) > 0) file.insert(file.end(), block, block + got);
    std::fclose(f);
    return true;
}

uint8_t inspectFontAddOn(const std::string& addon_fileName) {
    std::vector<uint8_t> file;
    if (!read_addon_file(addon_fileName, file)) {
        report_file_error("\n\nFehler beim Oeffnen der Addon Datei.", addon_fileName);
        return 2;
    }
    inspect_addon_bytes(addon_fileName, file);
    return 0;
}

}  // namespace glyphwerk
