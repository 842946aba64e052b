/*
 * Computes the lead-in and lead-out curves of a cut from its start, its end and the lead settings.
 * The public getters go to the tool path, work out where the lead touches it and call LeadAt.
 * There a TLeadFrame fixes the tangent and the scrap side, and ArcLead or StraightLead builds a
 * chain from the contact outward. MakeLead then turns a lead-in chain round, so that it runs from
 * the free end to the contact. A null curve means that there is no lead, and callers fall back on
 * the contact.
 */
#include "host/kernel/ZorArc.h"
#include "host/kernel/ZorLine.h"

namespace dravik {
namespace {

/// A lead as seen from its contact, running away from the cut. A lead-out is that; a lead-in is its reverse.
struct TLeadFrame {
  TPoint2D Contact;
  /// The direction in which the cut would be prolonged: backward for a lead-in, forward for a lead-out.
  TPoint2D Away;
  /// +1 when the scrap lies to the left of Away, else -1.
  double Turn = 1;

  // Scrap on the right of the cut is on the left of a lead-in's Away, because Away points backward
  // there; for a lead-out the sides stay as they are.
  TLeadFrame(const TZorCurve& path, double param, bool isLeadIn)
      : Contact(path.PointAtParam(param)),
        Away(isLeadIn ? -path.TangentAfter(param) : path.TangentBefore(param)),
        Turn(path.IsScrapOnRight() == isLeadIn ? 1 : -1) {}

  TPoint2D DirectionAt(double angle) const { return Away.RotateBy(Turn * angle); }
  // Inverse of DirectionAt, positive toward the scrap. With Away (1, 0) and Turn -1, the direction
  // (0, -1) gives atan2(1, 0), a quarter turn.
  double AngleOf(TPoint2D direction) const {
    return std::atan2(Turn * Away.CrossMul(direction), Away.DotMul(direction));
  }
};

void AddStraight(TLABPolyline& lead, TPoint2D start, TPoint2D vector) {
  if (vector.Length() > kDefaultEpsilon) lead.Add(TLine2D{start, start + vector});
}

// The arc leaves the contact tangent to Away and bends toward the scrap. With contact (0, 0), Away
// (1, 0), Turn 1, radius 2 and a quarter turn, the centre is (0, 2) and the end (2, 2), heading
// (0, 1); a LineArc of length 3 goes on to (2, 5). Without an arc, the line starts at the contact
// along Away.
TLABPolyline ArcLead(const TLeadFrame& frame, const TZorLeadParam& lead) {
  TLABPolyline chain;
  TPoint2D end = frame.Contact;
  TPoint2D direction = frame.Away;
  const double sweep = std::min(std::abs(lead.Angle), kTwoPi);
  if (lead.ArcRadius * sweep > kDefaultEpsilon && frame.Away != TPoint2D{}) {
    const TPoint2D toCenter = frame.Away.RotateCcw90() * (frame.Turn * lead.ArcRadius);
    const TArc2D arc{frame.Contact + toCenter, lead.ArcRadius, (-toCenter).Angle(), frame.Turn * sweep};
    chain.Add(arc);
    end = arc.EndPoint();
    direction = arc.TangentVector(1);
  }
  if (lead.Kind == TLeadKind::LineArc) AddStraight(chain, end, direction * std::max(lead.Length, 0.0));
  return chain;
}

TLABPolyline StraightLead(const TLeadFrame& frame, bool isLeadIn, const TZorLeadParam& lead) {
  // An angle that is not by parameter is absolute and gives the direction of travel. A lead-in at
  // angle 0 therefore has its free end to the left of the contact, hence the radius -1.
  const TPoint2D direction =
      lead.IsByParam ? frame.DirectionAt(lead.Angle) : TPoint2D::Polar(isLeadIn ? -1 : 1, lead.Angle);
  TLABPolyline chain;
  AddStraight(chain, frame.Contact, direction * std::max(lead.Length, 0.0));
  return chain;
}

/// The curve for a chain that runs from the contact to the free end.
TCurvePtr MakeLead(TLABPolyline chain, bool isLeadIn, const TZorCurve& owner) {
  if (chain.IsEmpty()) return nullptr;
  if (isLeadIn) chain.Reverse();
  TCurvePtr lead;
  if (chain.Count() > 1) {
    lead = MakePolyCurve(chain, false);
  } else if (chain[0].IsArc()) {
    lead = std::make_shared<TZorArc>(chain[0].ToArc());
  } else {
    lead = std::make_shared<TZorLine>(chain[0].ToLine());
  }
  lead->SetChannelPort(owner.GetChannelPort());
  return lead;
}

}  // namespace

TCurvePtr TZorCurve::LeadAt(double param, bool isLeadIn, const TZorLeadParam& lead) const {
  if (lead.Kind == TLeadKind::None) return nullptr;
  const TLeadFrame frame(*this, param, isLeadIn);
  return MakeLead(lead.Kind == TLeadKind::Line ? StraightLead(frame, isLeadIn, lead) : ArcLead(frame, lead), isLeadIn,
                  *this);
}

double TZorCurve::CutEndParam(double startParam, const TZorLeadParam& leadOut) const {
  // A closed curve ends its cut where it began, an open one at its end; the shift moves that place
  // by at most one curve length either way.
  const double shift = std::clamp(leadOut.CutEndShift(), -Length(), Length());
  return ParamAtLength(shift, GetIsClosed() ? startParam : EndParam());
}

void TZorCurve::SetLeadsAtParam(double param, const TZorLeadParam& leadIn, const TZorLeadParam& leadOut) {
  SetLeadIn(leadIn);
  SetLeadOut(leadOut);
  SetPathStartParam(param);
}

bool TZorCurve::SetLeadLine(TPoint2D contact, TPoint2D freeEnd) {
  // A free end that is not finite is refused before the cut start moves. The angle below is
  // measured at the start that this call has set.
  if (!freeEnd.IsFinite() || !SetPathStart(contact)) return false;
  const TZorCurve& path = ToolPath();
  TZorLeadParam lead = GetLeadIn();
  lead.Kind = TLeadKind::Line;
  lead.IsByParam = true;
  lead.Length = contact.DistanceTo(freeEnd);
  lead.Angle = TLeadFrame(path, path.PathStartParam(), true).AngleOf(freeEnd - contact);
  SetLeadIn(lead);
  return true;
}

double TZorCurve::GetLeadOutPos() const { return CutEndParam(PathStartParam(), GetLeadOut()); }

TPoint2D TZorCurve::GetLeadInStart() const {
  const TCurvePtr lead = GetLeadInCurve();
  return lead ? lead->GetStartPoint() : GetLeadInPos();
}

TPoint2D TZorCurve::GetLeadOutEnd() const {
  if (const TCurvePtr lead = GetLeadOutCurve()) return lead->GetEndPoint();
  const TZorCurve& path = ToolPath();
  return path.PointAtParam(path.GetLeadOutPos());
}

TCurvePtr TZorCurve::GetLeadInCurve() const {
  const TZorCurve& path = ToolPath();
  return path.LeadAt(path.PathStartParam(), true, path.GetLeadIn());
}

TCurvePtr TZorCurve::GetLeadOutCurve() const {
  const TZorCurve& path = ToolPath();
  return path.LeadAt(path.GetLeadOutPos(), false, path.GetLeadOut());
}

TCurvePtr TZorCurve::GetLeadCurve(bool isLeadIn, const TZorLeadParam& lead) const {
  const TZorCurve& path = ToolPath();
  // The parameter belongs to this curve, and the tool path may number its places differently, so
  // the place beside it is looked up.
  const double start = GetIsClosed() ? ParamBeside(lead.Param, path) : 0;
  return path.LeadAt(isLeadIn ? start : path.CutEndParam(start, lead), isLeadIn, lead);
}

TCurvePtr TZorCurve::GetLeadCurve(bool isLeadIn, TPoint2D freeEnd, TPoint2D contact) const {
  const TZorCurve& path = ToolPath();
  TLABPolyline chain;
  // The offset from contact to free end is kept. If contact (0, 0) lies beside (0, 1) on the path,
  // a free end at (3, 0) moves to (3, 1).
  AddStraight(chain, path.PointAtParam(ParamBeside(ContactParam(contact), path)), freeEnd - contact);
  return MakeLead(std::move(chain), isLeadIn, *this);
}

TCurvePtr TZorCurve::GetMicroLeadCurve(const TZorLeadParam& lead) const {
  const TZorCurve& path = ToolPath();
  // A joint keeps its size on the tool path, so round a bend it does not end beside its end on the curve.
  for (const TZorMicroConnect& joint : GetMiconList()) {
    // A lead whose parameter is the end of a joint starts where that joint ends on the tool path.
    // Stop points are passed over, and without a placed joint the lead's own parameter decides.
    if (joint.IsStopPoint() || !fEqual(joint.EndParam, lead.Param)) continue;
    if (const auto onPath = path.PlacedAt(joint, ParamBeside(joint.StartParam, path)))
      return path.LeadAt(onPath->EndParam, true, lead);
  }
  return path.LeadAt(ParamBeside(lead.Param, path), true, lead);
}

}  // namespace dravik
