/*
 * Supplies the built-in circles of a countersink size from a table of diameters chosen by thread
 * and material. GetCrvNum and SetDefaultPrm read the same table, so a caller can take the count
 * first and then fill the indices from 0 up to it. The position in the list decides the port as
 * well as the diameter.
 */
#include "CAD/Dravik/countersink/CntSinkSizes.h"

#include "host/kernel/Cadstrs.h"
#include "host/runtime/Text.h"

namespace dravik::countersink {
namespace {

constexpr int kThroughHolePort = 1;

/// In cutting order: the through hole, the grooves, and last the circle that finishes the edge.
std::vector<double> DefaultDiameters(std::string_view sizeName, std::string_view material) {
  using TDiameters = std::vector<double>;
  const bool isStainless = SameText(material, Cadstrs::SStainlessSteel);
  // "M5" gives 5. A name that does not start with a capital M, or is just "M", gives 0 and ends at
  // the last list below.
  const int thread = sizeName.size() >= 2 && sizeName.front() == 'M' ? StrToInt(sizeName.substr(1)) : 0;
  if (thread == 3 || thread == 4) return isStainless ? TDiameters{2.5, 5.0, 3.5} : TDiameters{3.1, 5.6, 3.3};
  if (thread == 5) return isStainless ? TDiameters{4.6, 6.0, 5.1} : TDiameters{3.6, 6.6, 4.1};
  if (thread == 6) return isStainless ? TDiameters{4.2, 8.2, 5.9} : TDiameters{4.7, 8.9, 5.2};
  if ((thread == 8 || thread == 10) && !isStainless) return {6.7, 10.0, 13.0, 9.0, 7.2};
  // Also serves M8 and M10 in stainless steel, and threads without a list of their own such as
  // M12.
  return {7.0, 10.0, 12.5, 8.8};
}

}  // namespace

TCntSinkCirclePrmExt TCntSinkCirclePrmExt::Default(int number) {
  TCntSinkCirclePrmExt prm;
  prm.CrvIdx = number;
  prm.ChannelPort = kThroughHolePort;
  prm.LeadInPrm.Kind = TLeadKind::Line;
  prm.LeadInPrm.Angle = kHalfPi;
  return prm;
}

void TCntSinkCirclePrmExt::SetDefaultPrm(std::string_view sizeName, std::string_view material, int index) {
  const std::vector<double> diameters = DefaultDiameters(sizeName, material);
  const int last = CountOf(diameters) - 1;
  *this = Default(index + 1);
  // An index outside the list leaves the diameter at 0, and with it the lead length.
  if (index >= 0 && index <= last) Diameter = diameters[index];
  // Index 0 keeps port 1, the last circle gets the edging port and those between get the groove
  // port. For M5 in stainless steel, index 1 becomes circle 2 with diameter 6.0 on port 17, and
  // index 2 becomes circle 3 with 5.1 on port 18.
  if (index > 0) ChannelPort = index < last ? kGroovePort : kEdgingPort;
  // Half the diameter is the radius, so the square lead reaches from the centre to the circle. It
  // must follow the choice of diameter: 6.0 gives 3.0.
  LeadInPrm.Length = Diameter / 2;
}

int GetCrvNum(std::string_view sizeName, std::string_view material) {
  return CountOf(DefaultDiameters(sizeName, material));
}

}  // namespace dravik::countersink
