// A test's name is the test's own words. A parameterised test names each of its
// cases, so ctest lists the same readable names from one build to the next
// instead of case numbers or a printout of the parameter's bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

bool IsCaseNumber(const std::string& name) {
  const std::string last = name.substr(name.rfind('/') + 1);
  return last.find_first_not_of("0123456789") == std::string::npos;
}

TEST(TestNames, EveryParameterisedCaseHasAReadableName) {
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  std::vector<std::string> unnamed;
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const ::testing::TestInfo& test = *suite.GetTestInfo(j);
      const bool numbered = (test.value_param() != nullptr && IsCaseNumber(test.name())) ||
                            (test.type_param() != nullptr && IsCaseNumber(suite.name()));
      if (numbered) unnamed.push_back(std::string(suite.name()) + "." + test.name());
    }
  }
  std::string list;
  for (const std::string& name : unnamed)
    list += "\n  " + name;
  EXPECT_TRUE(unnamed.empty()) << "give these cases names (a name generator):" << list;
}

}  // namespace
