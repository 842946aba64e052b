#pragma once

#include <vector>

#include "host/kernel/Handles.h"
#include "host/types/Point2D.h"

namespace dravik {

enum class TLeadKind {
  None = 0,
  Line = 1,     ///< Straight, at Angle from the backward tangent (a lead-out: from the forward one).
  Arc = 2,      ///< A tangent arc of ArcRadius that sweeps Angle.
  LineArc = 3,  ///< That arc, with a tangent line of Length at its free end.
};

/// A lead-in or a lead-out. Lengths are in millimetres, angles in radians.
struct TZorLeadParam {
  TLeadKind Kind = TLeadKind::None;
  double Angle = 0;
  double Length = 0;
  double ArcRadius = 0;
  /// A small circle is cut at the pierce point.
  bool HasHole = false;
  double HoleRadius = 0;
  /// The cut pauses here.
  bool IsBreak = false;
  bool IsRoundCut = false;
  /// Moves the end of the cut along the curve: negative leaves a gap, positive cuts over. Only stored on a lead-in.
  double OffsetPos = 0;
  bool KeepOffsetPos = false;

  // Where a trial lead meets its curve. A curve's own leads always sit at its cut start and cut end.
  double Param = 0;
  TPoint2D Contact;
  TPoint2D Vector;
  TPoint2D Normal;
  bool IsValid = true;
  bool IsChanged = false;
  /// When false, a straight lead's Angle is absolute: the direction of travel along it.
  bool IsByParam = true;

  DRAVIK_FIELDS(Kind, Angle, AsLength(Length), AsLength(ArcRadius), HasHole, AsLength(HoleRadius), IsBreak, IsRoundCut,
                AsLength(OffsetPos), KeepOffsetPos, Param, Contact, Vector, Normal, IsValid, IsChanged, IsByParam)

  /// No lead.
  static TZorLeadParam Default() { return {}; }
  /// The same settings, of no kind and no length: nothing is cut for it.
  TZorLeadParam WithoutExtent() const {
    TZorLeadParam lead = *this;
    lead.Kind = TLeadKind::None;
    lead.Length = 0;
    return lead;
  }

  friend bool operator==(const TZorLeadParam&, const TZorLeadParam&) = default;

  /// How far a lead-out moves the end of the cut along the curve: its OffsetPos, and the negative Length of no lead.
  double CutEndShift() const { return OffsetPos + (Kind == TLeadKind::None && Length < 0 ? Length : 0); }

  void SaveToXmlNode(pugi::xml_node node) const;
  void LoadFromXmlNode(pugi::xml_node node);
};

/// Which entries of a micro-joint list an operation concerns.
enum class TMiconKind { All = 0, Joint = 1, StopPoint = 2 };

/// A micro-joint (a short stretch left uncut) or a stop point (a pause, without size).
struct TZorMicroConnect {
  static constexpr int kStopPoint = 2;

  /// An entry with the bit kStopPoint is a stop point, whatever else is set; every reader asks IsStopPoint.
  int Flags = 0;
  double StartParam = 0;
  /// Below StartParam when the joint runs across the seam of a closed curve.
  double EndParam = 0;
  double Size = 0;
  /// How the cut resumes after it.
  TZorLeadParam LeadIn;
  bool IsLeadValid = true;
  // These three are kept for the machine's post-processor.
  bool SecondMark = false;
  bool HasOwnLead = false;
  /// The text of a JSON object, or empty.
  std::string Extra;

  friend bool operator==(const TZorMicroConnect&, const TZorMicroConnect&) = default;

  void SaveToXmlNode(pugi::xml_node node) const;
  void LoadFromXmlNode(pugi::xml_node node);

  bool IsStopPoint() const { return (Flags & kStopPoint) != 0; }
  void SetStopPoint(bool stop) { Flags = stop ? Flags | kStopPoint : Flags & ~kStopPoint; }
  bool IsOfKind(TMiconKind kind) const {
    return kind == TMiconKind::All || kind == (IsStopPoint() ? TMiconKind::StopPoint : TMiconKind::Joint);
  }
};

using TZorMiconList = std::vector<TZorMicroConnect>;

void ClearMicons(TZorMiconList& list, TMiconKind kind);
bool IsInclude(const TZorMiconList& list, TMiconKind kind);
/// By StartParam; equal ones keep their order.
void SortByPos(TZorMiconList& list);

enum class TCompensationStyle { None = 0, TowardScrap = 1, Inward = 2, Outward = 3 };

/// Kerf compensation: the tool path runs Size beside the curve.
struct TCompensation {
  double Size = 0;
  /// 0 mitres the corners that open; above 0 rounds them.
  int Corner = 0;
  TCompensationStyle Style = TCompensationStyle::None;

  friend bool operator==(const TCompensation&, const TCompensation&) = default;
};

/// Why a curve whose compensation is set has no tool path, so that it is cut as drawn.
enum class TToolPathFault {
  None,          ///< It has its tool path, or it has no compensation.
  Collapses,     ///< Nothing is left of the offset: the contour is nowhere wider than the kerf.
  PinchesApart,  ///< The offset falls into several loops, or pieces, where the contour narrows.
  MissesASpur,   ///< The one path passes by a spur or slot of the contour that is narrower than twice the kerf.
};

/// A loop that the head runs outside each sharp corner, so that it need not slow down in it.
struct TCornerRingParams {
  /// Corners up to this interior angle get a ring (radians).
  double MaxAngle = 0;
  /// Corners between shorter sides get none.
  double MinSideLength = 0;
  double RingSize = 0;
  /// 0 is no ring.
  int Kind = 0;
  bool OuterOnly = false;

  DRAVIK_FIELDS(MaxAngle, AsLength(MinSideLength), AsLength(RingSize), Kind, OuterOnly)
  friend bool operator==(const TCornerRingParams&, const TCornerRingParams&) = default;
};

}  // namespace dravik
