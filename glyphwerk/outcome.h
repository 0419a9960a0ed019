// How a step of Glyphwerk ends. The steps say what failed; run_glyphwerk
// alone turns that into the exit code.
#pragma once

namespace glyphwerk {

enum class outcome {
    done,
    unusable_file,   // a file or directory that cannot be opened, read, created or written
    refused_input,   // a font or add-on file refused for what it holds, or a bad setting
    flash_overflow,  // the font does not fit the flash region; its outputs are kept
};

}  // namespace glyphwerk
