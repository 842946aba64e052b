#pragma once

#include "host/kernel/Technology.h"
#include "host/kernel/ZorShape.h"

namespace dravik {

/// A shape that the beam follows, with the technology of its cut.
///
/// The parameter runs from 0 to the number of segments (a line, an arc and a circle have one), in proportion to the
/// length within lines and arcs. A closed curve wraps parameters and signed lengths, and its seam answers 0; an open
/// one clamps them.
class TZorCurve : public TZorShape {
 public:
  // Geometry

  /// The exact geometry, with the same parameters. The reference lasts until the geometry changes.
  const TLABPolyline& Geometry() const;

  double StartParam() const { return 0; }
  double EndParam() const { return Geometry().Count(); }
  TPoint2D GetStartPoint() const override;
  TPoint2D GetEndPoint() const override;
  double Length() const { return Geometry().Length(); }
  /// Positive when counter-clockwise; an open curve is closed with a chord.
  double Area() const { return Geometry().Area(); }
  /// The given direction of an open curve that has one, else the sign of the area.
  virtual bool IsClockwise() const;

  TPoint2D PointAtParam(double param) const;
  /// The unit direction of travel on arriving at `param` and on leaving it. At an open end the two are equal.
  TPoint2D TangentBefore(double param) const;
  TPoint2D TangentAfter(double param) const;
  TNearestPoint GetClosedPointTo(TPoint2D point) const;
  /// The parameter of the nearest point.
  double ParamAtPoint(TPoint2D point) const { return GetClosedPointTo(point).Param; }
  bool IsOn(TPoint2D point, TGeTolerance tol = DefTol) const;
  /// Where `point` lies to a closed curve; Outside for an open one unless it lies on it.
  TPointRelation RelationWithPoint(TPoint2D point, double tol = kDefaultEpsilon) const;
  /// The length from parameter 0.
  double LengthAtParam(double param) const;
  /// The length of the way forward from one parameter to the other: across the seam of a closed curve, negative on an
  /// open one, when `to` lies before `from`.
  double LengthBetween(double from, double to) const;
  /// The parameter reached by moving a signed `length` from the parameter `from`.
  double ParamAtLength(double length, double from = 0) const;
  /// Points from parameter 0 to the end whose chords stay within `chordTol`. Straight segments give only their ends.
  TVPolyline2D GetPolyline2D(double chordTol) const { return Geometry().Sample(chordTol); }

  /// The open piece between two parameters, null unless from < to. It is of this class (a circle gives an arc, and
  /// takes `to` up to from + 1), has every attribute but the cut start and the joints, and, as a polyline or
  /// poly-Bezier, this curve's winding as its given direction.
  TCurvePtr Sub(double from, double to) const;
  /// Like Sub, for the way forward: across the seam of a closed curve when `to` lies before `from`, and once round
  /// when they are equal.
  TCurvePtr SubForward(double from, double to) const;
  /// The bare geometry of that way.
  TLABPolyline GeometryForward(double from, double to) const;
  /// The pieces before and after the point nearest to `point`; an empty one is null.
  std::pair<TCurvePtr, TCurvePtr> SplitAt(TPoint2D point) const;
  /// Parameter t becomes EndParam() - t. A closed curve's cut start and every joint's stretch stay in place.
  void ReverseDir() override;
  TShapePtr TransformBy(const TMatrix2D& matrix) override;

  // Marks

  /// The material lies inside: an outline, not a hole.
  bool GetIsFill() const { return FTech.IsFill; }
  void SetIsFill(bool value) { Set(FTech.IsFill, value); }
  /// Technology commands pass over it.
  bool GetIsTechExcluded() const { return FTech.IsTechExcluded; }
  void SetIsTechExcluded(bool value) { Set(FTech.IsTechExcluded, value); }
  /// The user has fixed the cut start.
  bool GetIsStartHeld() const { return FTech.IsStartHeld; }
  void SetIsStartHeld(bool value) { Set(FTech.IsStartHeld, value); }
  bool GetLeadInSaved() const { return FTech.LeadInSaved; }
  void SetLeadInSaved(bool value) { Set(FTech.LeadInSaved, value); }
  bool GetLeadInInvalid() const { return FTech.LeadInInvalid; }
  void SetLeadInInvalid(bool value) { Set(FTech.LeadInInvalid, value); }
  bool GetLeadOutInvalid() const { return FTech.LeadOutInvalid; }
  void SetLeadOutInvalid(bool value) { Set(FTech.LeadOutInvalid, value); }
  /// The head travels it with the beam off.
  bool GetIsFlyGap() const { return FTech.IsFlyGap; }
  void SetIsFlyGap(bool value) { Set(FTech.IsFlyGap, value); }
  /// 0 while its corners are untreated.
  int GetCornerMark() const { return FTech.CornerMark; }
  void SetCornerMark(int mark) { Set(FTech.CornerMark, mark); }
  const TCornerRingParams& GetCornerRing() const { return FTech.CornerRing; }
  void SetCornerRing(const TCornerRingParams& ring) { Set(FTech.CornerRing, ring); }

  void AssignStyle(const TZorShape& source) override;
  void AssignTech(const TZorShape& source) override;
  /// Every attribute of `source`, whatever its class, but the cut start and the joints.
  virtual void AssignAttributes(const TZorCurve& source);
  /// Puts the cut start and the joints, with their sizes, at the points nearest to those of `source`.
  void AssignPlaces(const TZorCurve& source);

  // Cut start

  double PathStartParam() const;
  /// On an open curve the cut start stays 0, and a move elsewhere answers false.
  bool SetPathStartParam(double param);
  /// Moves the cut start to the point nearest to `point`.
  bool SetPathStart(TPoint2D point);
  TPoint2D GetPathStart() const override;
  TPoint2D GetPathEnd() const override;
  /// The whole geometry in the order of its cut.
  TLABPolyline GeometryFromCutStart() const;

  // Leads. They are built on demand, on the tool path and on its scrap side: to the right of travel when the fill
  // flag differs from the clockwise test, else to the left. A lead-in ends at its contact; a lead-out starts there.

  const TZorLeadParam& GetLeadIn() const { return FTech.LeadIn; }
  void SetLeadIn(const TZorLeadParam& lead) { Set(FTech.LeadIn, lead); }
  const TZorLeadParam& GetLeadOut() const { return FTech.LeadOut; }
  void SetLeadOut(const TZorLeadParam& lead) { Set(FTech.LeadOut, lead); }
  void SetLeadInLength(double length) { Set(FTech.LeadIn.Length, length); }
  void SetLeadOutLength(double length) { Set(FTech.LeadOut.Length, length); }
  /// Stores both leads and moves the cut start to `param`.
  void SetLeadsAtParam(double param, const TZorLeadParam& leadIn, const TZorLeadParam& leadOut);
  /// Moves the cut start to `contact` and stores the straight lead-in that comes from `freeEnd`.
  bool SetLeadLine(TPoint2D contact, TPoint2D freeEnd);
  bool IsScrapOnRight() const { return GetIsFill() != IsClockwise(); }

  /// The parameter where the cut ends: the cut end, moved by the lead-out's gap or over-cut.
  double GetLeadOutPos() const;
  /// Where the lead-in meets the tool path.
  TPoint2D GetLeadInPos() const { return ToolPath().GetPathStart(); }
  /// The pierce point, and the point where the beam goes off.
  TPoint2D GetLeadInStart() const;
  TPoint2D GetLeadOutEnd() const;
  /// The curve's own leads; null for a lead without extent.
  TCurvePtr GetLeadInCurve() const;
  TCurvePtr GetLeadOutCurve() const;
  /// The lead that `lead` would give if the cut started at lead.Param; a lead-out lies where that cut ends.
  TCurvePtr GetLeadCurve(bool isLeadIn, const TZorLeadParam& lead) const;
  /// The straight lead between `freeEnd` and `contact`, shifted onto the tool path.
  TCurvePtr GetLeadCurve(bool isLeadIn, TPoint2D freeEnd, TPoint2D contact) const;
  /// The lead-in that resumes the cut at lead.Param, after a joint; on open curves too.
  TCurvePtr GetMicroLeadCurve(const TZorLeadParam& lead) const;

  // Micro-joints and stop points

  const TZorMiconList& GetMiconList() const { return FPlaces.Micons; }
  void AssignMiconList(TZorMiconList list) { Set(FPlaces.Micons, std::move(list)); }
  /// Appends an entry that runs `size` along the curve, and never merges. The end of an open curve shortens it.
  /// False when the curve cannot hold it.
  bool AddMicroConnect(double startParam, double size, int flags = 0, const std::optional<TZorLeadParam>& leadIn = {},
                       std::string extra = {});
  /// Removes the entry of that kind which starts at `param`.
  bool DeleteMicroConnect(double param, TMiconKind kind);
  void ClearMicroConnects(TMiconKind kind);
  /// Maps each entry of `source` onto this curve by position within 0.01 mm, clips it, and drops misses and
  /// duplicates. `replace` clears this curve's entries first; this curve as the source changes nothing.
  void CopyMicroConnects(const TZorCurve& source, bool replace);
  /// The open pieces that are left between the joints, in cutting order, each with its stop points and the lead-in
  /// that starts it. A curve without joints gives its clone.
  TCurveList ExplodeMicroConnects() const;

  // Kerf compensation

  const TCompensation& GetCompensation() const { return FTech.Compensation; }
  void SetCompensation(const TCompensation& compensation);
  /// The tool path; null when no compensation is set, or when the offset collapses, pinches apart or passes by a spur
  /// too narrow for the beam (the curve is then cut as drawn, and ToolPathFault tells why). It is one lasting object,
  /// brought up to date in place when asked for after this curve has changed (unless its class must change), so direct
  /// edits last until then. It has this curve's attributes with the cut start and joints projected, and no
  /// compensation.
  TCurvePtr CompensationPath() const;
  /// The tool path, or this curve when it has none.
  TCurvePtr GetCompensationPathIfExist();
  const TZorCurve& ToolPath() const;
  /// A copy of the tool path to be cut as it lies: of a curve that is cut as drawn, without the compensation that it
  /// cannot use, so that no piece of it is compensated by itself.
  TCurvePtr CopyOfToolPath() const;
  TShapePtr GetCompensationShapeIfExist() override { return GetCompensationPathIfExist(); }
  /// Why the compensation that is set gives no tool path.
  TToolPathFault ToolPathFault() const;

  TVHPolygon GetShape() const override;
  bool IsTrivial(double size) const override;
  bool CheckEqual(const TZorShape& other, double tol) const override;
  double DistanceTo(TPoint2D point) const override { return GetClosedPointTo(point).Distance; }
  /// Each segment, and the sizes of its leads, joints, compensation and corner rings.
  bool IsWithinBound() const override;
  void ShapeChanged() override;
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;
  TLABPolyline NodeLoop() const override { return Geometry(); }
  double NodeArea() const override { return Area(); }

 protected:
  virtual TLABPolyline BuildGeometry() const = 0;
  /// The bare geometry of Sub, ReverseDir and TransformBy; this class carries the attributes along.
  virtual TCurvePtr SubGeometry(double from, double to) const = 0;
  virtual void ReverseGeometry() = 0;
  /// False, with nothing changed, when the class cannot hold the result.
  virtual bool TransformGeometry(const TMatrix2D& matrix) = 0;
  /// The bare curves at `distance` to the left (negative: to the right): none when it collapses, several where it
  /// pinches apart.
  struct TBareOffset {
    TCurveList Pieces;
    /// The one piece is known to pass within reach of every stretch of this curve, so no reach check is needed.
    bool SweepsAll = false;
  };
  virtual TBareOffset OffsetGeometry(double distance, bool roundCorners) const;

  TRect2D CalcBoundBox() const override { return Geometry().BoundBox(); }
  void InternalDrawPath(TGeoGeometry& geometry) const override;
  void AssignTo(TZorObject& dest) const override;
  /// Takes the source's offset along with its geometry.
  void Assigned(const TZorObject& source) override;

 private:
  struct TTechnology {
    TZorLeadParam LeadIn;
    TZorLeadParam LeadOut;
    TCompensation Compensation;
    TCornerRingParams CornerRing;
    int CornerMark = 0;
    bool IsFill = false;
    bool IsTechExcluded = false;
    bool IsStartHeld = false;
    bool LeadInSaved = false;
    bool LeadInInvalid = false;
    bool LeadOutInvalid = false;
    bool IsFlyGap = false;
  };
  /// Where the cut starts and where the joints lie.
  struct TPlaces {
    double PathStartParam = 0;
    TZorMiconList Micons;

    friend bool operator==(const TPlaces&, const TPlaces&) = default;
  };
  /// The last offset of the geometry, which outlasts changes of the attributes. It is never changed once made, so the
  /// copies of a curve, whose geometry is the same, share it until their geometry changes.
  struct TOffsetCache {
    double Distance = 0;
    bool RoundCorners = false;
    /// Null unless the offset is a single curve.
    TCurvePtr Curve;
    TToolPathFault Fault = TToolPathFault::None;
  };

  /// `param` wrapped or clamped into the curve's range, the end included.
  double InRange(double param) const;
  /// The same, but the seam answers 0 and a point within `snap` of a vertex answers the vertex.
  double Canonical(double param, double snap = 0) const;
  double ContactParam(TPoint2D point) const;
  double CutEndParam(double startParam, const TZorLeadParam& leadOut) const;
  TCurvePtr LeadAt(double param, bool isLeadIn, const TZorLeadParam& lead) const;

  /// `joint` moved to start at `param`, if the curve can hold it there.
  std::optional<TZorMicroConnect> PlacedAt(TZorMicroConnect joint, double param) const;
  TZorMiconList ImagesOf(const TZorMicroConnect& joint, const TZorCurve& source) const;
  TPlaces Mirrored(TPlaces places) const;
  void AdaptTechnologyTo(const TMatrix2D& matrix);

  double OffsetToLeftOfTravel() const;
  TCurvePtr BareToolPath() const;
  /// The parameter on `toolPath` of the point that lies beside `param`.
  double ParamBeside(double param, const TZorCurve& toolPath) const;

  TTechnology FTech;
  TPlaces FPlaces;
  /// As they were before the last reversal, so that the next one can restore them without a rounding error.
  std::shared_ptr<const TPlaces> FUnreversedPlaces;
  mutable std::optional<TLABPolyline> FGeometry;
  mutable std::shared_ptr<const TOffsetCache> FOffset;
  mutable TCurvePtr FToolPath;
  mutable std::uint64_t FToolPathRevision = 0;
};

/// A curve without attributes for `chain`: a polyline, or a poly-Bezier when the chain holds a Bezier.
/// Gaps in the chain are treated as ConnectWith treats them.
TCurvePtr MakePolyCurve(const TLABPolyline& chain, bool closed);

}  // namespace dravik
