#pragma once

#include "host/kernel/ZorCurve.h"

namespace dravik {

/// What polylines and poly-Beziers share. They are closed by their flag alone, never because their ends meet.
class TZorPolyCurve : public TZorCurve {
 public:
  // Bit indices. Other bits are only stored.
  static constexpr int kClosedBit = 0;
  static constexpr int kClockwiseBit = 1;
  static constexpr int kDirectionGivenBit = 2;
  /// Ends this close (mm) are joined by moving one onto the other.
  static constexpr double kWeldDistance = 0.001;

  bool GetFlagBit(int index) const;
  void SetFlagBit(int index, bool value);
  bool GetIsClosed() const override { return (FFlags >> kClosedBit & 1U) != 0; }
  void SetClosed(bool closed) { SetFlagBit(kClosedBit, closed); }
  /// Tells an open curve the winding of the contour that it is a piece of, and so on which side its scrap lies.
  void SetGivenDirection(bool clockwise);
  bool IsClockwise() const override;

  /// Closes the curve when its ends meet within `tol`, and answers whether it is closed.
  virtual bool CheckClosed(double tol = kDefaultEpsilon) = 0;
  /// Appends the geometry of `other`, which starts where this curve ends; a straight segment spans a gap too wide
  /// to weld. A polyline takes Beziers as fitted arcs, a poly-Bezier takes arcs as cubics.
  void ConnectWith(const TZorCurve& other);
  virtual void AddChain(const TLABPolyline& chain) = 0;
  /// Replaces the geometry by a chain that follows it closely. The cut start and the joints stay at their points.
  void Reshape(const TLABPolyline& chain);
  /// The circle that the closed curve follows within `tol`, if there is one.
  std::optional<TCircle2D> IsCircle(double tol) const;

  void AssignAttributes(const TZorCurve& source) override;
  void SaveToXmlNode(pugi::xml_node node) const override;
  void LoadFromXmlNode(pugi::xml_node node) override;

 protected:
  void AssignTo(TZorObject& dest) const override;
  virtual void ClearGeometry() = 0;
  /// The closed flag has just been set.
  virtual void JoinEnds() {}
  void FlipGivenDirection();

 private:
  std::uint32_t FFlags = 0;
};

}  // namespace dravik
