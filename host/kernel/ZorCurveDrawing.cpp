#include "host/kernel/CutCourse.h"
#include "host/kernel/GeoGeometry.h"

namespace dravik {
namespace {

void DrawAs(TGeoGeometry& geometry, TPathKind kind, TLABPolyline path) {
  geometry.SetPathKind(kind);
  geometry.Path(std::move(path));
}

void DrawStopPoint(TGeoGeometry& geometry, TPoint2D point) {
  geometry.SetPathKind(TPathKind::StopPoint);
  geometry.Point(point);
}

/// The pierce hole, the lead itself (null when there is none), and the pause at its contact. A lead that is marked
/// invalid where there is none, as one that had no room, is a point at the contact.
void DrawLeadIn(TGeoGeometry& geometry, const TZorLeadParam& lead, const TCurvePtr& curve, TPoint2D contact,
                bool isValid) {
  if (curve) {
    const TPathKind kind = isValid ? TPathKind::LeadIn : TPathKind::InvalidLead;
    if (lead.HasHole && lead.HoleRadius > 0)
      DrawAs(geometry, kind, TLABPolyline({TLABSegline(TCircle2D{curve->GetStartPoint(), lead.HoleRadius})}));
    DrawAs(geometry, kind, curve->Geometry());
  } else if (!isValid) {
    geometry.SetPathKind(TPathKind::InvalidLead);
    geometry.Point(contact);
  }
  if (lead.IsBreak) DrawStopPoint(geometry, contact);
}

/// Draws the cuts of a tool path, each divided at the stop points on it.
class TCutPainter {
 public:
  TCutPainter(const TZorCurve& path, TGeoGeometry& geometry) : FCourse(path), FPath(path), FGeometry(geometry) {
    for (const TZorMicroConnect& entry : path.GetMiconList()) {
      if (entry.IsStopPoint()) FStops.push_back(FCourse.PositionOf(entry.StartParam));
    }
    std::ranges::sort(FStops);
  }

  void Draw(const TCutStretch& stretch) {
    const TPathKind cutKind = FPath.GetIsFlyGap() ? TPathKind::FlyGap : TPathKind::Cut;
    double reached = stretch.From;
    const auto drawTo = [&](double position) {
      if (!fGreat(position, reached)) return;
      DrawAs(FGeometry, stretch.Joint ? TPathKind::MicroJoint : cutKind, FCourse.GeometryOf(reached, position));
      reached = position;
    };
    for (; FNextStop < CountOf(FStops) && !fGreat(FStops[FNextStop], stretch.To); ++FNextStop) {
      drawTo(FStops[FNextStop]);
      DrawStopPoint(FGeometry, FPath.PointAtParam(FCourse.ParamAt(FStops[FNextStop])));
    }
    drawTo(stretch.To);
  }

 private:
  TCutCourse FCourse;
  const TZorCurve& FPath;
  TGeoGeometry& FGeometry;
  std::vector<double> FStops;
  int FNextStop = 0;
};

/// The length of the way from the cut start to where the lead-out begins.
double CutLength(const TZorCurve& path) {
  const double length = path.Length();
  return length + std::clamp(path.GetLeadOut().CutEndShift(), -length, path.GetIsClosed() ? length : 0);
}

}  // namespace

void TZorCurve::InternalDrawPath(TGeoGeometry& geometry) const {
  if (!geometry.WithTechnology()) {
    DrawAs(geometry, GetIsFlyGap() ? TPathKind::FlyGap : TPathKind::Cut, GeometryFromCutStart());
    return;
  }
  const TZorCurve& path = ToolPath();
  if (&path != this) DrawAs(geometry, TPathKind::Contour, GeometryFromCutStart());

  DrawLeadIn(geometry, path.GetLeadIn(), path.GetLeadInCurve(), path.GetPathStart(), !path.GetLeadInInvalid());
  TCutPainter painter(path, geometry);
  const TZorMicroConnect* jointBefore = nullptr;
  for (const TCutStretch& stretch : TCutCourse(path).Stretches(CutLength(path))) {
    if (jointBefore) {
      DrawLeadIn(geometry, jointBefore->LeadIn, path.LeadAt(jointBefore->EndParam, true, jointBefore->LeadIn),
                 path.PointAtParam(jointBefore->EndParam), jointBefore->IsLeadValid);
    }
    painter.Draw(stretch);
    jointBefore = stretch.Joint;
  }
  if (const TCurvePtr lead = path.GetLeadOutCurve())
    DrawAs(geometry, path.GetLeadOutInvalid() ? TPathKind::InvalidLead : TPathKind::LeadOut, lead->Geometry());
}

}  // namespace dravik
