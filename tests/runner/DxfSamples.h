#pragma once

#include <sstream>
#include <string>

namespace dravik::runner {

/// Codes and values are parted by blanks here, and each comes on a line of its own.
inline std::string Groups(const std::string& words) {
  std::istringstream stream(words);
  std::string lines;
  for (std::string word; stream >> word;) lines += word + "\n";
  return lines;
}

inline std::string Section(const std::string& name, const std::string& groups) {
  return Groups("0 SECTION 2 " + name + " " + groups + " 0 ENDSEC");
}

inline std::string Dxf(const std::string& entities, const std::string& sectionsBefore = {}) {
  return sectionsBefore + Section("ENTITIES", entities) + Groups("0 EOF");
}

}  // namespace dravik::runner
