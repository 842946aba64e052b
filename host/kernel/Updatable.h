#pragma once

namespace dravik {

/// Something whose changes can be bracketed, so that whatever follows a change happens once, at the end.
class TUpdatable {
 public:
  virtual ~TUpdatable() = default;

  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate() {
    if (--FUpdateCount == 0) Updated();
  }
  bool IsUpdating() const { return FUpdateCount > 0; }

 protected:
  /// The outermost bracket has closed. Must not throw.
  virtual void Updated() {}

 private:
  int FUpdateCount = 0;
};

/// Holds an update bracket open for a scope.
class [[nodiscard]] TUpdateScope {
 public:
  explicit TUpdateScope(TUpdatable& subject) : FSubject(subject) { FSubject.BeginUpdate(); }
  TUpdateScope(const TUpdateScope&) = delete;
  TUpdateScope& operator=(const TUpdateScope&) = delete;
  ~TUpdateScope() { FSubject.EndUpdate(); }

 private:
  TUpdatable& FSubject;
};

}  // namespace dravik
