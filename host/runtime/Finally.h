#pragma once

#include <utility>

namespace dravik {

/// Runs an action when its scope is left, by whatever way. The action must not throw.
///
///   const Finally closeProgress([&] { view.ShowProgress("", 0, 0); });
template <class TAction>
class [[nodiscard]] Finally {
 public:
  explicit Finally(TAction action) : FAction(std::move(action)) {}
  Finally(const Finally&) = delete;
  Finally& operator=(const Finally&) = delete;
  ~Finally() { FAction(); }

 private:
  TAction FAction;
};

}  // namespace dravik
