#include "host/kernel/Sorter.h"

namespace dravik {

TSorterHook GSorter = nullptr;

}  // namespace dravik
