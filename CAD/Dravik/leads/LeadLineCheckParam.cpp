/*
 * Unpacks a lead pair into one flat record that can be altered field by field, and packs the
 * record into a pair again. The change flags start as false and travel back with the record, where
 * ApplyLeadPairs reads them to decide whether to store a lead. Code that alters a record must
 * therefore set them too.
 */
#include "CAD/Dravik/leads/LeadLineCheckParam.h"

#include "host/kernel/ZorCurve.h"

namespace dravik::leads {

// SetLeadInByParam ends up false only for a lead-in of kind Line whose IsByParam is false; with
// another kind it is true, whatever was read.
TLeadLineCheckParam::TLeadLineCheckParam(const TZorCurve& curve, const TLeadPair& leads, bool isOnCommonLine)
    : IsOutline(curve.GetIsFill()),
      IsOnCommonLine(isOnCommonLine),
      LeadInType(leads.LeadIn.Kind),
      LeadInPoint(leads.LeadIn.Contact),
      LeadInParam(leads.LeadIn.Param),
      LeadInLength(leads.LeadIn.Length),
      LeadInRadian(leads.LeadIn.Angle),
      LeadInRadius(leads.LeadIn.ArcRadius),
      LeadInVec(leads.LeadIn.Vector),
      LeadInNormal(leads.LeadIn.Normal),
      LeadInByHole(leads.LeadIn.HasHole),
      LeadInHoleRadius(leads.LeadIn.HoleRadius),
      LeadInBreak(leads.LeadIn.IsBreak),
      LeadInRoundCut(leads.LeadIn.IsRoundCut),
      IsLeadInValid(leads.LeadIn.IsValid),
      SetLeadInByParam(leads.LeadIn.IsByParam || leads.LeadIn.Kind != TLeadKind::Line),
      LeadOutType(leads.LeadOut.Kind),
      LeadOutPoint(leads.LeadOut.Contact),
      LeadOutParam(leads.LeadOut.Param),
      LeadOutOffPos(leads.LeadOut.OffsetPos),
      LeadOutLength(leads.LeadOut.Length),
      LeadOutRadian(leads.LeadOut.Angle),
      LeadOutRadius(leads.LeadOut.ArcRadius),
      LeadOutVec(leads.LeadOut.Vector),
      LeadOutNormal(leads.LeadOut.Normal),
      LeadOutRoundCut(leads.LeadOut.IsRoundCut),
      IsLeadOutValid(leads.LeadOut.IsValid) {}

// The vectors and normals are read into the record but not written here, so `onto` keeps its own.
TLeadPair TLeadLineCheckParam::ToZorLeadParam(TLeadPair onto) const {
  TZorLeadParam& in = onto.LeadIn;
  in.Kind = LeadInType;
  in.HasHole = LeadInByHole;
  in.HoleRadius = LeadInHoleRadius;
  in.IsBreak = LeadInBreak;
  in.IsRoundCut = LeadInRoundCut;
  in.Angle = LeadInRadian;
  in.Length = LeadInLength;
  in.ArcRadius = LeadInRadius;
  in.IsValid = IsLeadInValid;
  in.IsChanged = DoesLeadInChanged;
  // Param and Contact are copied as they stand, neither derived from the other, so a move has to
  // set both in the record.
  in.Param = LeadInParam;
  in.Contact = LeadInPoint;
  in.IsByParam = SetLeadInByParam;

  TZorLeadParam& out = onto.LeadOut;
  out.Kind = LeadOutType;
  out.IsRoundCut = LeadOutRoundCut;
  out.OffsetPos = LeadOutOffPos;
  out.Angle = LeadOutRadian;
  out.Length = LeadOutLength;
  out.ArcRadius = LeadOutRadius;
  out.IsValid = IsLeadOutValid;
  out.IsChanged = DoesLeadOutChanged;
  out.Param = LeadOutParam;
  out.Contact = LeadOutPoint;
  return onto;
}

}  // namespace dravik::leads
