// Test entry point: fails any test that leaves a stand-in platform object alive.
#include <standin/Diagnostics.h>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

class LiveObjectCheck : public testing::EmptyTestEventListener {
public:
    void OnTestEnd(const testing::TestInfo& test) override
    {
        StandIn::Diagnostics::ClearFaults();
        const std::size_t live = StandIn::Diagnostics::LiveObjects();
        if (live != 0) {
            std::fprintf(stderr, "%s.%s left %zu platform object(s) alive\n", test.test_suite_name(), test.name(), live);
            m_leaked = true;
        }
    }

    bool leaked() const { return m_leaked; }

private:
    bool m_leaked = false;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    auto* check = new LiveObjectCheck;
    testing::UnitTest::GetInstance()->listeners().Append(check);
    const int result = RUN_ALL_TESTS();
    return (result != 0 || check->leaked()) ? 1 : 0;
}
