// The name of a case of a parameterised suite: the name its row of the table gives.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace TextTest {

struct RowName {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& row) const
    {
        return row.param.name;
    }
};

} // namespace TextTest
