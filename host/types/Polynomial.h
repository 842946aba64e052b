#pragma once

#include <array>
#include <initializer_list>

namespace dravik {

inline constexpr int kMaxPolynomialDegree = 6;

/// Real roots in ascending order, kept off the heap: curve queries solve polynomials by the million.
class TRoots {
 public:
  const double* begin() const { return FValues.data(); }
  const double* end() const { return begin() + FCount; }
  int size() const { return FCount; }
  bool empty() const { return FCount == 0; }
  double operator[](int index) const { return FValues[index]; }

  /// A repeat of the last root is dropped.
  void Add(double root) {
    if (FCount < kMaxPolynomialDegree && (empty() || FValues[FCount - 1] != root)) FValues[FCount++] = root;
  }

 private:
  std::array<double, kMaxPolynomialDegree> FValues{};
  int FCount = 0;
};

/// A real polynomial of degree six at most. Leading coefficients may vanish; the degree then drops.
class TPolynomial {
 public:
  TPolynomial() = default;
  /// The constant term comes first.
  TPolynomial(std::initializer_list<double> coefficients);

  friend TPolynomial operator+(const TPolynomial& a, const TPolynomial& b);
  friend TPolynomial operator*(const TPolynomial& a, const TPolynomial& b);

  double operator()(double x) const;
  TPolynomial Derivative() const;

  /// The roots from `low` to `high`, a multiple one once. A constant has none.
  TRoots RootsIn(double low, double high) const;

 private:
  void DropLeadingZeros();
  /// The value, or 0 where rounding errors could account for it.
  double SignificantValue(double x) const;

  std::array<double, kMaxPolynomialDegree + 1> FCoefficients{};
  int FDegree = 0;
};

}  // namespace dravik
