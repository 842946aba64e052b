#include "CAD/Dravik/sequence/SortParam.h"
#include "runner/parameters/Parameter.h"

namespace dravik::runner {

const TParameterTable kSortingParameters{
    Record<sequence::TSortParam>("sort"),
    Record<sequence::TSortParam>("DrawSortFromNest"),
    Record<sequence::TSortParam>("sortblock"),
};

}  // namespace dravik::runner
