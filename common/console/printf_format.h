// Lets the compiler check the arguments of this project's printf-style
// functions. On MinGW the C++ library formats in the C99 way (%zu, %lld),
// which GCC calls gnu_printf there; plain printf would mean the older
// Windows C library's rules.
#pragma once

#if defined(__MINGW32__)
#define PRINTF_FORMAT(format_index, first_arg) __attribute__((format(gnu_printf, format_index, first_arg)))
#elif defined(__GNUC__)
#define PRINTF_FORMAT(format_index, first_arg) __attribute__((format(printf, format_index, first_arg)))
#else
#define PRINTF_FORMAT(format_index, first_arg)
#endif
