// Row n, counted from 1, of a family's table: the number is checked in every build type, so a number
// outside the table stops the program at once and names the accessor, instead of reading past it.
#pragma once

#include <array>
#include <cstddef>
#include <source_location>

namespace plat {

// Writes which accessor was handed which number and aborts.
[[noreturn]] void RowNumberOutOfRange(int n, std::size_t rows, const std::source_location& where);

// Checks that n is one of 1..rows; the default `where` is the accessor that asks.
constexpr void CheckRowNumber(int n, std::size_t rows,
                              const std::source_location& where = std::source_location::current()) {
    if (n < 1 || static_cast<std::size_t>(n) > rows) RowNumberOutOfRange(n, rows, where);
}

template <class Row, std::size_t N>
constexpr const Row& NthRow(const std::array<Row, N>& table, int n,
                            const std::source_location& where = std::source_location::current()) {
    CheckRowNumber(n, N, where);
    return table[static_cast<std::size_t>(n - 1)];
}

}  // namespace plat
