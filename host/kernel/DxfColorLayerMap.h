#pragma once

#include "host/app/Interface.h"
#include "host/kernel/Handles.h"

namespace dravik {

/// Turns the styling of an imported DXF drawing into technology, by the choices in the dialog settings
/// "TFrmFileImportOptions". An import calls the operations in this order, with its clean-up and the marking of
/// outlines between the second and the third.
struct IDxfColorLayerMap : IInterface {
  static constexpr std::string_view kGuid = "{42F766E7-262C-47A9-AE14-F3827E326441}";

  /// Gives the shapes of the drawing portion their ports, or removes them, by colour, by layer or by both.
  virtual void DoColorLayMap(TCADDocument& document) = 0;
  /// Sets ports and bending marks by line type.
  virtual void DoLinearMap(TZorShapes& shapes) = 0;
  /// Replaces the round holes on the chosen layers by countersinks.
  virtual void DoCntSinkLayerMap(TZorShapes& shapes) = 0;
  /// Replaces each bending line by short pieces, as the settings "TfrmShortenBending" say.
  virtual void DoShortenBending(TZorShapes& shapes) = 0;
};

}  // namespace dravik
