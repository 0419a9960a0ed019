// The package driver: fonts and texts into the C source and the boot
// package file of an 8-bit printer, for every controller's layout.
#pragma once

#include "outcome.h"

#include <functional>
#include <string>
#include <vector>

#include "output_file.h"
#include "records.h"
#include "text_format.h"

namespace zeichenwandler {

// The boot package file: the image of the package region in its optional
// boot-loader framing.
std::vector<uint8_t> boot_package_bytes(const options_typ& options, const flash_typ& flash);

// Banner (naming the driver's version and revision) and includes that begin
// every generated C source.
void c_source_head(text_chunks& c_source, const char* driver_version, const std::string& revision);

// The kept outputs of a run: created under temporary names when the run
// starts, renamed into place when it ends.
class package_outputs {
public:
    // Creates the temporary files for the outputs the options keep; fails
    // after a message when one cannot be created.
    outcome create(const std::string& output_datname, const options_typ& options);
    // Writes and keeps them, the C source as c_source writes it; fails after
    // a message (nothing is kept then).
    outcome write(const std::function<void(text_stream&)>& c_source, const std::vector<uint8_t>& bpk);

private:
    output_file c_, bpk_;
    bool keep_c_ = false, keep_bpk_ = false;
};

// Builds the package of a controller from its fonts and texts and keeps the
// outputs the options ask for: the first failing step's outcome, or a flash
// overflow. zk is the ZK number string, or null.
outcome build_package(const avr_controller& controller, const std::vector<std::string>& font_paths,
                      const std::vector<std::string>& text_paths, const std::string& output_name,
                      const std::string* zk, const options_typ& opt);

}  // namespace zeichenwandler
