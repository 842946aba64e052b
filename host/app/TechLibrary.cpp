/*
 * Finds the technology set for a material, gas and thickness among the XML files of a folder. The
 * first question reads and sorts the files, and later ones search the kept list. Because the list
 * is sorted by preference, GetTechXml can return the first entry that fits.
 */
#include "host/app/TechLibrary.h"

#include <algorithm>

#include <pugixml.hpp>

#include "host/app/Environment.h"
#include "host/runtime/Errors.h"
#include "host/runtime/Files.h"
#include "host/runtime/Text.h"
#include "host/runtime/Xml.h"
#include "host/types/Tolerance.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> XmlFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  // A missing folder means an empty library, not an error.
  if (!DirectoryExists(folder)) return files;
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (SameText(entry.path().extension().string(), ".xml") && FileExists(entry.path())) files.push_back(entry.path());
  }
  // When the folder cannot be opened, the iterator starts at its end, the loop is skipped and the
  // failure is reported here.
  if (error) throw EFileError(Format("{}: cannot read the folder: {}", folder.string(), error.message()));
  std::ranges::sort(files);
  return files;
}

}  // namespace

TTechLibrary::TTechLibrary() : TTechLibrary(TBraxEnvironment::SettingsPath() / "Technology") {}

TTechLibrary::TEntry TTechLibrary::ReadEntry(const fs::path& file) {
  TEntry entry;
  entry.Xml = ReadFile(file);
  const pugi::xml_document document = LoadXmlText(entry.Xml, file.string());
  const pugi::xml_node root = document.document_element();
  try {
    entry.Material = ReadAttributeString(root, "Material");
    if (root.attribute("MaterialId")) entry.MaterialId = ReadAttributeInteger(root, "MaterialId");
    if (root.attribute("Gas")) entry.Gas = ReadAttributeInt64(root, "Gas");
    if (root.attribute("Thickness")) entry.Thickness = ReadAttributeFloat(root, "Thickness");
  } catch (const EFileError& error) {
    throw EFileError(Format("{}: {}", file.string(), error.what()));
  }
  return entry;
}

const std::vector<TTechLibrary::TEntry>& TTechLibrary::Entries() {
  // Set only after every file was read, so a question that threw leads to a new attempt at the
  // next one.
  if (FEntries) return *FEntries;
  std::vector<TEntry> entries;
  for (const fs::path& file : XmlFilesIn(FFolder)) entries.push_back(ReadEntry(file));
  // False sorts before true: a set with only a thickness has (false, true) and precedes one with
  // only a gas, (true, false). The stable sort keeps file order among equals.
  std::ranges::stable_sort(entries, {}, [](const TEntry& entry) { return std::pair(!entry.Thickness, !entry.Gas); });
  return FEntries.emplace(std::move(entries));
}

std::string TTechLibrary::GetTechXml(const std::string& material, std::int64_t gas, double thickness) {
  for (const TEntry& entry : Entries()) {
    // An unset gas or thickness takes the value asked for, and so fits any.
    if (SameText(entry.Material, material) && entry.Gas.value_or(gas) == gas &&
        fEqual(entry.Thickness.value_or(thickness), thickness))
      return entry.Xml;
  }
  return {};
}

std::string TTechLibrary::GetMaterialName(int materialId) {
  // 0 is what a document holds that knows its material by name only.
  if (materialId == 0) return {};
  for (const TEntry& entry : Entries()) {
    if (entry.MaterialId == materialId) return entry.Material;
  }
  return {};
}

}  // namespace dravik
