#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/app/Interface.h"

namespace dravik {

/// Knows the technology sets of the materials.
struct ITechLibraryService : IInterface {
  static constexpr std::string_view kGuid = "{11B27292-7A40-4D8F-874E-5BD61EB504E7}";

  /// Both answer an empty text for what the library does not know.
  virtual std::string GetTechXml(const std::string& material, std::int64_t gas, double thickness) = 0;
  virtual std::string GetMaterialName(int materialId) = 0;
};

/// The sets in the XML files of a folder. Each names on its root element what it is for: a Material, and optionally a
/// MaterialId, a Gas and a Thickness. Of the sets that fit, one for the thickness goes before one for the gas, that
/// before a general one, and equals go by file name.
///
/// The folder is read at the first question, which throws EFileError for a malformed file.
class TTechLibrary : public ITechLibraryService {
 public:
  /// Over "Technology" in the settings folder.
  TTechLibrary();
  explicit TTechLibrary(std::filesystem::path folder) : FFolder(std::move(folder)) {}

  std::string GetTechXml(const std::string& material, std::int64_t gas, double thickness) override;
  std::string GetMaterialName(int materialId) override;

 private:
  struct TEntry {
    std::string Material;
    std::optional<int> MaterialId;
    std::optional<std::int64_t> Gas;
    std::optional<double> Thickness;
    std::string Xml;
  };

  static TEntry ReadEntry(const std::filesystem::path& file);
  /// In the order of preference.
  const std::vector<TEntry>& Entries();

  std::filesystem::path FFolder;
  std::optional<std::vector<TEntry>> FEntries;
};

}  // namespace dravik
