#pragma once

#include <ostream>

namespace row_names {

// A table's row prints as its name in test output ("GetParam() = Subnormal"),
// not as its bytes. A test file brings it beside its rows with
// `using row_names::PrintTo;`, where GoogleTest's printer looks for it.
template <class Row>
requires requires(std::ostream& os, const Row& r)
{
    os << r.name;
}
void PrintTo(const Row& row, std::ostream* os)
{
    *os << row.name;
}

} // namespace row_names
