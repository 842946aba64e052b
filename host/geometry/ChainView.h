#pragma once

#include <span>

#include "host/geometry/BoxHierarchy.h"
#include "host/types/LABSegline.h"

namespace dravik {

/// A parameter of a chain as a segment and the parameter within it.
struct TChainPlace {
  int Index = 0;
  double Param = 0;
};

/// Either kind of polyline seen as a run of segments, for the algorithms that serve both. It owns nothing.
class TChainView {
 public:
  /// Up to this many segments, a scan is quicker than an index.
  static constexpr int kShortChain = 12;

  /// `index`, if there is one, is over the boxes of the segments.
  explicit TChainView(std::span<const TLABSegline> segments, const TBoxHierarchy* index = nullptr)
      : FSegments(segments), FIndex(index), FCount(CountOf(segments)) {}
  explicit TChainView(std::span<const TPoint2D> vertices, const TBoxHierarchy* index = nullptr)
      : FVertices(vertices), FIndex(index), FCount(std::max(CountOf(vertices) - 1, 0)) {}

  int Count() const { return FCount; }
  bool HasIndex() const { return FIndex != nullptr; }
  TLABSegline operator[](int index) const {
    return FVertices.empty() ? FSegments[index] : TLine2D{FVertices[index], FVertices[index + 1]};
  }
  TRect2D BoxOf(int index) const {
    return FVertices.empty() ? FSegments[index].BoundBox()
                             : TRect2D::CreateNormalize(FVertices[index], FVertices[index + 1]);
  }
  bool IsClosed(double tol) const {
    return FCount > 0 && (*this)[0].StartPoint().Equals((*this)[FCount - 1].EndPoint(), tol);
  }
  TBoxHierarchy BuildIndex() const {
    std::vector<TRect2D> boxes(FCount);
    for (int i = 0; i < FCount; ++i) boxes[i] = BoxOf(i);
    return TBoxHierarchy(std::move(boxes));
  }

  /// Clamped to the chain, which must not be empty. A vertex belongs to the segment that leaves it.
  TChainPlace Locate(double param) const {
    if (!(param > 0)) return {};
    if (param >= FCount) return {FCount - 1, 1};
    const int index = static_cast<int>(param);
    return {index, param - index};
  }

  /// Calls `visit(index)`, ascending, for the segments whose boxes meet `box`.
  template <class TVisit>
  void ForEachNear(const TRect2D& box, const TVisit& visit) const {
    if (FIndex) return FIndex->ForEachNear(box, visit);
    for (int i = 0; i < FCount; ++i)
      if (BoxOf(i).IntersectWith(box)) visit(i);
  }

 private:
  std::span<const TLABSegline> FSegments;
  std::span<const TPoint2D> FVertices;
  const TBoxHierarchy* FIndex;
  int FCount;
};

}  // namespace dravik
