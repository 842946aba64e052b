#pragma once

#include "host/kernel/Handles.h"
#include "host/runtime/Numbers.h"
#include "host/runtime/ShowProgressTool.h"

namespace dravik {

struct TCADConfig;

/// One clean-up step for freshly imported shapes.
class TZorShapesOptimizer {
 public:
  virtual ~TZorShapesOptimizer() = default;

  /// Does its work with the values of `config`, if that switches it on. `config` may be null.
  virtual void Optimize(TZorShapes& shapes, const TCADConfig* config) = 0;
  /// Reports to OnProgress. An empty caption stands for the optimiser's own.
  void SetProgress(const std::string& caption, int max, int position) const;

  std::string Caption;
  TProgressProc OnProgress;
};

/// The optimisers that an import runs, in order.
class TZorOptimizerStack {
 public:
  int ListCount() const { return CountOf(FOptimizers); }
  void AddOptimizer(std::unique_ptr<TZorShapesOptimizer> optimizer) { FOptimizers.push_back(std::move(optimizer)); }
  void Clear() { FOptimizers.clear(); }

  /// Runs each of them, with `progress` as its OnProgress meanwhile.
  void Optimize(TZorShapes& shapes, const TCADConfig* config, const TProgressProc& progress = {}) const;

 private:
  std::vector<std::unique_ptr<TZorShapesOptimizer>> FOptimizers;
};

}  // namespace dravik
