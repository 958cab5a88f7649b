#include "platform/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <map>

namespace platform {

namespace {

struct Alias {
  const char* name;
  QStringList compatible;
};

// Metric-compatible stand-ins for the fonts the screens were laid out with.
const std::vector<Alias>& Aliases() {
  static const std::vector<Alias> aliases = {
      {"arial", {"Liberation Sans", "Arimo"}},
      {"times", {"Liberation Serif", "Tinos"}},
  };
  return aliases;
}

const Alias* FindAlias(const String& name) {
  for (const Alias& alias : Aliases())
    if (SameText(alias.name, name)) return &alias;
  return nullptr;
}

bool HasFamily(const QStringList& families, const QString& family) {
  return families.contains(family, Qt::CaseInsensitive);
}

// The installed family that stands for `name`, or an empty text.
QString InstalledFamilyFor(const String& name) {
  // The second loop returns the family as the database spells it, so asking for "ARIAL" gives back
  // "Arial" when that font is installed.
  const QStringList families = QFontDatabase::families();
  const QString requested = QString::fromStdString(name);
  if (HasFamily(families, requested)) {
    for (const QString& family : families)
      if (family.compare(requested, Qt::CaseInsensitive) == 0) return family;
  }
  const Alias* alias = FindAlias(name);
  if (alias == nullptr) return {};
  for (const QString& family : alias->compatible)
    if (HasFamily(families, family)) return family;
  // Let fontconfig resolve the name, and keep the answer only when it is compatible.
  const QString resolved = QFontInfo(QFont(requested)).family();
  if (alias->compatible.contains(resolved, Qt::CaseInsensitive)) return resolved;
  return {};
}

}  // namespace

// The lengths must match byte for byte, and only A–Z are folded, so accented letters must match
// exactly.
bool SameText(const String& a, const String& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    unsigned char x = static_cast<unsigned char>(a[i]);
    unsigned char y = static_cast<unsigned char>(b[i]);
    if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

namespace {
// When set, InstalledFontNames returns this list unchanged. ResolveFontFamily still queries Qt's
// font database.
std::optional<std::vector<String>> gFontListOverride;
}

void SetInstalledFontNamesForTests(std::optional<std::vector<String>> names) {
  gFontListOverride = std::move(names);
}

std::vector<String> InstalledFontNames() {
  if (gFontListOverride) return *gFontListOverride;
  std::vector<String> names;
  const QStringList families = QFontDatabase::families();
  for (const QString& family : families)
    names.push_back(family.toStdString());
  for (const Alias& alias : Aliases()) {
    // An alias name that is already installed is skipped so that it is not listed twice. Otherwise
    // it is added only when one of its compatible families, or fontconfig's answer, can be used.
    if (HasFamily(families, alias.name)) continue;
    if (!InstalledFamilyFor(alias.name).isEmpty()) names.push_back(alias.name);
  }
  return names;
}

String ResolveFontFamily(const String& name) {
  // Entries are keyed by the lower-cased name. For example, "Arial" with only Liberation Sans
  // installed resolves to "Liberation Sans", stored under "arial", and later asks for "ARIAL"
  // reuse it.
  static std::map<String, String> cache;
  String key = name;
  for (char& c : key)
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto found = cache.find(key);
  if (found != cache.end()) return found->second;
  QString family = InstalledFamilyFor(name);
  if (family.isEmpty()) family = InstalledFamilyFor("arial");
  if (family.isEmpty()) family = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
  String result = family.toStdString();
  cache.emplace(key, result);
  return result;
}

}  // namespace platform
