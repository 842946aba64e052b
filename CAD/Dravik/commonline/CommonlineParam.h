#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/types/Point2D.h"

namespace dravik {
struct TVPolyline2D;
}

// The settings of a common-line cut. A new record holds the defaults, and CreateEmpty puts them back.
//
// ReadParamsFromReg fills a record, field by field name, from the host's stored settings of a module; a list of names
// that is not empty limits it to those fields. A host without a settings reader leaves the defaults.

namespace dravik::commonline {

/// How the contours of a group are walked. A record may hold other values, for which no group is made.
enum class TCoedgePathType { Snake = -1, OneStroke = 0, SinglePart = 1, CType = 2 };

/// Micro-joints on common-line paths.
struct TCodgeMicroParams {
  // The values of MicroType.
  static constexpr int kByCount = 0;
  static constexpr int kByDistance = 1;

  bool MicroEnabled = false;
  int MicroType = 0;
  int MicroAmount = 2;
  double MicroSize = 1;
  double MicroDis = 50;
  DRAVIK_FIELDS(MicroEnabled, MicroType, MicroAmount, AsLength(MicroSize), AsLength(MicroDis))

  void CreateEmpty() { *this = {}; }
  /// Fields without a stored value keep theirs.
  void ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names = {});
};

/// The cut rules. An iso part is a piece of scrap that is enclosed between parts.
struct TCutParams {
  /// How far a cut runs on into the contour of a neighbour.
  double FOverCutLength = 0;
  /// The length of the light segments at over-cuts.
  double FLightDis = 0;
  /// Curves are divided at over-cuts, in place of getting logic points there.
  bool FCloseLight = false;
  /// Iso parts get over-cuts too.
  bool IsoOverCut = false;
  /// A cut stops this far before its end.
  double FGapDis = 0;
  /// A path has a gap at both ends.
  bool FIsTwoTermGap = false;
  /// Each iso part is cut in one stroke before the parts that enclose it.
  bool FIsoFirst = false;
  bool FAllAfterForC = false;
  bool EdgeFirst = false;
  bool PlateAfter = false;
  TCodgeMicroParams Micros;
  bool FOneGap = false;
  int FSortType = 0;
  int FRefPos = 0;
  DRAVIK_FIELDS(AsLength(FOverCutLength), AsLength(FLightDis), FCloseLight, IsoOverCut, AsLength(FGapDis),
                FIsTwoTermGap, FIsoFirst, FAllAfterForC, EdgeFirst, PlateAfter, Micros, FOneGap, FSortType, FRefPos)

  void CreateEmpty() { *this = {}; }
  void ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names = {});
};

/// The lead-in that contours are given.
struct TCodgeLeadlnParams {
  /// In degrees.
  double LeadInAngle = 90;
  double LeadInLength = 2;
  double LeadInRadius = 0.5;
  /// The number of a TLeadKind.
  int LeadInType = 0;
  /// 0 prefers a vertex as the start; any other value takes the middle of a long side.
  int LeadInPosType = 0;
  bool LeadInAddHole = false;
  /// Above 0, every lead-in starts with a pierce hole.
  double LeadHoleRadius = 0.5;
  double IsAvoidStartPtLength = 0;
  DRAVIK_FIELDS(LeadInAngle, AsLength(LeadInLength), AsLength(LeadInRadius), LeadInType, LeadInPosType, LeadInAddHole,
                AsLength(LeadHoleRadius), AsLength(IsAvoidStartPtLength))

  void CreateEmpty() { *this = {}; }
  void ReadParamsFromReg(std::string_view moduleName);
};

/// The cutting order of the inner contours of each part.
struct TSortParams {
  static constexpr int kShortestRouteStyle = 15;
  /// No sorter has this style: SetHeatParam resolves it.
  static constexpr int kHeatStyle = 17;
  static constexpr int kHeatDistributedStyle = 18;

  bool InnerSort = false;
  int SortType = kShortestRouteStyle;
  bool ModifyInnerStart = false;
  int SPtType = 0;
  bool CanReverse = false;
  bool RegionDivide = false;
  bool GridVertical = false;
  double GridRegionGap = 10;
  bool GridIsSnake = true;
  bool GridDivide = false;
  int HeatUniformType = 0;
  double HeatSkipDist = 500;
  int HeatDistributedRowCount = 3;
  int HeatDistributedColCount = 3;
  int HeatDistributedDispersionDegree = 3;
  bool TinyFirst = false;
  int FindTinyStyle = 0;
  double TinyMaxWidth = 10;
  double TinyMaxHeight = 10;
  DRAVIK_FIELDS(InnerSort, SortType, ModifyInnerStart, SPtType, CanReverse, RegionDivide, GridVertical,
                AsLength(GridRegionGap), GridIsSnake, GridDivide, HeatUniformType, AsLength(HeatSkipDist),
                HeatDistributedRowCount, HeatDistributedColCount, HeatDistributedDispersionDegree, TinyFirst,
                FindTinyStyle, AsLength(TinyMaxWidth), AsLength(TinyMaxHeight))

  void CreateEmpty() { *this = {}; }
  void ReadParamsFromReg(std::string_view moduleName);
  /// Adapts the sort to a layout that is turned a quarter turn counter-clockwise.
  void SortParamRotateCCW90();
  /// Resolves the heat style into the style that HeatUniformType selects. Every other style loses its skip distance.
  void SetHeatParam();
};

/// What the generators must know of the group's surroundings.
struct TCoedgeAlgoParams {
  /// The outline of the plate, which stays the caller's; or null.
  const TVPolyline2D* Plate = nullptr;
  /// Cuts within this distance count as near the edge of the plate.
  double GapDist = 20;
  /// 1 to 4: the direction in which an array is swept.
  int FArrayDirection = 0;
  /// The group is a regular array, whose inner contours are in order already.
  bool FIsArray = false;
  /// Where the head stands before the first cut.
  TPoint2D StartPt;
  TPoint2D FRefPt;
  /// Iso parts are sought in each connected set of parts, not in the group as a whole.
  bool FDeepEdit = false;
  bool FIsCoedgeBoth = false;
  DRAVIK_FIELDS(Plate, AsLength(GapDist), FArrayDirection, FIsArray, StartPt, FRefPt, FDeepEdit, FIsCoedgeBoth)

  void CreateEmpty() { *this = {}; }
};

/// Every setting of a common-line cut. Groups and generators keep a copy of their own.
struct TCoedgeParam {
  TCoedgePathType PathType = TCoedgePathType::SinglePart;
  bool FAutoTest = false;
  TCutParams Cuts;
  TCodgeLeadlnParams LeadIns;
  TSortParams InnerSorts;
  TCoedgeAlgoParams AlgParams;
  /// For the caller's own use.
  std::string CheckMessage;
  DRAVIK_FIELDS(PathType, FAutoTest, Cuts, LeadIns, InnerSorts, AlgParams, CheckMessage)

  /// Keeps CheckMessage.
  void CreateEmpty();
  /// Reads Cuts, LeadIns and InnerSorts. `names` concerns only Cuts.
  void ReadParamsFromReg(std::string_view moduleName, const std::vector<std::string>& names = {});
  /// Reads the record's own fields, and resets nothing.
  void ReadPathType(std::string_view moduleName);
};

}  // namespace dravik::commonline
