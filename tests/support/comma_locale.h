// Puts the process in a locale whose decimal separator is a comma for as long as
// it lives, so that a test can show a number text does not follow the locale.
#pragma once

#include <clocale>
#include <cstdio>
#include <cstring>
#include <locale>
#include <string>

namespace quillomat::testing {

class CommaLocale {
 public:
  CommaLocale() : savedC_(std::setlocale(LC_ALL, nullptr)) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "nl_NL.UTF-8", "nl_NL.utf8", "es_ES.UTF-8", "es_ES.utf8"}) {
      if (std::setlocale(LC_ALL, name) == nullptr) continue;
      if (std::strcmp(std::localeconv()->decimal_point, ",") != 0) continue;
      savedCpp_ = std::locale::global(std::locale(name));
      name_ = name;
      return;
    }
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  ~CommaLocale() {
    if (!name_.empty()) std::locale::global(savedCpp_);
    std::setlocale(LC_ALL, savedC_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  // False when no such locale is installed (tools/setup.sh generates de_DE.UTF-8).
  bool Active() const { return !name_.empty(); }
  const std::string& Name() const { return name_; }

  // How the C library writes 0.75 now: "0,75" while the locale is active.
  static std::string LibraryText() {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%g", 0.75);
    return buffer;
  }

 private:
  std::string savedC_;
  std::locale savedCpp_;
  std::string name_;
};

}  // namespace quillomat::testing
