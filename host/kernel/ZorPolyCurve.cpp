/*
 * Keeps the closed state and the given winding of a curve in one word of flag bits, and builds its
 * geometry from chains of segments. The closed bit is the one tied to the geometry: changing it
 * through SetFlagBit lets the subclass join the ends and then drops what was computed. Loading and
 * AssignTo write the word directly, so they join nothing.
 */
#include "host/kernel/ZorPolyCurve.h"

#include "host/geometry/CircleFit.h"
#include "host/kernel/CurveXml.h"
#include "host/kernel/ZorLwPolyline.h"
#include "host/kernel/ZorPolyBezier.h"

namespace dravik {
namespace {

/// The bits that describe the geometry, and so are no attribute to pass on.
constexpr std::uint32_t kGeometryBits =
    1U << TZorPolyCurve::kClosedBit | 1U << TZorPolyCurve::kClockwiseBit | 1U << TZorPolyCurve::kDirectionGivenBit;

std::uint32_t MaskOf(int index) {
  if (index < 0 || index >= std::numeric_limits<std::uint32_t>::digits) throw ERangeError("Flag bit out of range.");
  return 1U << index;
}

/// Gives an empty curve the geometry of `chain`.
void Fill(TZorPolyCurve& curve, const TLABPolyline& chain, bool closed) {
  curve.AddChain(chain);
  // CheckClosed goes first, as it closes a chain whose ends lie within kWeldDistance; a wider gap
  // is left to SetClosed and its JoinEnds.
  if (closed && !curve.CheckClosed(TZorPolyCurve::kWeldDistance)) curve.SetClosed(true);
}

}  // namespace

bool TZorPolyCurve::GetFlagBit(int index) const { return (FFlags & MaskOf(index)) != 0; }

void TZorPolyCurve::SetFlagBit(int index, bool value) {
  if (GetFlagBit(index) == value) return;
  Set(FFlags, FFlags ^ MaskOf(index));
  if (index != kClosedBit) return;
  // Joining comes before ShapeChanged, so that nothing computed from the unjoined curve outlives
  // the call. Clearing the bit undoes no joining.
  if (value) JoinEnds();
  ShapeChanged();
}

void TZorPolyCurve::SetGivenDirection(bool clockwise) {
  SetFlagBit(kDirectionGivenBit, true);
  SetFlagBit(kClockwiseBit, clockwise);
}

void TZorPolyCurve::FlipGivenDirection() {
  if (GetFlagBit(kDirectionGivenBit)) SetGivenDirection(!GetFlagBit(kClockwiseBit));
}

bool TZorPolyCurve::IsClockwise() const {
  return !GetIsClosed() && GetFlagBit(kDirectionGivenBit) ? GetFlagBit(kClockwiseBit) : TZorCurve::IsClockwise();
}

void TZorPolyCurve::ConnectWith(const TZorCurve& other) { AddChain(other.Geometry()); }

void TZorPolyCurve::Reshape(const TLABPolyline& chain) {
  const auto before = CloneOf(*this);
  // `chain` may be the geometry that is about to be cleared.
  const TLABPolyline copy = chain;  // NOLINT(performance-unnecessary-copy-initialization)
  // The clone already holds the closed state and the places, so both may go here, and Fill then
  // adds to an open curve. AssignPlaces comes last because it needs the new geometry.
  SetClosed(false);
  ClearGeometry();
  Fill(*this, copy, before->GetIsClosed());
  AssignPlaces(*before);
}

std::optional<TCircle2D> TZorPolyCurve::IsCircle(double tol) const {
  return GetIsClosed() ? FitCircle(Geometry(), tol) : std::nullopt;
}

void TZorPolyCurve::AssignAttributes(const TZorCurve& source) {
  TZorCurve::AssignAttributes(source);
  // With own flags 9 (bits 0 and 3) and source flags 18 (bits 1 and 4), the result is 17: bit 0
  // stays, bit 4 comes over, and the source's winding bit does not.
  if (const auto* poly = dynamic_cast<const TZorPolyCurve*>(&source))
    FFlags = (FFlags & kGeometryBits) | (poly->FFlags & ~kGeometryBits);
}

void TZorPolyCurve::SaveToXmlNode(pugi::xml_node node) const {
  TZorCurve::SaveToXmlNode(node);
  WriteAttributeInteger(node, "PolyFlags", FFlags);
}

void TZorPolyCurve::LoadFromXmlNode(pugi::xml_node node) {
  TZorCurve::LoadFromXmlNode(node);
  const std::int64_t flags = ReadAttributeInt64(node, "PolyFlags");
  // Checked before the cast, which would turn -1 into a word with all 32 bits set.
  if (!std::in_range<std::uint32_t>(flags)) FailXml(node, "attribute PolyFlags is out of range");
  FFlags = static_cast<std::uint32_t>(flags);
  ShapeChanged();
}

void TZorPolyCurve::AssignTo(TZorObject& dest) const {
  TZorCurve::AssignTo(dest);
  if (auto* poly = dynamic_cast<TZorPolyCurve*>(&dest)) poly->FFlags = FFlags;
}

TCurvePtr MakePolyCurve(const TLABPolyline& chain, bool closed) {
  std::shared_ptr<TZorPolyCurve> curve;
  // A single Bezier segment makes the whole curve a poly-Bezier; an empty chain gives a polyline.
  if (std::ranges::any_of(chain.Segments(), &TLABSegline::IsBezier)) {
    curve = std::make_shared<TZorPolyBezier>();
  } else {
    curve = std::make_shared<TZorLwPolyline>();
  }
  Fill(*curve, chain, closed);
  return curve;
}

}  // namespace dravik
