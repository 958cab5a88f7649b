// The program's texts spell one way throughout, as its screens do: "color",
// "center", "gray", "analyze". A help text that says "grey" beside a screen
// that says "gray" reads as a slip to a student.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Spelling, EveryTextOfTheProgramSpellsTheAmericanWay) {
  const fs::path src = fs::path(QUILLOMAT_SOURCE_DIR) / "src";
  const std::regex literal(R"re("([^"\\]|\\.)*")re");
  const std::regex otherSpelling(
      R"re(\b(grey|colours?|centred?|centres|analys(e|ed|es|ing)|favour(ite)?|behaviour|neighbour|honour|metres?)\b)re",
      std::regex::icase);
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      if (line.find("#include") != std::string::npos) continue;
      for (auto it = std::sregex_iterator(line.begin(), line.end(), literal);
           it != std::sregex_iterator(); ++it) {
        const std::string text = it->str();
        std::smatch word;
        if (std::regex_search(text, word, otherSpelling))
          ADD_FAILURE() << fs::relative(entry.path(), src).string() << ":" << number << " \""
                        << word.str() << "\" in " << text;
      }
    }
  }
  EXPECT_GT(files, 0);
}

}  // namespace
