#pragma once

#include <optional>

#include "host/app/Interface.h"
#include "host/cutpath/CutDataBase.h"
#include "host/cutpath/CutParam.h"
#include "host/cutpath/CutPoints.h"
#include "host/cutpath/IndexedList.h"
#include "host/cutpath/OverCutLimits.h"
#include "host/kernel/SegIntervalList.h"

namespace dravik {

/// A path that came out of a join, and those that it was made of in order along it; none when it joined nothing.
struct TJoinedCutPath {
  TCutPath* Path = nullptr;
  TCutPathList Members;
};

/// How the start of a closed path is chosen.
enum class TCutStartMode {
  /// On the ori curve, whichever side the path has its material on.
  OnOriCurve = -2,
  /// Nearest to the minimum corner of the path's box.
  NearMinCorner = -1,
  /// On the ori curve; but on the path itself when that runs round scrap and the ori curve round a part.
  Best = 1,
};

/// The geometry behind the engine's paths. The caller of the engine supplies it, as only the caller knows the shapes.
/// An operation that changes a curve brings its path up to date. Unless it says otherwise, a path must hold a curve.
struct IZorCalculator : IInterface {
  static constexpr std::string_view kGuid = "{BE380277-120A-423C-BF4D-A3BD8B3F3985}";

  /// Puts the curves of a part into cutting order for a head that comes from `from`, if `param` asks for that.
  virtual void SortOriShape(TOriShape& oriShape, const TCutParam& param, TPoint2D from) = 0;
  /// Trims the path to the range. An empty range, and data that is no curve, change nothing.
  virtual void CutPathSubCurve(TCutPath& path, double fromParam, double toParam) = 0;
  /// Joins the paths whose ends meet within `tol`, and turns each member to run as its new path does. The joined paths
  /// come first, then the others.
  virtual std::vector<TJoinedCutPath> CutPathConnectNear(const TCutPathList& paths, double tol) = 0;
  /// Extends `path` along `range`, at one end of `other`, and back; `other` is shortened to overlap that by the light
  /// distance. It applies no limits to `size`. The lists gain the new ends of `other`, the line from the junction to
  /// the tip, and the over-cut. When it answers true and `other` has kept its Data, nothing is left of that.
  virtual bool CutPathSetOverCut(TCutPath& path, TCutPath& other, TSegInterval range, TOverCutSize size,
                                 std::vector<TPoint2D>& lightPts, TIndexedLines& lines, TOverCutPaths& overCuts) = 0;
  /// New paths for what lies between the ways back from the over-cuts; none when the path has none of them.
  virtual TCutPathList OverCutPathCloseLight(TCutPath& path, const TOverCutPaths& overCuts) = 0;
  /// Lets the cut stop `gap` short of its end. An open path that ends on another's over-cut first loses `extra`; its
  /// gap joins `gapLines`, and in `cutPts` the start of the gap replaces the path's end unless that is in `keepPts`.
  virtual void CutPathSetGap(TCutPath& path, const TIndexedLines& overCutLines, TIndexedLines& gapLines,
                             TCutPoints& cutPts, const TCutPoints& keepPts, double gap, double extra) = 0;
  /// Takes the lead-in off.
  virtual void SetCutPathLeadIn(TCutPath& path) = 0;
  /// A connected path takes its members along.
  virtual void CutPathReverse(TCutPath& path) = 0;
  virtual void CutPathSetStartPos(TCutPath& path, TPoint2D point) = 0;
  /// New paths up to `point` and from there on; nothing when either would be empty. The path itself stays.
  virtual std::optional<std::pair<TCutPath*, TCutPath*>> CutPathSplit(TCutPath& path, TPoint2D point) = 0;
  virtual bool CutPathIsOn(const TCutPath& path, TPoint2D point, TGeTolerance tol) = 0;
  /// Makes the members of a closed path begin at `point`, splitting one if need be. Members marked NoStart count only
  /// with `allMembers`. False when none passes the point.
  virtual bool ConnectPathReOrderByPt(TConnectCutPath& path, TPoint2D point, bool allMembers) = 0;

  /// The first un-cut free piece or common segment of the curve that passes the point, or null.
  virtual TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol) = 0;
  /// The first such path other than `skip`.
  virtual TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, const TCutPath* skip, TPoint2D point,
                                             TGeTolerance tol) = 0;
  /// The first such path that has an end there, which `endPt` receives.
  virtual TCutPath* GetCutPathOnOriCurveByPt(const TOriCurve& oriCurve, TPoint2D point, TGeTolerance tol,
                                             TPoint2D& endPt) = 0;
  /// Nothing for data that is no curve.
  virtual std::optional<TLABPolyline> CutPathShape(const TCutPath& path) = 0;
  /// The geometry of a curve, the box of any other shape.
  virtual TLABPolyline GetLABShape(const TShapePtr& data) = 0;

  /// Chooses the start of a closed path along the curve for a head that comes from `ref`, sets it and answers it.
  virtual TPoint2D ChooseCutPathStartPt(const TOriCurve& oriCurve, TCutPath& path, TPoint2D ref,
                                        TCutStartMode mode) = 0;
  /// Tells an open path which way round the curve it runs, and so on which side its scrap lies.
  virtual void CalcClockwiseWhenNotClosed(const TOriCurve& oriCurve, TCutPath& path) = 0;
  /// The best start on the curve, which is not set.
  virtual TPoint2D GetStartPtClosedCurve(const TOriCurve& oriCurve, const TCutPath& path, TPoint2D ref) = 0;
  virtual void ReSetClosedCutPathSPtByPt(TCutPath& path, TPoint2D point) = 0;
  /// Moves a start that lies on a spike to a segment that is on none of the over-cut `lines`.
  virtual void ChooseIsoPartStartPt(TIsoCutPath& iso, const TIndexedLines& lines) = 0;
  /// Starts the iso path along `member`: backwards when that ends at `point`, which then moves to its other end.
  virtual void ReSetIsoPathSPt(TIsoCutPath& iso, const TCutPath& member, TPoint2D& point) = 0;
  /// `first` and then the other paths of `pool`, each turned to continue the one before.
  virtual TCutPathList GetIsoPathList(TCutPath& first, TCutPathList pool) = 0;
  /// Gives the iso path a new curve through `members`, and leaves `path`, one of them, running as it did. The iso path
  /// keeps its Data when they do not all join.
  virtual void UpdateIsoPathShape(TCutPath& path, TIsoCutPath& iso, const TCutPathList& members) = 0;
  /// Starts the iso path at the start of `member`, in its direction.
  virtual void CheckAndReSetIsoPathStartPt(TIsoCutPath& iso, const TCutPath& member) = 0;

  /// 0 for data that is no curve.
  virtual double CutPathLength(const TCutPath& path) = 0;
  virtual double CutPathStartParam(const TCutPath& path) = 0;
  virtual double CutPathEndParam(const TCutPath& path) = 0;
  /// The parameter at a signed `length` from `param`.
  virtual double ParamOfLength(const TCutPath& path, double param, double length) = 0;
};

/// A group as the engine takes it, and the place for its result.
struct TCutInput {
  TOriShapes& OriShapes;
  TOriCurves& OriCurves;
  TCutPaths& CutPaths;
  TIsoCutPaths& IsoCutPaths;
  /// The ends of the common segments.
  TPointCoedgeDic& CoedgePoints;
  /// The points where outlines cross.
  TPointCoedgeDic& CrossPoints;
  const std::vector<TCircleCoedgeRec>& CircleCoedges;
  const TCutPathCoedgeDic& CutPathCoedges;
  TCutResult& Result;
};

/// The cut-path engine, which the application object hands out under kObjectName.
struct ICutPathGenerator : IInterface {
  static constexpr std::string_view kGuid = "{82B29BDD-FF7A-4437-8F8E-B316E58D4EF5}";
  static constexpr std::string_view kObjectName = "GetCutPathGenerator";

  /// Fills input.Result. The input is used up by the run.
  virtual void GenerateCutPath(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator) = 0;
};

}  // namespace dravik
