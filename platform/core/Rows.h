// Row n, counted from 1, of a family's table: the number is checked in every build type, so a number
// outside the table stops the program at once and names the accessor, instead of reading past it.
#pragma once

#include <array>
#include <cstddef>

namespace plat {

// The place in the source that asks for a row: default arguments fill it where the call stands, as
// std::source_location::current() would. Our own, because clang 14 with libstdc++ 12 (the fuzz
// build on Debian 12) has no std::source_location; both compilers have these builtins. The function
// is the accessor's bare name (no class or namespace); the file and line tell it apart.
struct TCallPlace {
    const char* file;
    unsigned line;
    const char* function;
    constexpr TCallPlace(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE(),
                         const char* function = __builtin_FUNCTION())
        : file(file), line(line), function(function) {}
};

// Writes which accessor was handed which number and aborts.
[[noreturn]] void RowNumberOutOfRange(int n, std::size_t rows, const TCallPlace& where);

// Checks that n is one of 1..rows; the default `where` is the accessor that asks.
constexpr void CheckRowNumber(int n, std::size_t rows, const TCallPlace& where = {}) {
    if (n < 1 || static_cast<std::size_t>(n) > rows) RowNumberOutOfRange(n, rows, where);
}

template <class Row, std::size_t N>
constexpr const Row& NthRow(const std::array<Row, N>& table, int n, const TCallPlace& where = {}) {
    CheckRowNumber(n, N, where);
    return table[static_cast<std::size_t>(n - 1)];
}

}  // namespace plat
