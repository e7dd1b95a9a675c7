// The stop for a row number outside its family's table.
#include "platform/core/Rows.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

void RowNumberOutOfRange(int n, std::size_t rows, const TCallPlace& where) {
    std::fprintf(stderr, "%s:%u: %s: row %d is not one of 1..%zu\n", where.file, where.line, where.function,
                 n, rows);
    std::fflush(stderr);
    std::abort();
}

}  // namespace plat
