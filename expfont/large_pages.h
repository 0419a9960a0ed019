// Large pages for a large import. Reading a font of tens of thousands of
// characters fills some ten megabytes of fresh memory; taken in small pages
// that is thousands of page faults, which cost more than the import's work.
#pragma once

#include <cstdint>

namespace expfont {

// Before an import whose sources add up to source_bytes: from about a megabyte
// on, lets the heap grow in one step that the kernel backs with large pages
// (Linux with glibc; elsewhere, and for smaller imports, nothing happens).
void prepare_heap_for_import(uint64_t source_bytes);

}  // namespace expfont
