/*
 * Does arithmetic on polynomials of bounded degree and finds their real roots in an interval.
 * Coefficients are stored from the constant term up, and those above the degree stay zero. The
 * root search calls itself on the derivative, whose roots cut the interval into monotonic pieces,
 * and then refines one bracketed root in each piece whose ends differ in sign.
 */
#include "host/types/Polynomial.h"

#include <algorithm>
#include <limits>

#include "host/runtime/Numbers.h"
#include "host/types/RootFinding.h"

namespace dravik {
namespace {

constexpr double kRootTol = 1e-14;
constexpr double kRoundingError = 2 * std::numeric_limits<double>::epsilon();

}  // namespace

// An empty list gives the constant 0.
TPolynomial::TPolynomial(std::initializer_list<double> coefficients) : FDegree(std::max(CountOf(coefficients) - 1, 0)) {
  Assert(FDegree <= kMaxPolynomialDegree, "The degree of the polynomial is too high.");
  std::copy(coefficients.begin(), coefficients.end(), FCoefficients.begin());
  DropLeadingZeros();
}

void TPolynomial::DropLeadingZeros() {
  while (FDegree > 0 && FCoefficients[FDegree] == 0) --FDegree;
}

TPolynomial operator+(const TPolynomial& a, const TPolynomial& b) {
  TPolynomial sum;
  sum.FDegree = std::max(a.FDegree, b.FDegree);
  // The shorter operand is read past its degree, which works because its unused coefficients are
  // zero.
  for (int i = 0; i <= sum.FDegree; ++i) sum.FCoefficients[i] = a.FCoefficients[i] + b.FCoefficients[i];
  // Leading terms may cancel, as in (x² + 1) + (-x² + x), which has degree 1. RootsIn divides by
  // the leading coefficient of a linear polynomial, so it must not be zero.
  sum.DropLeadingZeros();
  return sum;
}

TPolynomial operator*(const TPolynomial& a, const TPolynomial& b) {
  TPolynomial product;
  product.FDegree = a.FDegree + b.FDegree;
  Assert(product.FDegree <= kMaxPolynomialDegree, "The degree of the polynomial is too high.");
  for (int i = 0; i <= a.FDegree; ++i) {
    for (int j = 0; j <= b.FDegree; ++j) product.FCoefficients[i + j] += a.FCoefficients[i] * b.FCoefficients[j];
  }
  product.DropLeadingZeros();
  return product;
}

double TPolynomial::operator()(double x) const {
  double value = FCoefficients[FDegree];
  // Horner's scheme, from the highest coefficient down.
  for (int i = FDegree - 1; i >= 0; --i) value = value * x + FCoefficients[i];
  return value;
}

double TPolynomial::SignificantValue(double x) const {
  double magnitude = 0;
  // The same scheme on absolute values bounds the size of the terms that may have cancelled, and
  // the rounding error grows with that size.
  for (int i = FDegree; i >= 0; --i) magnitude = magnitude * std::abs(x) + std::abs(FCoefficients[i]);
  const double value = (*this)(x);
  return std::abs(value) < kRoundingError * magnitude ? 0 : value;
}

TPolynomial TPolynomial::Derivative() const {
  TPolynomial derivative;
  derivative.FDegree = std::max(FDegree - 1, 0);
  for (int i = 1; i <= FDegree; ++i) derivative.FCoefficients[i - 1] = i * FCoefficients[i];
  return derivative;
}

TRoots TPolynomial::RootsIn(double low, double high) const {
  TRoots roots;
  if (FDegree == 0) return roots;
  if (FDegree == 1) {
    const double root = -FCoefficients[0] / FCoefficients[1];
    if (root >= low && root <= high) roots.Add(root);
    return roots;
  }

  // Between two roots of the derivative the polynomial is monotonic, so it has one root there at most.
  const TPolynomial slope = Derivative();
  const auto function = [&](double x) { return TValueAndSlope{(*this)(x), slope(x)}; };
  double from = low;
  // Values at the ends of a piece go through SignificantValue so that a double root counts: x² -
  // 2x + 1 only touches zero at its turn, x = 1, and never changes sign.
  double atFrom = SignificantValue(low);
  if (atFrom == 0) roots.Add(low);
  const auto searchUpTo = [&](double to) {
    const double atTo = SignificantValue(to);
    if (atTo == 0) roots.Add(to);
    // BracketedNewton wants the negative end first, hence the swapped ends for a falling piece. An
    // end that counted as 0 starts neither search, so its root is not sought again.
    if (atFrom < 0 && atTo > 0) roots.Add(BracketedNewton(function, from, to, (from + to) / 2, kRootTol));
    if (atFrom > 0 && atTo < 0) roots.Add(BracketedNewton(function, to, from, (from + to) / 2, kRootTol));
    from = to;
    atFrom = atTo;
  };
  // Relies on the turns being ascending. For x² - 1 on [-2, 2] the turn is 0, and the values 3,
  // -1, 3 give the roots -1 and 1.
  for (const double turn : slope.RootsIn(low, high)) searchUpTo(turn);
  searchUpTo(high);
  return roots;
}

}  // namespace dravik
