#pragma once

#include "host/app/XmlSubConfig.h"
#include "host/kernel/SizeClassConfig.h"
#include "host/kernel/Technology.h"

/// A technology set. Lengths are millimetres and angles radians; docs/auto-technology.md describes its XML.
namespace dravik {

struct TReplaceCircleConfig {
  bool Enabled = false;
  double MaxRadius = 1;

  DRAVIK_FIELDS(Enabled, AsLength(MaxRadius))
};

enum class TCompensationMode {
  TowardScrap = 0,  ///< Outlines by OutwardWidth, holes by InwardWidth, each to its scrap side.
  Inward = 1,
  Outward = 2,
  OutlinesInward = 3,  ///< And holes outward.
};

/// How automatic technology compensates for the kerf.
struct TCompensationConfig {
  bool Enabled = false;
  bool OpenContours = false;
  TCompensationMode Mode = TCompensationMode::TowardScrap;
  /// As in TCompensation.
  int Corner = 0;
  double InwardWidth = 0.1;
  double OutwardWidth = 0.1;

  DRAVIK_FIELDS(Enabled, OpenContours, Mode, Corner, AsLength(InwardWidth), AsLength(OutwardWidth))
};

/// Any other value stands for ByRatio.
enum class TStartMode { Automatic = 0, ByRatio = 1, Keep = 2, OnBox = 3 };

/// The leads that automatic technology gives.
struct TLeadLineConfig {
  bool Enabled = false;
  bool OpenContours = false;
  TLeadKind LeadInKind = TLeadKind::Line;
  double LeadInAngle = kHalfPi;
  double LeadInLength = 5;
  double LeadInRadius = 2;
  bool LeadInByHole = false;
  double LeadInHoleRadius = 0.5;
  TLeadKind LeadOutKind = TLeadKind::None;
  double LeadOutAngle = kHalfPi;
  double LeadOutLength = 0;
  double LeadOutRadius = 0;
  TStartMode StartMode = TStartMode::Automatic;
  /// A fraction of the contour's length.
  double StartRatio = 0;
  /// 0 to 7, down the columns of the contour's box from its top left, without the centre.
  int BoxPosition = 0;
  bool SnapToVertex = false;
  // For the automatic mode, these three stand in for those of TLeadDefaults.
  bool PreferLongEdge = false;
  bool PreferVertex = false;
  double VertexDistance = 0;
  /// Holes have a section of their own. Like Enabled, it counts in the outer section only.
  bool SeparateInner = false;

  DRAVIK_FIELDS(Enabled, OpenContours, LeadInKind, LeadInAngle, AsLength(LeadInLength), AsLength(LeadInRadius),
                LeadInByHole, AsLength(LeadInHoleRadius), LeadOutKind, LeadOutAngle, AsLength(LeadOutLength),
                AsLength(LeadOutRadius), StartMode, StartRatio, BoxPosition, SnapToVertex, PreferLongEdge, PreferVertex,
                AsLength(VertexDistance), SeparateInner)
};

/// Where automatic technology lets the cut pause to cool.
struct TCoolingPointConfig {
  bool Enabled = false;
  bool AtCorners = true;
  bool AtLeadIn = false;
  /// The widest interior angle that gets a stop.
  double MaxAngle = kHalfPi;

  DRAVIK_FIELDS(Enabled, AtCorners, AtLeadIn, MaxAngle)
};

/// How automatic technology treats corners.
struct TCornerConfig {
  bool Enabled = false;
  /// 0 reshapes the corners; any other value gives them rings.
  int Method = 0;
  /// Fillet, inverted fillet, chamfer, notch, relief or restoring, from 0.
  int CornerType = 0;
  double Size1 = 1;
  /// The other side of a notch.
  double Size2 = 1;
  double RingMaxAngle = kHalfPi;
  double RingMinSideLength = 0;
  double RingSize = 2;
  /// One less than the kind of TCornerRingParams, where 0 is no ring.
  int RingStyle = 0;
  bool RingOuterOnly = false;

  DRAVIK_FIELDS(Enabled, Method, CornerType, AsLength(Size1), AsLength(Size2), RingMaxAngle,
                AsLength(RingMinSideLength), AsLength(RingSize), RingStyle, RingOuterOnly)
};

/// What is done to a part, one section for each step. By default every step is off.
struct TAutoTechConfig : TXmlSubConfig {
  TReplaceCircleConfig ReplaceCircle;
  TCompensationConfig Compensation;
  TLeadLineConfig Lead;
  TLeadLineConfig InnerLead;
  TCoolingPointConfig CoolingPoint;
  TCornerConfig Corner;
  TMicroJointConfig MicroJoint;
  TLeadSealConfig LeadSeal;

  DRAVIK_FIELDS(ReplaceCircle, Compensation, Lead, InnerLead, CoolingPoint, Corner, MicroJoint, LeadSeal)

  /// Throws EFileError for malformed XML, a value of the wrong type, an unknown kind, or a size that is negative or
  /// beyond kMaxCoordinate.
  static TAutoTechConfig Parse(std::string_view xml);
  /// A text that Parse refuses gives the defaults, and a line in the error log: half a technology is worse than none.
  /// False for such a text.
  bool LoadFromXmlStr(std::string_view xml);
};

}  // namespace dravik
