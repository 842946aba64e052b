#pragma once

#include "CAD/Dravik/microjoints/MicroConnectLeadParam.h"

namespace dravik::microjoints {

enum class TAutoMiconType {
  abAmount = 0,  ///< A given number of joints on each curve.
  abLength = 1,  ///< One joint for each given distance.
};

/// Keeps micro-joints away from corners.
struct TAvoidCornerParam {
  bool AvoidCorner = false;
  /// The clearance between a joint and a corner.
  double AvoidCornerLength = 20;
  /// The widest interior angle that counts as a corner, in degrees.
  double AvoidCornerAngle = 30;
  DRAVIK_FIELDS(AvoidCorner, AsLength(AvoidCornerLength), AvoidCornerAngle)

  friend bool operator==(const TAvoidCornerParam&, const TAvoidCornerParam&) = default;
};

/// Keeps micro-joints off short segments.
struct TAvoidSmallLineParam {
  bool AvoidSmallLine = false;
  /// Shorter segments get no joint.
  double AvoidSamllLineLength = 500;
  DRAVIK_FIELDS(AvoidSmallLine, AsLength(AvoidSamllLineLength))

  friend bool operator==(const TAvoidSmallLineParam&, const TAvoidSmallLineParam&) = default;
};

/// The rule by which one curve gets its micro-joints. Lengths are in millimetres.
struct TAutoMicroConnectParam {
  TAutoMiconType MiconType = TAutoMiconType::abAmount;
  int Amount = 1;
  double Distance = 50;
  /// The size of each joint.
  double Length = 2;
  TAvoidCornerParam AvoidCornerParam{};
  TAvoidSmallLineParam AvoidSmallLineParam{};
  /// The cut start moves onto a joint.
  bool OptimizeStartPoint = false;
  bool IsAddLeadIn = false;
  TMicroConnectLeadParam MicroConnectLeadParam{};
  /// Only stored, for the host's dialog.
  bool SynChrManualMicro = false;
  DRAVIK_FIELDS(MiconType, Amount, AsLength(Distance), AsLength(Length), AvoidCornerParam, AvoidSmallLineParam,
                OptimizeStartPoint, IsAddLeadIn, MicroConnectLeadParam, SynChrManualMicro)

  friend bool operator==(const TAutoMicroConnectParam&, const TAutoMicroConnectParam&) = default;

  void Default() { *this = {}; }
  /// A missing key reads as 0 or false, but a missing object leaves its fields as they were.
  void LoadFromJson(const TJson& json);
  TJson SaveToJson() const;
};

}  // namespace dravik::microjoints
