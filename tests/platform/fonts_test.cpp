// Which font names count as installed, and the family each name is drawn with.
// The test machine has the Liberation fonts; Arial, Times, Geneva and Palatino
// themselves are not installed.
#include "platform/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

bool Listed(const String& name) {
  const std::vector<String> names = InstalledFontNames();
  return std::any_of(names.begin(), names.end(),
                     [&name](const String& listed) { return SameText(listed, name); });
}

TEST(FontsTest, OnlyMetricCompatibleStandInsMakeANameInstalled) {
  struct Case {
    const char* name;
    bool installed;
    const char* drawnWith;  // nullptr: the body font
  };
  const std::vector<Case> cases = {
      {"arial", true, "Liberation Sans"}, {"Times", true, "Liberation Serif"},
      {"geneva", false, nullptr},         {"palatino", false, nullptr},
      {"roman", false, nullptr},          {"Helvetica", false, nullptr},
      {"no such font", false, nullptr},
  };
  const String body = ResolveFontFamily("arial");
  for (const Case& c : cases) {
    EXPECT_EQ(Listed(c.name), c.installed) << c.name;
    EXPECT_EQ(ResolveFontFamily(c.name), c.drawnWith ? String(c.drawnWith) : body) << c.name;
  }
}

TEST(FontsTest, SameTextIgnoresLetterCaseOnly) {
  EXPECT_TRUE(SameText("Geneva", "gENEVA"));
  EXPECT_TRUE(SameText("", ""));
  EXPECT_FALSE(SameText("arial", "arial "));
  EXPECT_FALSE(SameText("Play", "Plan"));
}

}  // namespace
}  // namespace platform
