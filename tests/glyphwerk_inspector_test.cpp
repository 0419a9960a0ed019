#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "inspector.h"

namespace {

TEST(GlyphwerkInspector, HexDumpRows) {
    uint8_t mem[48];
    for (int i = 0; i < 48; ++i) mem[i] = uint8_t(0x41 + i);
    mem[6] = 0x0A;  // shown as a blank
    std::string dump;
    glyphwerk::dump_rows(dump, mem, 5, 16, 21);
    EXPECT_EQ(dump,
              "00000000 :  .  .  .  .  . 46 0A 48 49 4A 4B 4C 4D 4E 4F 50       F HIJKLMNOP\n"
              "00000010 : 51 52 53 54 55  .  .  .  .  .  .  .  .  .  .  .  QRSTU\n");
    dump.clear();
    glyphwerk::dump_rows(dump, mem, 16, 16, 32);
    EXPECT_EQ(dump, "00000010 : 51 52 53 54 55 56 57 58 59 5A 5B 5C 5D 5E 5F 60  QRSTUVWXYZ[\\]^_`\n");

    std::string hex, ascii;
    glyphwerk::hexDumpStr(hex, ascii, mem, 4, 3);
    EXPECT_EQ(hex, "45 46 0A ");
    EXPECT_EQ(ascii, "EF ");
}

std::string inspect(const std::vector<uint8_t>& file) {
    testing::internal::CaptureStdout();
    glyphwerk::inspect_addon_bytes("x.addon", file);
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

TEST(GlyphwerkInspector, ShortAndForeignFiles) {
    // Ten bytes: every header value past them reads as 0, dumps show dots.
    const std::string out = inspect({0x11, 0x22, 0x33, 0x44, '2', '0', '2', '0', '1', '2'});
    EXPECT_NE(out.find("00000000 : CRC_CM3=0x44332211 (1144201745)\n"), std::string::npos);
    EXPECT_NE(out.find("00000004 : bDateFileMater=202012 \n"), std::string::npos);
    EXPECT_NE(out.find("00000028 : wSizePayloadAddOn=0x00000000 (0)\n"), std::string::npos);
    EXPECT_NE(out.find("END AddOn.header  size=0030 (48) \n\n"), std::string::npos);
    EXPECT_NE(out.find("00000050 (00000020) : NUMBEROFCHARS=1 (0x01) \n"), std::string::npos);
    EXPECT_NE(out.find("00000068 (00000038) : DUMP: RendererCharMarginsType \n"
                       "00000000 :  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  .  \n"),
              std::string::npos);
    // The payload size 0 puts the end dump 16 bytes before the payload.
    EXPECT_NE(out.find("00000020 (fffffff0) : DUMP: EOF \n"), std::string::npos);
    EXPECT_NE(out.find("00000030 : EOF \nend Font.AddOn Inspection: x.addon\n"), std::string::npos);

    EXPECT_NE(inspect({}).find("00000000 : CRC_CM3=0x00000000 (0)\n"), std::string::npos);

    // Name lengths beyond the file: only the bytes present are shown.
    std::vector<uint8_t> header(48, 0);
    header[19] = 200;
    header.push_back('N');
    EXPECT_NE(inspect(header).find("00000030 : fileNameMater=N size=200, wAlign=0 \n"), std::string::npos);

    EXPECT_EQ(glyphwerk::inspectFontAddOn("/nonexistent/x.addon"), glyphwerk::outcome::unusable_file);
}

TEST(GlyphwerkInspector, SectionDumpsStartingMidRow) {
    // A header of 48 + 4 + 4 bytes (H = 56) and a payload whose scope index
    // puts the scope cascade at file position 56 + 56 + 5 = 117 (5 above 112).
    std::vector<uint8_t> file(56 + 200, 0);
    file[19] = 4;
    file[39] = 4;
    file[40] = 200;  // payload size
    const size_t H = 56;
    file[H + 44] = 5;  // wIdxPotpourriScope
    for (size_t i = 0; i < 16; ++i) file[H + 61 + i] = uint8_t(0xA0 + i);
    const std::string out = inspect(file);
    EXPECT_NE(out.find("00000075 (0000003d) : DUMP: RendererFontScopeSpecCascadeDescriptorType (.wIdxPotpourriScope) \n"
                       "00000000 :  .  .  .  .  . A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA       "
                       "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\n"
                       "00000010 : AB AC AD AE AF  .  .  .  .  .  .  .  .  .  .  .  \xAB\xAC\xAD\xAE\xAF\n"),
              std::string::npos);
    // Character descriptors at index 0: file position 112, a multiple of 16, one row.
    EXPECT_NE(out.find("00000070 (00000038) : DUMP: PotpourriCharDescr (.wIdxPotpourriCharDescr) \n"
                       "00000000 : 00 00 00 00 00 A0 A1 A2 A3 A4 A5 A6 A7 A8 A9 AA  "),
              std::string::npos);
    EXPECT_NE(out.find("000000f0 (000000b8) : DUMP: EOF \n"), std::string::npos);
}

}  // namespace
