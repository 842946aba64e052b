#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace dravik::mapping {

enum class TObjectType { None = -1, Geometry = 0, Text = 1, Both = 2 };

/// What the user chose to have done with a kind of entity. Settings and files may hold other values too.
enum class TProcessMode { Port1 = 0, Port2 = 1, Port3 = 2, Mark = 3, Uncut = 4, Remove = 5 };

/// Stands in place of a channel port for a shape that is to be removed.
inline constexpr int kRemovalPort = -1;

/// Nothing for a mode that is unknown.
std::optional<int> PortOf(TProcessMode mode);

/// One row of the import dialog: a kind of entity, how often it occurs, and what becomes of it.
struct TMapRec {
  TObjectType ObjectType = TObjectType::Geometry;
  int EntityCount = 0;
  TProcessMode ProcessMode = TProcessMode::Port1;

  friend bool operator==(const TMapRec&, const TMapRec&) = default;
};

struct TColorMapRec : TMapRec {
  int ColorIdx = 0;

  friend bool operator==(const TColorMapRec&, const TColorMapRec&) = default;
};

struct TLayerMapRec : TMapRec {
  std::string LayerName;

  friend bool operator==(const TLayerMapRec&, const TLayerMapRec&) = default;
};

/// The row of a layer and a colour. It serves geometry and texts alike, and ProcessMode is that of the geometry.
struct TMixtureMapRec : TMapRec {
  int ColorIdx = 0;
  std::string LayerName;
  int TextEntityCount = 0;
  TProcessMode TextProcessMode = TProcessMode::Port1;

  static std::string KeyOf(const std::string& layerName, int colorIdx);
  std::string Key() const { return KeyOf(LayerName, ColorIdx); }

  friend bool operator==(const TMixtureMapRec&, const TMixtureMapRec&) = default;
};

using TMapRecs = std::vector<std::variant<TColorMapRec, TLayerMapRec, TMixtureMapRec>>;

/// The values of a map of records, in its order.
template <class TList = TMapRecs, class TMap>
TList RecordsOf(const TMap& map) {
  TList records;
  for (const auto& [key, record] : map) records.emplace_back(record);
  return records;
}

}  // namespace dravik::mapping
