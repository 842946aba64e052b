/*
 * Maps a style number to a newly made sorter, which the caller then owns. The fill style and the
 * permission to move starts are handed on to the sorter's constructor, with exceptions for Cutup
 * and None.
 */
#include "CAD/Dravik/sequence/SorterFactory.h"

#include "CAD/Dravik/sequence/CutupSorter.h"
#include "CAD/Dravik/sequence/MultiLayerSorter.h"
#include "CAD/Dravik/sequence/NormalSorters.h"

namespace dravik::sequence {

std::unique_ptr<IVySorter> TSorterFactory::CreateSorter(int sortStyle, int fillStyle, bool modifyStartPt) {
  // The four straight sweeps share one class and differ only in direction.
  const auto sweep = [&](TDir dir) { return std::make_unique<TVySorterByDir>(dir, fillStyle, modifyStartPt); };
  switch (sortStyle) {
    // Styles 0 and 12 lead to the same sorter.
    case TSortStyle::AutoGrid:
    case TSortStyle::AutoParam2DGrid: return std::make_unique<TVySorterByAutoParam2DGrid>(fillStyle, modifyStartPt);
    case TSortStyle::Nearest: return std::make_unique<TVySorterByNearest>(fillStyle, modifyStartPt);
    case TSortStyle::Area: return std::make_unique<TVySorterByArea>(fillStyle, modifyStartPt);
    case TSortStyle::Solar: return std::make_unique<TVySorterBySolar>(fillStyle, modifyStartPt);
    case TSortStyle::Rightward: return sweep(TDir::PlusX);
    case TSortStyle::Leftward: return sweep(TDir::MinusX);
    case TSortStyle::Upward: return sweep(TDir::PlusY);
    case TSortStyle::Downward: return sweep(TDir::MinusY);
    case TSortStyle::Clockwise: return std::make_unique<TVySorterByClockwise>(true, fillStyle, modifyStartPt);
    case TSortStyle::CounterClockwise: return std::make_unique<TVySorterByClockwise>(false, fillStyle, modifyStartPt);
    case TSortStyle::Strip: return std::make_unique<TVySorterByStrip>(fillStyle, modifyStartPt);
    case TSortStyle::Tour: return std::make_unique<TVySorterByTSP>(fillStyle, modifyStartPt);
    // The cut-up sorter takes no fill style, so the caller's fillStyle has no effect here.
    case TSortStyle::Cutup: return std::make_unique<TVyCutupSorter>(modifyStartPt);
    case TSortStyle::HeatDistributed: return std::make_unique<TVySorterByHeatDistributed>(fillStyle, modifyStartPt);
    case TSortStyle::MultiLayer: return std::make_unique<TVySorterByMultiLayer>(fillStyle, modifyStartPt);
    // Passes false whatever modifyStartPt says, so a sort that keeps the order is not given leave
    // to move starts either.
    case TSortStyle::None: return std::make_unique<TVySorterByNone>(fillStyle, false);
    // Heat (17) ends here like any unknown number, so it must be turned into Tour or
    // HeatDistributed before this call. Nothing is returned after the assertion because it throws.
    // A new style needs a case above as well as an entry in kStyles.
    default:
      FailAssertion("[Assert] TSortManager.CreateSorter: 不支持此排序方式", "CAD\\Dravik\\sequenceManager, line 3264");
  }
}

}  // namespace dravik::sequence
