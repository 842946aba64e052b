/*
 * Runs the optimisers in the order they were added, lending each the caller's progress callback
 * for the duration of its run.
 */
#include "host/kernel/ZorOptimizer.h"

#include "host/runtime/Finally.h"

namespace dravik {

void TZorShapesOptimizer::SetProgress(const std::string& caption, int max, int position) const {
  if (OnProgress) OnProgress(caption.empty() ? Caption : caption, max, position);
}

void TZorOptimizerStack::Optimize(TZorShapes& shapes, const TCADConfig* config, const TProgressProc& progress) const {
  for (const auto& optimizer : FOptimizers) {
    TProgressProc own = std::exchange(optimizer->OnProgress, progress);
    // The guard also gives the callback back when Optimize throws.
    const Finally giveBack([&] { optimizer->OnProgress = std::move(own); });
    optimizer->Optimize(shapes, config);
  }
}

}  // namespace dravik
