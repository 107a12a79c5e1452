#pragma once
// A table of cases is a parameterised test whose rows begin with a `name`
// saying what the row proves. The name is both what a failure prints for
// the row and the last part of the test's name, so a failed row is found in
// its table by searching for the name.
//
//     namespace {
//     using CaseTable::PrintTo;
//     ...
//     INSTANTIATE_TEST_SUITE_P(Cases, SomeTest, ::testing::ValuesIn(Rows), CaseTable::Name());
//
// GoogleTest finds PrintTo beside the row's type, so the using-declaration
// goes in the namespace that holds the rows.

#include <ostream>
#include <string>

namespace CaseTable {

template <class Row>
concept Named = requires(const Row &row)
{
    std::string(row.name);
};

template <Named Row> void PrintTo(const Row &row, std::ostream *os)
{
    *os << row.name;
}

// The name generator of INSTANTIATE_TEST_SUITE_P.
struct Name {
    template <class Info> std::string operator()(const Info &info) const
    {
        return std::string(info.param.name);
    }
};

} // namespace CaseTable
