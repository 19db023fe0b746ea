#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

namespace tf {
namespace {

// A test's last name part made of digits alone: a parameter named by its index.
bool NamedByIndex(std::string_view name) {
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos || slash + 1 == name.size()) return false;
    for (char c : name.substr(slash + 1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// ctest lists every test by its name and parameter: a parameter prints as what it stands for
// (a PrintTo beside its type, a name generator), never as its bytes or its index.
TEST(TestNames, EveryParameterReadsAsWords) {
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    std::string unreadable;
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const std::string name = std::string(info.test_suite_name()) + "." + info.name();
            const char* value = info.value_param();
            if (value && std::string_view(value).find("-byte object") != std::string_view::npos)
                unreadable += name + " prints its parameter as bytes\n";
            if (NamedByIndex(info.name()) || NamedByIndex(info.test_suite_name()))
                unreadable += name + " names its parameter by an index\n";
            if (info.type_param()) unreadable += name + " is typed: ctest shows the type's full name\n";
        }
    }
    EXPECT_EQ(unreadable, "");
}

}  // namespace
}  // namespace tf
