// How a step of Zeichenwandler ends. The steps say what failed;
// run_zeichenwandler alone turns that into the exit code.
#pragma once

namespace zeichenwandler {

enum class outcome {
    done,
    unusable_file,   // an input that cannot be opened or read, an output that cannot be created or written
    refused_inputs,  // too many inputs, or inputs whose C names clash
    refused_font,    // a font the 8-bit printers cannot use, or one shorter than its header says
    flash_overflow,  // the package does not fit its region; its outputs are kept
};

}  // namespace zeichenwandler
