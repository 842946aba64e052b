#pragma once

#include <array>

#include "CAD/Dravik/commonline/variants/OneLinePathGenerator.h"

namespace dravik::commonline {

/// Cuts an array of rectangles from corner to corner: a wave that winds through the rows, and then what that has left
/// of the array's border. Each piece after the first starts on an earlier one.
///
/// The parts must come row by row from the corner that AlgParams.FArrayDirection names: 1 to 4, counter-clockwise from
/// the bottom left. The last of an odd number of rows may be short. Any other group gets CpFailed and an empty block.
class TWavePathGenerator : public TOneLinePathGenerator {
 public:
  using TOneLinePathGenerator::TOneLinePathGenerator;

  /// The corners of a cell: the one towards the start of the array, the next along the row, the opposite one, and the
  /// next across the rows.
  enum class TEndPointType { SPt, XPt, XYPt, YPt };

  /// A part's cell in the array.
  struct TArrayOriCurve {
    int XIdx = 0;
    int YIdx = 0;
    /// By TEndPointType.
    std::array<TPoint2D, 4> EndPts;
    TCurvePtr OriCurve;

    /// Nothing for an unknown direction, or when the first four vertices of the outline show neither an upright right
    /// side nor a level top.
    static std::optional<TArrayOriCurve> Create(int xIdx, int yIdx, const TCurvePtr& outline, int arrayDirection);
    /// A new polyline through the corners, with the outline's joints and style. With `midStart` it starts halfway
    /// between the first two.
    TCurvePtr GetSubCurveOf(const std::vector<TEndPointType>& corners, bool midStart = false) const;
  };

 protected:
  bool CheckIsValidPath() override;

 private:
  /// What the wave has left of each side of the array.
  struct TBounds {
    TCurveList FirstRow;
    TCurveList LastColumn;
    TCurveList LastRow;
    TCurveList FirstColumn;
    /// The side of the last full row that a short row does not cover.
    TCurveList Step;
  };

  bool CalcOriCurves();
  bool CalcArrayOriCurves();
  bool HasEvenRows() const;

  bool StartsMidSide() const { return FParam.LeadIns.LeadInPosType == 1; }
  TCurveList CalcSingLineWathPaths() const;
  TCurveList CalcWavePaths();
  static void SortBySnake(std::vector<TArrayOriCurve>& cells);
  std::vector<TEndPointType> WaveThrough(const TArrayOriCurve& cell) const;
  TCurveList CalcBoundPaths() const;
  TBounds BoundsOfOddByEven() const;
  TBounds BoundsOfOddByOdd() const;
  TBounds BoundsOfEvenColumns() const;

  /// The numbers of columns and rows.
  int FXCnt = 0;
  int FYCnt = 0;
  /// The last row is as long as the others.
  bool FFullArray = false;
  /// The closed outline of each part, and its cell.
  TCurveList FOriCurves;
  std::vector<TArrayOriCurve> FArrayOriCurves;
};

}  // namespace dravik::commonline
