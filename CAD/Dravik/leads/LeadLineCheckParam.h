#pragma once

#include "host/kernel/Technology.h"

namespace dravik::leads {

/// A lead-in with its lead-out. That of a micro-joint has no lead-out.
struct TLeadPair {
  TZorLeadParam LeadIn;
  TZorLeadParam LeadOut;

  bool HasLead() const { return LeadIn.Kind != TLeadKind::None || LeadOut.Kind != TLeadKind::None; }
};

/// The leads of one curve: its own pair, then one for each micro-joint in list order.
using TLeadPairs = std::vector<TLeadPair>;

/// A lead pair while it is checked and tried in other places, lengths and angles.
struct TLeadLineCheckParam {
  bool IsOutline = false;
  bool IsOnCommonLine = false;

  TLeadKind LeadInType = TLeadKind::None;
  TPoint2D LeadInPoint;
  double LeadInParam = 0;
  double LeadInLength = 0;
  double LeadInRadian = 0;
  double LeadInRadius = 0;
  TPoint2D LeadInVec;
  TPoint2D LeadInNormal;
  bool LeadInByHole = false;
  double LeadInHoleRadius = 0;
  bool LeadInBreak = false;
  bool LeadInRoundCut = false;
  bool IsLeadInValid = false;
  bool DoesLeadInChanged = false;
  /// When false, the lead-in is straight and LeadInRadian is its absolute direction of travel.
  bool SetLeadInByParam = true;

  TLeadKind LeadOutType = TLeadKind::None;
  TPoint2D LeadOutPoint;
  double LeadOutParam = 0;
  double LeadOutOffPos = 0;
  double LeadOutLength = 0;
  double LeadOutRadian = 0;
  double LeadOutRadius = 0;
  TPoint2D LeadOutVec;
  TPoint2D LeadOutNormal;
  bool LeadOutRoundCut = false;
  bool IsLeadOutValid = false;
  bool DoesLeadOutChanged = false;

  /// The lead-in's offset position is not taken over: nothing here moves it.
  TLeadLineCheckParam(const TZorCurve& curve, const TLeadPair& leads, bool isOnCommonLine);

  /// The record written onto `onto`, best the pair that it was made from. What a repair never changes and the record
  /// does not carry back, such as the lead-in's offset position or the lead-out's pause, hole and kept offset, stays.
  TLeadPair ToZorLeadParam(TLeadPair onto = {}) const;
};

}  // namespace dravik::leads
