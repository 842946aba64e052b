#pragma once

namespace dravik::corners {

/// What is done to a corner. Parameter records and JSON carry the ordinal.
enum class TCornerType {
  ssOutRound = 0,      ///< A tangent fillet. The first size is its radius.
  ssInRound = 1,       ///< That fillet mirrored across its chord.
  ssFlat = 2,          ///< A chamfer. The sizes are its distances along the first and the second leg.
  ssRight = 3,         ///< A rectangular notch. The first size goes to the leg that lies flatter to the x axis.
  ssRelease = 4,       ///< A relief arc about the corner. The first size is its radius.
  ssRestoreRight = 5,  ///< Takes a treatment away and extends the legs to their crossing.
};

}  // namespace dravik::corners
