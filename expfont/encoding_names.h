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

// The 94 x 94 set (gl_sets.h) whose GL codes a CJK font of X11 holds, by its registry and encoding
// ("JISX0208.1983-0", "JISX0212.1990-0", "JISX0213.2004-1", "KSC5601.1987-0", "GB2312.1980-0",
// "CNS11643.1992-3", of any year); "" for any other font.
std::string gl_set_of_registry(const std::string& registry, const std::string& encoding);
