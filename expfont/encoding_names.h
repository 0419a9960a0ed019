// The code page a font's own encoding name means, in the words the font
// formats use, as iconv names it: yaff's encodings in the bitmap-font tools'
// names ("latin-1", "ibm-437", "windows-1252", "mac-roman", ...) and the
// registry and encoding of a BDF or PCF font as XLFD and fontconfig write
// them ("ISO8859-1", "IBM-CP437", "Microsoft-CP1251", "ISO646.1991-IRV", ...).
// One table serves every format.
#pragma once

#include <string>

// The code page name for an encoding name; the name as it stands when the table has none.
std::string code_page_of_encoding(const std::string& encoding);

// Whether an encoding name means Unicode itself ("unicode", "ucs", "iso10646-1", "utf-8", ...): the
// font's codes are code points.
bool encoding_is_unicode(const std::string& encoding);

// The same for an X11 registry and encoding (CHARSET_REGISTRY, CHARSET_ENCODING).
std::string code_page_of_registry(const std::string& registry, const std::string& encoding);
