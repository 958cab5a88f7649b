// The folders of src/ form layers: a folder includes only itself and the folders
// below it, so the include graph never runs both ways.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the ground up.
const std::vector<std::string> kLayers = {"platform", "state",   "stats",   "charts", "shell",
                                          "window",   "screens", "lessons", "app"};

int Rank(const std::string& folder) {
  for (std::size_t i = 0; i < kLayers.size(); ++i)
    if (kLayers[i] == folder) return static_cast<int>(i);
  return -1;
}

bool MayInclude(const std::string& from, const std::string& to) {
  if (from == to) return true;
  // Statistics and charts stand on the platform and the state alone; charts may use
  // statistics, never the reverse.
  if (from == "stats" || from == "charts")
    return to == "platform" || to == "state" || (from == "charts" && to == "stats");
  return Rank(to) >= 0 && Rank(to) < Rank(from);
}

TEST(Layering, EveryFolderIncludesOnlyTheFoldersBelowIt) {
  const fs::path src = fs::path(QUILLOMAT_SOURCE_DIR) / "src";
  const std::regex include(R"re(^\s*#\s*include\s*"([a-z_]+)/)re");
  std::vector<std::string> faults;
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
    if (!entry.is_regular_file()) continue;
    const fs::path relative = fs::relative(entry.path(), src);
    if (relative.begin() == relative.end() || std::next(relative.begin()) == relative.end())
      continue;  // main.cpp
    const std::string folder = relative.begin()->string();
    ASSERT_GE(Rank(folder), 0) << "a folder outside the layers: " << folder;
    ++files;
    std::ifstream in(entry.path());
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include) && !MayInclude(folder, match[1]))
        faults.push_back(relative.string() + ":" + std::to_string(number) + " " + line);
    }
  }
  EXPECT_GT(files, 0);
  for (const std::string& fault : faults)
    ADD_FAILURE() << fault;
}

}  // namespace
