#pragma once

#include "CAD/Dravik/corners/CornerType.h"
#include "host/runtime/Fields.h"

namespace dravik::corners {

/// The parameter of "BevelCorner" and "AutoBevelCorner".
struct TBevelCornerParam {
  TCornerType AType = TCornerType::ssOutRound;
  /// Only carried into the parameter text; the radius of a fillet is AL.
  double Radius = 0;
  /// The first and the second size of the treatment.
  double AL = 0;
  double AW = 0;
  DRAVIK_FIELDS(AType, AsLength(Radius), AsLength(AL), AsLength(AW))

  /// The parameter text, in which AType is called "Type".
  std::string ToText() const {
    TBevelCornerParam copy = *this;
    TFields fields = copy.Fields();
    fields.front().Name = "Type";
    return FieldsToText(fields);
  }
};

}  // namespace dravik::corners
