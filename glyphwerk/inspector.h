// Printout of an add-on file, field by field, and the hex dumps it uses.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "outcome.h"
#include "records.h"

namespace glyphwerk {

// Appends "%02X " per byte of mem[start .. start+length-1] to hexStr and the
// byte's display character to ascStr.
void hexDumpStr(std::string& hexStr, std::string& ascStr, const uint8_t* mem, uint32_t start, uint32_t length);

// Appends the 16-byte rows of a hex dump of mem[start .. start+length-1] to
// result: row index, the bytes (" . " outside the range), the display column;
// bytes at or beyond available are absent and shown like positions outside.
void dump_rows(std::string& result, const uint8_t* mem, uint32_t start, uint32_t length, uint64_t available);

// Prints the add-on file's bytes as the inspection of file addon_fileName.
// Bytes past the end of the data count as absent: header values read as 0,
// dump positions print as " . ".
void inspect_addon_bytes(const std::string& addon_fileName, const std::vector<uint8_t>& file);

// A "Warnung:" line on standard error when file is not one whole add-on file
// by its own header, saying what differs.
void warn_unless_whole_addon_file(const std::string& addon_fileName, const std::vector<uint8_t>& file);

// The failure of -T or -CRC without an add-on file's name (every name given was ignored).
outcome no_addon_file_named();

// Reads and prints an add-on file; fails when it cannot be opened or read.
outcome inspectFontAddOn(const std::string& addon_fileName);

}  // namespace glyphwerk
