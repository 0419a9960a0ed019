#include "inspector.h"

#include <cerrno>
#include <cstdio>

namespace glyphwerk {

uint8_t inspectFontAddOn(const std::string& addon_fileName) {
    // The printout is not built yet: report the file as unusable.
    std::FILE* f = std::fopen(addon_fileName.c_str(), "rb");
    if (f != nullptr) {
        std::fclose(f);
        errno = ENOSYS;
    }
    std::perror("\n\nFehler beim Oeffnen der Addon Datei.");
    return 2;
}

}  // namespace glyphwerk
