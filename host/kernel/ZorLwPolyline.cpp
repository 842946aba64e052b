/*
 * Stores a curve of lines and arcs as vertices, each with the bulge of the segment that leaves it,
 * and derives segments from neighbouring vertices on demand. Building up a curve appends to the
 * last vertex, whose bulge is filled in once the next segment is known. BuildGeometry turns the
 * vertices into the segments that cutting and the arc check in TransformGeometry work on. The
 * public edits go through ShapeChanged, so that what depends on the vertices learns of the change.
 */
#include "host/kernel/ZorLwPolyline.h"

#include "host/geometry/PolylineFitting.h"
#include "host/kernel/CurveXml.h"

namespace dravik {
namespace {

/// How far the arcs that replace a Bezier may stray from it (mm).
constexpr double kArcFitTolerance = 0.001;
/// Beyond this sweep the chord of an arc is too short to carry its bulge.
constexpr double kLargestSweep = kTwoPi - 0.01;
constexpr const char* kVertexElement = "Vertex";

/// An arc of almost a full turn has its ends close together too, but is no short segment.
bool IsShort(const TZorPolyPoint& from, TPoint2D to, double tol) {
  // A bulge of 1 is a half turn, the tangent of 45 degrees. Up to there close ends mean a short
  // arc; beyond it the length has to be measured.
  return from.Point.Equals(to, tol) &&
         (std::abs(from.Bulge) <= 1 || TZorLwPolySegment{from.Point, to, from.Bulge}.CurveLength() <= tol);
}

// Each vertex is compared with the last one kept, not with its predecessor, so a row of tiny steps
// does not vanish as a whole. With tol 1 and straight steps at x = 0, 0.6 and 1.2, the second is
// dropped and the third is kept, being 1.2 from the first.
std::vector<TZorPolyPoint> WithoutShortSegments(const std::vector<TZorPolyPoint>& points, bool closed, double tol) {
  std::vector<TZorPolyPoint> kept;
  for (const TZorPolyPoint& vertex : points) {
    if (kept.empty() || !IsShort(kept.back(), vertex.Point, tol)) {
      kept.push_back(vertex);
    } else {
      // The segment that left the dropped vertex now leaves the kept one, so its bulge moves
      // there.
      kept.back().Bulge = vertex.Bulge;
    }
  }
  while (closed && kept.size() > 1 && IsShort(kept.back(), kept.front().Point, tol)) kept.pop_back();
  // The end of an open curve stays where it is, as other curves may go on from there.
  if (!closed && kept.size() > 1) kept.back().Point = points.back().Point;
  return kept;
}

}  // namespace

TZorLwPolyline::TZorLwPolyline(std::vector<TZorPolyPoint> points, bool closed) : FPoints(std::move(points)) {
  SetClosed(closed);
}

int TZorLwPolyline::GetSemgentCount() const {
  // Four vertices give four segments when closed and three when open; an empty open curve gives 0,
  // not -1.
  return GetIsClosed() ? GetPointCount() : std::max(GetPointCount() - 1, 0);
}

TZorLwPolySegment TZorLwPolyline::GetSegment(int index) const {
  if (index < 0 || index >= GetSemgentCount()) throw ERangeError("Segment index out of range.");
  // The modulo leads the last segment of a closed curve back to the start: of four vertices,
  // segment 3 ends at vertex 0.
  return {FPoints[index].Point, FPoints[(index + 1) % GetPointCount()].Point, FPoints[index].Bulge};
}

void TZorLwPolyline::SetPoints(std::vector<TZorPolyPoint> points) {
  FPoints = std::move(points);
  ShapeChanged();
}

void TZorLwPolyline::SetPoint(int index, TPoint2D point) {
  FPoints.at(index).Point = point;
  ShapeChanged();
}

void TZorLwPolyline::SetBulge(int index, double bulge) {
  FPoints.at(index).Bulge = bulge;
  ShapeChanged();
}

void TZorLwPolyline::AddPoint(TPoint2D point, double bulge) { InsertPoint(GetPointCount(), point, bulge); }

void TZorLwPolyline::InsertPoint(int index, TPoint2D point, double bulge) {
  if (index < 0 || index > GetPointCount()) throw ERangeError("Vertex index out of range.");
  FPoints.insert(FPoints.begin() + index, {point, bulge});
  ShapeChanged();
}

void TZorLwPolyline::DeletePoint(int index) {
  if (index < 0 || index >= GetPointCount()) throw ERangeError("Vertex index out of range.");
  FPoints.erase(FPoints.begin() + index);
  ShapeChanged();
}

void TZorLwPolyline::AddLine(TPoint2D start, TPoint2D end) {
  if (FPoints.empty()) AddPoint(start);
  // Once there are vertices, `start` is ignored and the line leaves the last one. That vertex may
  // still carry a bulge, which would bend the line.
  FPoints.back().Bulge = 0;
  AddPoint(end);
}

void TZorLwPolyline::AddArc(const TArc2D& arc) {
  const TLABSegline segment = arc;
  if (FPoints.empty()) AddPoint(segment.StartPoint());
  AddSegline(segment);
}

void TZorLwPolyline::AddSegline(const TLABSegline& segment) {
  // The bulge grows without limit towards a full turn, so such an arc is split in the middle. A
  // full counter-clockwise circle from (5,0) around the origin becomes (5,0) and (-5,0), each with
  // bulge 1, and then (5,0) again.
  if (segment.IsArc() && std::abs(segment.ToArc().SweepAngle) > kLargestSweep) {
    const double bulge = segment.Sub(0, 0.5).Bulge();
    FPoints.back().Bulge = bulge;
    AddPoint(segment.PointByParam(0.5), bulge);
  } else {
    FPoints.back().Bulge = segment.Bulge();
  }
  AddPoint(segment.EndPoint());
}

void TZorLwPolyline::AddChain(const TLABPolyline& chain) {
  const bool hasBeziers = std::ranges::any_of(chain.Segments(), &TLABSegline::IsBezier);
  // A vertex can describe a line or an arc but no Bezier, so a chain with Beziers is first
  // replaced by a fitted one.
  const TLABPolyline fitted = hasBeziers ? TPolylineFitting::FitBezierSmoothly(chain, kArcFitTolerance) : chain;
  for (const TLABSegline& segment : fitted.Segments()) {
    if (FPoints.empty()) AddPoint(segment.StartPoint());
    // A gap wider than the weld distance is bridged by a line. A smaller one is absorbed, as the
    // next segment then simply starts at the last vertex.
    if (!FPoints.back().Point.Equals(segment.StartPoint(), kWeldDistance))
      AddLine(FPoints.back().Point, segment.StartPoint());
    AddSegline(segment);
  }
}

bool TZorLwPolyline::CheckClosed(double tol) {
  // Two vertices are too few to close. A square drawn with five vertices loses the fifth and keeps
  // four segments, because the closing segment now ends at the first vertex.
  if (!GetIsClosed() && GetPointCount() > 2 && FPoints.back().Point.Equals(FPoints.front().Point, tol)) {
    DeleteLastPoint();
    SetClosed(true);
  }
  return GetIsClosed();
}

void TZorLwPolyline::CompressPoints(double tol) {
  std::vector<TZorPolyPoint> kept = WithoutShortSegments(FPoints, GetIsClosed(), tol);
  // An equal count means that no vertex was dropped, so the curve need not report a change.
  if (kept.size() == FPoints.size()) return;
  // The copy must be taken before the vertices are replaced: AssignPlaces needs the old curve to
  // put the cut start and the joints back at their points.
  const auto before = CloneOf(*this);
  SetPoints(std::move(kept));
  AssignPlaces(*before);
}

TPoint2D TZorLwPolyline::GetStartPoint() const { return FPoints.empty() ? TPoint2D{} : FPoints.front().Point; }

TPoint2D TZorLwPolyline::GetEndPoint() const {
  return FPoints.empty() || GetIsClosed() ? GetStartPoint() : FPoints.back().Point;
}

void TZorLwPolyline::SaveToXmlNode(pugi::xml_node node) const {
  TZorPolyCurve::SaveToXmlNode(node);
  for (const TZorPolyPoint& vertex : FPoints) {
    WritePoint(node, kVertexElement, vertex.Point);
    // WritePoint has just appended the vertex element as the last child, so the bulge lands beside
    // its coordinates.
    TXmlFieldWriter{node.last_child()}("Bulge", vertex.Bulge);
  }
}

void TZorLwPolyline::LoadFromXmlNode(pugi::xml_node node) {
  TZorPolyCurve::LoadFromXmlNode(node);
  // The vertices are gathered apart, so that a malformed one that throws leaves FPoints as it was.
  std::vector<TZorPolyPoint> points;
  for (const pugi::xml_node child : node.children(kVertexElement))
    points.push_back(
        {{ReadRequiredLength(child, "X"), ReadRequiredLength(child, "Y")}, ReadAttributeFloat(child, "Bulge")});
  SetPoints(std::move(points));
}

std::shared_ptr<TZorObject> TZorLwPolyline::NewInstance() const { return std::make_shared<TZorLwPolyline>(); }

void TZorLwPolyline::AssignTo(TZorObject& dest) const {
  TZorPolyCurve::AssignTo(dest);
  if (auto* polyline = dynamic_cast<TZorLwPolyline*>(&dest)) polyline->SetPoints(FPoints);
}

TLABPolyline TZorLwPolyline::BuildGeometry() const {
  std::vector<TLABSegline> segments;
  segments.reserve(FPoints.size());
  for (int i = 0; i < GetSemgentCount(); ++i) segments.push_back(GetSegment(i).ToSegline());
  return TLABPolyline(std::move(segments));
}

TCurvePtr TZorLwPolyline::SubGeometry(double from, double to) const {
  const TLABPolyline piece = Geometry().Sub(from, to);
  // The piece is made open, even when it is cut from a closed curve.
  return piece.IsEmpty() ? nullptr : MakePolyCurve(piece, false);
}

void TZorLwPolyline::ReverseGeometry() {
  FlipGivenDirection();
  const int segments = GetSemgentCount();
  // Bulges belong to segments, so reversing the vertices alone would shift them by one. Open A
  // (0.5), B (0), C becomes C (0), B (-0.5), A. A closed curve keeps its first vertex, since its
  // last segment ends there.
  std::vector<TZorPolyPoint> reversed = FPoints;
  for (int i = 0; i < segments; ++i) {
    const TZorLwPolySegment segment = GetSegment(segments - 1 - i);
    // Subtracting from 0 keeps the bulge of a straight segment at 0, where a unary minus would
    // give -0.
    reversed[i] = {segment.EndPt, 0 - segment.Bulge};
  }
  // An open curve has one vertex more than segments; the loop does not reach it, so the old start
  // is placed there.
  if (segments < GetPointCount()) reversed.back().Point = FPoints.front().Point;
  FPoints = std::move(reversed);
}

bool TZorLwPolyline::TransformGeometry(const TMatrix2D& matrix) {
  // Uneven scaling turns an arc into a piece of an ellipse, which no bulge can describe. The
  // refusal comes before anything is changed.
  if (!matrix.IsUniform() && std::ranges::any_of(Geometry().Segments(), &TLABSegline::IsArc)) return false;
  const bool mirrors = matrix.IsMirror();
  // A mirror swaps clockwise and counter-clockwise, hence the negated bulges below.
  if (mirrors) FlipGivenDirection();
  for (TZorPolyPoint& vertex : FPoints)
    vertex = {matrix.Transform(vertex.Point), mirrors ? 0 - vertex.Bulge : vertex.Bulge};
  return true;
}

}  // namespace dravik
