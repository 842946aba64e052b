#pragma once

#include <cstdint>
#include <string>

#include "host/app/XmlSubConfig.h"
#include "host/runtime/Fields.h"
#include "host/runtime/Numbers.h"

/// Lengths are millimetres and angles radians, unless a field says otherwise.

namespace dravik {

/// The leads that a contour is given, and where on it they are preferred.
/// Kinds: 0 none, 1 line, 2 arc, 3 arc with a line.
struct TLeadDefaults {
  int LeadInKind = 1;
  double LeadInAngle = kHalfPi;
  double LeadInLength = 5;
  double LeadInRadius = 2;
  /// A small circle is cut where the lead-in is pierced.
  bool LeadInByHole = false;
  double LeadInHoleRadius = 0.5;
  int LeadOutKind = 0;
  double LeadOutAngle = kHalfPi;
  double LeadOutLength = 0;
  double LeadOutRadius = 0;
  bool LeadOutBreak = false;
  /// What the lead-in-saved flag of a curve becomes when its leads are set.
  bool LeadInSaved = false;
  /// Start in the middle of the longest free edge.
  bool PreferLongEdge = false;
  /// Otherwise, start VertexDistance after a vertex.
  bool PreferVertex = false;
  double VertexDistance = 0;
  /// The clearance that the lead check demands around the free end of a lead.
  double CheckTolerance = 0.5;
  DRAVIK_FIELDS(LeadInKind, LeadInAngle, AsLength(LeadInLength), AsLength(LeadInRadius), LeadInByHole,
                AsLength(LeadInHoleRadius), LeadOutKind, LeadOutAngle, AsLength(LeadOutLength), AsLength(LeadOutRadius),
                LeadOutBreak, LeadInSaved, PreferLongEdge, PreferVertex, AsLength(VertexDistance),
                AsLength(CheckTolerance))
};

/// What the repair of an illegal lead may change.
struct TLeadEditFlags {
  bool Position = true;
  bool Length = true;
  bool Angle = true;
  DRAVIK_FIELDS(Position, Length, Angle)
};

/// The user's answer to "GetLeadParamEditItems".
struct TLeadEditItems {
  /// For a run that may move leads; asked for with "0".
  TLeadEditFlags Movable;
  /// For a run that must not; asked for with "1".
  TLeadEditFlags InPlace{.Position = false};
  DRAVIK_FIELDS(Movable, InPlace)
};

/// Saving for older programs, which know no countersinks.
struct TOldFormatConfig {
  bool Enabled = false;
  /// While Enabled, a countersink is saved as one plain circle.
  bool CountersinksAsCircles = false;
  DRAVIK_FIELDS(Enabled, CountersinksAsCircles)
};

/// The stored settings of the fly-cuts.
struct TFlyCutConfig {
  double AngleTolerance = DegToRad(3);
  double InterceptTolerance = 0.1;
  double MaxConnectDistance = 20;
  double MaxScanLineLength = 50;
  double MinScanLineLength = 0.5;
  /// 1 joins scan lines with straight pieces where no smooth Bezier fits; any other value with a plain Bezier.
  int FlyScanConnectStyle = 0;
  double ScanConnectSegLength = 0.5;
  double BezierControlLength = 1;
  bool CircleSort = false;
  bool KeepMicroJoints = true;
  DRAVIK_FIELDS(AngleTolerance, AsLength(InterceptTolerance), AsLength(MaxConnectDistance), AsLength(MaxScanLineLength),
                AsLength(MinScanLineLength), FlyScanConnectStyle, AsLength(ScanConnectSegLength),
                AsLength(BezierControlLength), CircleSort, KeepMicroJoints)
};

struct TSortConfig {
  /// A sorter may set this. A command that sorts only for its own ends puts it back afterwards.
  bool Sorted = false;
  DRAVIK_FIELDS(Sorted)
};

struct TOffsetConfig {
  /// Offsets keep arcs as arcs; otherwise curves are sampled first.
  bool UseArcOffset = true;
  DRAVIK_FIELDS(UseArcOffset)
};

/// The settings that hold for all common-line paths.
struct TCoedgeConfig {
  /// No curve of a common-line path is pierced fast.
  bool ForbidFastPierce = false;
  /// Over-cuts of common-line paths are marked with logic points.
  bool LogicPoints = false;
  /// The farthest that a move may run back against the direction in which the sheet is worked.
  double FallBackDistance = 100;
  DRAVIK_FIELDS(ForbidFastPierce, LogicPoints, AsLength(FallBackDistance))
};

struct TManualNestConfig {
  /// Shorter pieces of a contour are not worth cutting.
  double MinCutAccuracy = 0.01;
  DRAVIK_FIELDS(AsLength(MinCutAccuracy))

  double GetMinCutAccuracy() const { return MinCutAccuracy; }
};

// The clean-up sections. `Enabled` says whether the optimiser runs on import.

struct TRemoveDupConfig {
  bool Enabled = true;
  double Tolerance = 0.01;
  bool RemovePoints = false;
  DRAVIK_FIELDS(Enabled, AsLength(Tolerance), RemovePoints)
};

struct TRemoveTrivialConfig {
  bool Enabled = false;
  double Size = 0.01;
  DRAVIK_FIELDS(Enabled, AsLength(Size))
};

/// The removal of narrow spikes from closed contours.
struct TSmallLineConfig {
  bool Enabled = false;
  /// How far the legs of a spike may be from parallel, in degrees.
  double ParallelAngle = 1;
  /// The longest cap.
  double Tolerance = 0.2;
  /// The longest that the shorter leg may be.
  double LineMaxLength = 5;
  DRAVIK_FIELDS(Enabled, ParallelAngle, AsLength(Tolerance), AsLength(LineMaxLength))
};

struct TConnectNearConfig {
  bool Enabled = true;
  /// The widest gap that is closed.
  double Tolerance = 0.1;
  int Style = 0;
  DRAVIK_FIELDS(Enabled, AsLength(Tolerance), Style)
};

struct TSmoothConfig {
  bool Enabled = false;
  double Tolerance = 0.05;
  /// A poly-Bezier is smoothed only when it has more control points.
  int ControlPointThreshold = 100;
  bool ExcludePolyBeziers = false;
  DRAVIK_FIELDS(Enabled, AsLength(Tolerance), ControlPointThreshold, ExcludePolyBeziers)
};

struct TCleanUpConfig {
  /// The master switch of the spike removal and of KeepBendingLines.
  bool Advanced = true;
  /// The import mapping does not remove shapes on the layer "BendingLine".
  bool KeepBendingLines = false;
  DRAVIK_FIELDS(Advanced, KeepBendingLines)
};

/// What a new drawing is cut from, and so which technology set its parts get as they are made.
struct TTechnologyConfig {
  std::string Material;
  int MaterialId = 0;
  std::int64_t Gas = 0;
  double Thickness = 0;
  /// The text of a TAutoTechConfig, in place of the library's set for the material.
  std::string Xml;
  DRAVIK_FIELDS(Material, MaterialId, Gas, AsLength(Thickness), Xml)

  bool NamesASet() const { return !Material.empty() || MaterialId != 0 || !Xml.empty(); }
};

/// The CAD configuration, reached as CADConfig(). Every value is read where it is used, so a change takes effect at
/// once and nothing needs refreshing. `CADConfig() = {}` restores the defaults.
///
/// Beside the sections it has three switches that GetBool reads by key, all off by default: "MicroConApplyToSimilar",
/// "CancleMicroCon" and "ClearTechRepeatData".
struct TCADConfig : TXmlSubConfig {
  TLeadDefaults LeadDefaults;
  TLeadEditItems LeadEditItems;
  TFlyCutConfig FlyCut;
  TSortConfig Sort;
  TOffsetConfig OffsetConfig;
  /// Every offset request is written to a text file in OffsetDumpFolder.
  bool OffsetDebugDump = false;
  std::string OffsetDumpFolder = DefaultOffsetDumpFolder();
  TCoedgeConfig Coedge;
  TManualNestConfig ManualNest;
  TRemoveDupConfig RemoveDup;
  TRemoveTrivialConfig RemoveTrivial;
  TSmallLineConfig SmallLine;
  TConnectNearConfig ConnectNear;
  TSmoothConfig Smooth;
  TCleanUpConfig CleanUp;
  TOldFormatConfig OldFormat;
  TTechnologyConfig Technology;
  DRAVIK_FIELDS(LeadDefaults, LeadEditItems, FlyCut, Sort, OffsetConfig, OffsetDebugDump, OffsetDumpFolder, Coedge,
                ManualNest, RemoveDup, RemoveTrivial, SmallLine, ConnectNear, Smooth, CleanUp, OldFormat, Technology)

  /// Sets the fields and switches that `json` names and leaves the others. An unknown key, a value of the wrong type,
  /// an unknown lead kind, a negative size or a bad technology set throws EConvertError, and nothing changes.
  void LoadFromJson(const TJson& json);

  /// "ArcOffsetData/" in the settings folder.
  static std::string DefaultOffsetDumpFolder();
};

TCADConfig& CADConfig();

}  // namespace dravik
