// The stop for a row number outside its family's table.
#include "platform/core/Rows.h"

#include <cstdio>
#include <cstdlib>

namespace plat {

void RowNumberOutOfRange(int n, std::size_t rows, const std::source_location& where) {
    std::fprintf(stderr, "%s:%u: %s: row %d is not one of 1..%zu\n", where.file_name(),
                 static_cast<unsigned>(where.line()), where.function_name(), n, rows);
    std::fflush(stderr);
    std::abort();
}

}  // namespace plat
