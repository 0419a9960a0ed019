#include "convert.h"

#include <cerrno>
#include <cstdio>

namespace glyphwerk {

int convert(const std::string& font_name, const std::string& /*output_dir*/,
            const options_typ* /*options*/, flash_typ* /*my_flash*/) {
    // The font conversion is not built yet: report the font file as unusable.
    std::FILE* font = font_name.empty() ? nullptr : std::fopen(font_name.c_str(), "rb");
    if (font != nullptr) {
        std::fclose(font);
        errno = ENOSYS;
    } else if (font_name.empty()) {
        errno = ENOENT;
    }
    std::perror("\n\nFehler beim Oeffnen des Fontfiles");
    return 2;
}

}  // namespace glyphwerk
