// The word CRC folded with carry-less multiplication (PCLMULQDQ), for x86
// processors that have it: 64 bytes a step in four independent lanes (256
// bytes a step in four 512-bit registers where VPCLMULQDQ and AVX-512 are
// there, 128 bytes in four 256-bit ones where VPCLMULQDQ comes with AVX2
// alone), then one 128-bit remainder reduced to the 32-bit CRC (Barrett). The polynomial
// is MSB first and not reflected, so a 128-bit block of four words is the
// polynomial w0 w1 w2 w3 from its highest coefficient down: the words of a
// loaded block only change places, their bits stay as they are.
#include "word_crc_clmul.h"

// The folding uses 64-bit moves between general and vector registers, which
// only x86-64 has.
#if defined(__x86_64__)
#include <immintrin.h>

// The 512-bit folding stays off on Windows: GCC cannot align the stack to 64
// bytes there, and a spilled 512-bit register may fault.
#if !defined(_WIN32)
#define WORD_CRC_WIDE 1
#endif

namespace word_crc {
namespace {

constexpr uint64_t P = 0x100000000ull | CRC_POLYNOM_CM3;  // with its x^32 term

// x^n mod P.
uint32_t x_power_mod(unsigned n) {
    uint64_t r = 1;
    for (unsigned i = 0; i < n; ++i) {
        r <<= 1;
        if (r & 0x100000000ull) r ^= P;
    }
    return uint32_t(r);
}

// floor(x^64 / P), 33 bits: long division, from x^64 down to x^32.
uint64_t barrett_mu() {
    // x^64 - P x^32 leaves the low 32 bits of P, shifted up.
    uint64_t q = uint64_t(1) << 32;
    uint64_t rem = uint64_t(CRC_POLYNOM_CM3) << 32;
    for (int shift = 31; shift >= 0; --shift) {
        if ((rem >> (32 + shift)) & 1) {
            rem ^= P << shift;
            q |= uint64_t(1) << shift;
        }
    }
    return q;
}

struct constants {
    __m128i fold512, fold128;  // (x^512 mod P, x^576 mod P), (x^128 mod P, x^192 mod P)
    uint64_t x96, x64, mu;
    uint64_t x2048, x2112;     // the 2048-bit folding of the 512-bit path
    uint64_t x1024, x1088, x256, x320;  // the 1024- and 256-bit foldings of the 256-bit path
};

const constants& folding_constants() {
    static const constants c = [] {
        constants k;
        k.fold512 = _mm_set_epi64x(int64_t(x_power_mod(576)), int64_t(x_power_mod(512)));
        k.fold128 = _mm_set_epi64x(int64_t(x_power_mod(192)), int64_t(x_power_mod(128)));
        k.x96 = x_power_mod(96);
        k.x64 = x_power_mod(64);
        k.mu = barrett_mu();
        k.x2048 = x_power_mod(2048);
        k.x2112 = x_power_mod(2112);
        k.x1024 = x_power_mod(1024);
        k.x1088 = x_power_mod(1088);
        k.x256 = x_power_mod(256);
        k.x320 = x_power_mod(320);
        return k;
    }();
    return c;
}

__attribute__((target("pclmul,sse2"))) inline __m128i block(const uint8_t* p) {
    return _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), 0x1B);
}

// a * x^(distance) folded with k = (x^distance mod P, x^(distance+64) mod P).
__attribute__((target("pclmul,sse2"))) inline __m128i fold(__m128i a, __m128i k) {
    return _mm_xor_si128(_mm_clmulepi64_si128(a, k, 0x11), _mm_clmulepi64_si128(a, k, 0x00));
}

__attribute__((target("pclmul,sse2"))) inline uint64_t clmul64(uint64_t a, uint64_t b, uint64_t* high = nullptr) {
    const __m128i r = _mm_clmulepi64_si128(_mm_cvtsi64_si128(int64_t(a)), _mm_cvtsi64_si128(int64_t(b)), 0x00);
    if (high != nullptr) *high = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(r, r)));
    return uint64_t(_mm_cvtsi128_si64(r));
}


// The running remainder after the first block: the start value stands in
// front of the message, XORed into its first 32 bits.
__attribute__((target("pclmul,sse2"))) inline __m128i first_block(uint32_t crc, const uint8_t* data) {
    return _mm_xor_si128(block(data), _mm_set_epi32(int(crc), 0, 0, 0));
}

// Folds the next blocks into the remainder a: four lanes of 16 bytes while
// at least 64 bytes remain, then one block at a time.
__attribute__((target("pclmul,sse2"))) __m128i fold_blocks(__m128i a, const uint8_t* data, size_t blocks) {
    const constants& k = folding_constants();
    if (blocks >= 7) {
        __m128i b = block(data), c = block(data + 16), d = block(data + 32);
        data += 48;
        blocks -= 3;
        for (; blocks >= 4; blocks -= 4, data += 64) {
            a = _mm_xor_si128(fold(a, k.fold512), block(data));
            b = _mm_xor_si128(fold(b, k.fold512), block(data + 16));
            c = _mm_xor_si128(fold(c, k.fold512), block(data + 32));
            d = _mm_xor_si128(fold(d, k.fold512), block(data + 48));
        }
        a = _mm_xor_si128(fold(a, k.fold128), b);
        a = _mm_xor_si128(fold(a, k.fold128), c);
        a = _mm_xor_si128(fold(a, k.fold128), d);
    }
    for (; blocks > 0; --blocks, data += 16) a = _mm_xor_si128(fold(a, k.fold128), block(data));
    return a;
}

// The CRC of a remainder a: a x^32 mod P.
__attribute__((target("pclmul,sse2"))) uint32_t reduce(__m128i a) {
    const constants& k = folding_constants();
    const uint64_t H = uint64_t(_mm_cvtsi128_si64(_mm_unpackhi_epi64(a, a)));
    const uint64_t L = uint64_t(_mm_cvtsi128_si64(a));
    // a = H x^64 + L; H x^96 + L x^32 = H (x^96 mod P) + L x^32: at most 96 bits, as U x^64 + V.
    uint64_t hi;
    const uint64_t V = clmul64(H, k.x96, &hi) ^ (L << 32);
    const uint64_t U = hi ^ (L >> 32);
    // U x^64 + V = U (x^64 mod P) + V: at most 64 bits.
    const uint64_t T = clmul64(U, k.x64) ^ V;
    // Barrett: q = floor(floor(T / x^32) mu / x^32), crc = (T - q P) mod x^32.
    uint64_t q_high;
    const uint64_t q_low = clmul64(T >> 32, k.mu, &q_high);
    const uint64_t q = (q_low >> 32) | (q_high << 32);
    return uint32_t(T ^ clmul64(q, P));
}

#if WORD_CRC_WIDE
bool vpclmul_available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("vpclmulqdq") &&
               __builtin_cpu_supports("pclmul");
    }();
    return available;
}

// GCC 12's AVX-512 intrinsics start from an "undefined" register that its own
// -Wuninitialized then reports; the values are never read.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#define WIDE_TARGET __attribute__((target("avx512f,vpclmulqdq,pclmul")))

// Four blocks in one register, each with its words in polynomial order.
WIDE_TARGET inline __m512i load(const uint8_t* p) {
    return _mm512_shuffle_epi32(_mm512_loadu_si512(p), _MM_PERM_ENUM(0x1B));
}

WIDE_TARGET inline __m512i fold4(__m512i a, __m512i k) {
    return _mm512_xor_si512(_mm512_clmulepi64_epi128(a, k, 0x11), _mm512_clmulepi64_epi128(a, k, 0x00));
}

// The same folding 64 bytes to a register (four 16-byte lanes) and four
// registers at a time, 256 bytes a step; returns the 128-bit remainder of the
// whole 64-byte pieces it took (*taken blocks, at least 16 needed).
WIDE_TARGET __m128i fold_wide(uint32_t crc, const uint8_t* data, size_t blocks,
                                                                        size_t* taken) {
    const constants& k = folding_constants();
    const __m512i k2048 = _mm512_broadcast_i32x4(_mm_set_epi64x(int64_t(k.x2112), int64_t(k.x2048)));
    const __m512i k512 = _mm512_broadcast_i32x4(k.fold512);
    const size_t pieces = blocks / 4;  // of 64 bytes
    __m512i a = _mm512_xor_si512(load(data), _mm512_inserti32x4(_mm512_setzero_si512(), _mm_set_epi32(int(crc), 0, 0, 0), 0));
    __m512i b = load(data + 64), c = load(data + 128), d = load(data + 192);
    size_t at = 4;
    for (; at + 4 <= pieces; at += 4) {
        const uint8_t* p = data + 64 * at;
        a = _mm512_xor_si512(fold4(a, k2048), load(p));
        b = _mm512_xor_si512(fold4(b, k2048), load(p + 64));
        c = _mm512_xor_si512(fold4(c, k2048), load(p + 128));
        d = _mm512_xor_si512(fold4(d, k2048), load(p + 192));
    }
    a = _mm512_xor_si512(fold4(a, k512), b);
    a = _mm512_xor_si512(fold4(a, k512), c);
    a = _mm512_xor_si512(fold4(a, k512), d);
    for (; at < pieces; ++at) a = _mm512_xor_si512(fold4(a, k512), load(data + 64 * at));
    // The four lanes, the first one highest.
    __m128i r = _mm512_extracti32x4_epi32(a, 0);
    r = _mm_xor_si128(fold(r, k.fold128), _mm512_extracti32x4_epi32(a, 1));
    r = _mm_xor_si128(fold(r, k.fold128), _mm512_extracti32x4_epi32(a, 2));
    r = _mm_xor_si128(fold(r, k.fold128), _mm512_extracti32x4_epi32(a, 3));
    *taken = 4 * pieces;
    return r;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// Processors with VPCLMULQDQ on 256-bit registers but no AVX-512 (AMD's Zen 3, Intel's Alder Lake): the same
// folding with two 16-byte lanes a register and four registers at a time, 128 bytes a step.
bool vpclmul256_available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("vpclmulqdq") &&
               __builtin_cpu_supports("pclmul");
    }();
    return available;
}

#define HALF_WIDE_TARGET __attribute__((target("avx2,vpclmulqdq,pclmul")))

// Two blocks in one register, each with its words in polynomial order.
HALF_WIDE_TARGET inline __m256i load2(const uint8_t* p) {
    return _mm256_shuffle_epi32(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)), 0x1B);
}

HALF_WIDE_TARGET inline __m256i fold2(__m256i a, __m256i k) {
    return _mm256_xor_si256(_mm256_clmulepi64_epi128(a, k, 0x11), _mm256_clmulepi64_epi128(a, k, 0x00));
}

// The 128-bit remainder of the whole 32-byte pieces it took (*taken blocks, at least 8 needed).
HALF_WIDE_TARGET __m128i fold_half_wide(uint32_t crc, const uint8_t* data, size_t blocks, size_t* taken) {
    const constants& k = folding_constants();
    const __m256i k1024 = _mm256_broadcastsi128_si256(_mm_set_epi64x(int64_t(k.x1088), int64_t(k.x1024)));
    const __m256i k256 = _mm256_broadcastsi128_si256(_mm_set_epi64x(int64_t(k.x320), int64_t(k.x256)));
    const size_t pieces = blocks / 2;  // of 32 bytes
    __m256i a = _mm256_xor_si256(load2(data), _mm256_set_epi32(0, 0, 0, 0, int(crc), 0, 0, 0));
    __m256i b = load2(data + 32), c = load2(data + 64), d = load2(data + 96);
    size_t at = 4;
    for (; at + 4 <= pieces; at += 4) {
        const uint8_t* p = data + 32 * at;
        a = _mm256_xor_si256(fold2(a, k1024), load2(p));
        b = _mm256_xor_si256(fold2(b, k1024), load2(p + 32));
        c = _mm256_xor_si256(fold2(c, k1024), load2(p + 64));
        d = _mm256_xor_si256(fold2(d, k1024), load2(p + 96));
    }
    a = _mm256_xor_si256(fold2(a, k256), b);
    a = _mm256_xor_si256(fold2(a, k256), c);
    a = _mm256_xor_si256(fold2(a, k256), d);
    for (; at < pieces; ++at) a = _mm256_xor_si256(fold2(a, k256), load2(data + 32 * at));
    // The two lanes, the first one highest.
    const __m128i r = _mm_xor_si128(fold(_mm256_castsi256_si128(a), k.fold128), _mm256_extracti128_si256(a, 1));
    *taken = 2 * pieces;
    return r;
}
#else
bool vpclmul_available() { return false; }
bool vpclmul256_available() { return false; }
#endif

}  // namespace

bool clmul_available() {
    static const bool available = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse2");
    }();
    return available;
}

__attribute__((target("pclmul,sse2"))) uint32_t feed_blocks_clmul(uint32_t crc, const uint8_t* data, size_t blocks,
                                                                  bool wide) {
    if (blocks == 0) return crc;
    (void)wide;  // the 512-bit folding is not built everywhere
    __m128i a;
#if WORD_CRC_WIDE
    if (blocks >= 32 && wide && vpclmul_available()) {
        size_t taken = 0;
        a = fold_wide(crc, data, blocks, &taken);
        data += 16 * taken;
        blocks -= taken;
        return reduce(fold_blocks(a, data, blocks));
    }
    if (blocks >= 16 && wide && vpclmul256_available()) {
        size_t taken = 0;
        a = fold_half_wide(crc, data, blocks, &taken);
        data += 16 * taken;
        blocks -= taken;
        return reduce(fold_blocks(a, data, blocks));
    }
#endif
    a = first_block(crc, data);
    data += 16;
    --blocks;
    return reduce(fold_blocks(a, data, blocks));
}

bool crc_path_available(crc_path path) {
    switch (path) {
        case crc_path::fastest:
        case crc_path::table: return true;
        case crc_path::clmul: return clmul_available();
        case crc_path::clmul_wide: return clmul_available() && (vpclmul_available() || vpclmul256_available());
    }
    return false;
}

}  // namespace word_crc

#else

namespace word_crc {
bool clmul_available() { return false; }
uint32_t feed_blocks_clmul(uint32_t crc, const uint8_t*, size_t, bool) { return crc; }
bool crc_path_available(crc_path path) { return path == crc_path::fastest || path == crc_path::table; }
}  // namespace word_crc

#endif
