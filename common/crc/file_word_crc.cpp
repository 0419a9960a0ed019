#include "file_word_crc.h"

#include <algorithm>

#include "block_reader.h"
#include "word_crc.h"

namespace word_crc {

bool crc_of_stream_after_first_word(std::FILE* f, uint32_t& crc) {
    // Blocks are whole words but the last: only the last can end in a part of a word, which is not covered.
    block_reader reader(f, size_t(1) << 16, size_t(1) << 17);
    uint32_t value = CRC_START_CM3;
    size_t skip = 4;
    block_reader::block b;
    do {
        if (!reader.next(b)) return false;
        const size_t start = std::min(skip, b.size);
        skip -= start;
        value = feed_words(value, b.data + start, (b.size - start) / 4);
    } while (!b.last);
    crc = value;
    return true;
}

}  // namespace word_crc
