/*
 * Stores a curve as a list of cubic Bezier segments, each with both of its ends, so neighbours
 * share a point only as long as edits keep it so. AddChain and CheckClosed make the ends meet by
 * shifting them slightly through WithEnds. Where a closed curve has come apart, ClosingSegment
 * supplies the missing straight piece: BuildGeometry adds it to the result alone, JoinEnds stores
 * it.
 */
#include "host/kernel/ZorPolyBezier.h"

#include "host/kernel/CurveXml.h"

namespace dravik {
namespace {

constexpr const char* kSegmentElement = "Segment";

}  // namespace

// Each control point moves along with its own end, which keeps the tangents there. If the end goes
// from (10,0) to (10,1), a Control2 of (8,3) becomes (8,4). A straight segment is rebuilt instead,
// so that it stays straight.
TBezierSegment2D WithEnds(const TBezierSegment2D& segment, TPoint2D start, TPoint2D end) {
  if (start == segment.StartPt && end == segment.EndPt) return segment;
  if (segment.IsLinear()) return TBezierSegment2D::Straight(start, end);
  return {start, segment.Control1 + (start - segment.StartPt), segment.Control2 + (end - segment.EndPt), end};
}

TZorPolyBezier::TZorPolyBezier(std::vector<TBezierSegment2D> segments, bool closed) : FSegments(std::move(segments)) {
  SetClosed(closed);
}

void TZorPolyBezier::SetSegments(std::vector<TBezierSegment2D> segments) {
  FSegments = std::move(segments);
  ShapeChanged();
}

void TZorPolyBezier::SetSegment(int index, const TBezierSegment2D& segment) {
  FSegments.at(index) = segment;
  ShapeChanged();
}

void TZorPolyBezier::AddSegment(const TBezierSegment2D& segment) { InsertSegment(GetSegCount(), segment); }

void TZorPolyBezier::InsertSegment(int index, const TBezierSegment2D& segment) {
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > GetSegCount()) throw ERangeError("Segment index out of range.");
  FSegments.insert(FSegments.begin() + index, segment);
  ShapeChanged();
}

void TZorPolyBezier::DeleteSegment(int index) {
  if (index < 0 || index >= GetSegCount()) throw ERangeError("Segment index out of range.");
  FSegments.erase(FSegments.begin() + index);
  ShapeChanged();
}

void TZorPolyBezier::AddChain(const TLABPolyline& chain) {
  // The copy outlives this curve's own geometry, which `chain` may be.
  for (const TLABSegline& segment : std::vector(chain.Segments())) {
    for (const TBezierSegment2D& bezier : segment.ToBeziers()) {
      if (!FSegments.empty() && !FSegments.back().EndPt.Equals(bezier.StartPt, kWeldDistance))
        AddLineSegment(FSegments.back().EndPt, bezier.StartPt);
      // After the first segment, each one starts exactly at the end of the one before, so gaps
      // within the weld distance do not remain in the list.
      AddSegment(FSegments.empty() ? bezier : WithEnds(bezier, FSegments.back().EndPt, bezier.EndPt));
    }
  }
}

bool TZorPolyBezier::CheckClosed(double tol) {
  if (GetIsClosed() || FSegments.empty()) return GetIsClosed();
  const TPoint2D start = FSegments.front().StartPt;
  TBezierSegment2D& last = FSegments.back();
  // One straight segment cannot enclose anything and stays open, however short it is; one curved
  // segment can form a loop.
  if (!last.EndPt.Equals(start, tol) || (GetSegCount() == 1 && last.IsLinear())) return false;
  // The last end is moved exactly onto the start, so that no tiny closing segment is needed.
  last = WithEnds(last, last.StartPt, start);
  SetClosed(true);
  return true;
}

std::optional<TBezierSegment2D> TZorPolyBezier::ClosingSegment() const {
  // Open and empty curves have no gap to fill, nor has a closed one whose ends already meet.
  if (!GetIsClosed() || FSegments.empty() || FSegments.back().EndPt.Equals(FSegments.front().StartPt))
    return std::nullopt;
  return TBezierSegment2D::Straight(FSegments.back().EndPt, FSegments.front().StartPt);
}

void TZorPolyBezier::JoinEnds() {
  if (const auto closing = ClosingSegment()) FSegments.push_back(*closing);
}

void TZorPolyBezier::SaveToXmlNode(pugi::xml_node node) const {
  TZorPolyCurve::SaveToXmlNode(node);
  for (const TBezierSegment2D& segment : FSegments) {
    const pugi::xml_node child = node.append_child(kSegmentElement);
    WritePoint(child, "Start", segment.StartPt);
    WritePoint(child, "Control1", segment.Control1);
    WritePoint(child, "Control2", segment.Control2);
    WritePoint(child, "End", segment.EndPt);
  }
}

void TZorPolyBezier::LoadFromXmlNode(pugi::xml_node node) {
  TZorPolyCurve::LoadFromXmlNode(node);
  // Gathered apart from FSegments, which keeps its old content if a required point is missing and
  // the read throws.
  std::vector<TBezierSegment2D> segments;
  for (const pugi::xml_node child : node.children(kSegmentElement)) {
    segments.push_back({ReadRequiredPoint(child, "Start"), ReadRequiredPoint(child, "Control1"),
                        ReadRequiredPoint(child, "Control2"), ReadRequiredPoint(child, "End")});
  }
  SetSegments(std::move(segments));
}

std::shared_ptr<TZorObject> TZorPolyBezier::NewInstance() const { return std::make_shared<TZorPolyBezier>(); }

void TZorPolyBezier::AssignTo(TZorObject& dest) const {
  TZorPolyCurve::AssignTo(dest);
  if (auto* bezier = dynamic_cast<TZorPolyBezier*>(&dest)) bezier->SetSegments(FSegments);
}

TLABPolyline TZorPolyBezier::BuildGeometry() const {
  std::vector<TLABSegline> segments(FSegments.begin(), FSegments.end());
  // An edit may have pulled the ends of a closed curve apart.
  if (const auto closing = ClosingSegment()) segments.emplace_back(*closing);
  return TLABPolyline(std::move(segments));
}

TCurvePtr TZorPolyBezier::SubGeometry(double from, double to) const {
  const TLABPolyline piece = Geometry().Sub(from, to);
  return piece.IsEmpty() ? nullptr : MakePolyCurve(piece, false);
}

void TZorPolyBezier::ReverseGeometry() {
  FlipGivenDirection();
  // The closing piece must be stored before the order is turned, or the curve would start
  // elsewhere. A to B to C, closed by C to A, becomes A to C, C to B, B to A; without the stored
  // piece it would start at C.
  JoinEnds();
  std::ranges::reverse(FSegments);
  // Turning the list reverses the order alone; each segment must also swap its ends and its
  // controls.
  for (TBezierSegment2D& segment : FSegments) segment = segment.Reversed();
}

bool TZorPolyBezier::TransformGeometry(const TMatrix2D& matrix) {
  if (matrix.IsMirror()) FlipGivenDirection();
  // A Bezier stays a Bezier under any such matrix, so uneven scaling is no reason to refuse, as it
  // is for arcs.
  for (TBezierSegment2D& segment : FSegments) segment = TLABSegline(segment).Transformed(matrix).ToBezier();
  return true;
}

}  // namespace dravik
