#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/nesting/CommonEdges.h"

namespace dravik {

/// Parts that are to be cut by one path, in cutting order, and the edges that they share.
struct TCommonLineGroup {
  /// A generator changes them, so they are clones of the placements.
  TZorShapeList Parts;
  std::vector<TCommonEdge> Edges;
  /// The sheet; invalid when there is none.
  TRect2D Sheet;
  /// The other parts round the group, whose material the leads must keep clear of, as must those of the group. A
  /// generator only reads them.
  TZorShapeList Neighbours;
};

/// What a generator has made of a group.
struct TCommonLinePath {
  static constexpr int kOk = 1;
  /// The statuses from kOk up to this one tell by which method a path was found.
  static constexpr int kLastOk = 3;

  /// The generator's own code and its name.
  int Status = 0;
  std::string StatusName;
  /// What a route checker says of the path; kOk from any other generator.
  int Verdict = kOk;
  /// The cuts in their order. They have no owner.
  TZorShapeList Shapes;

  bool IsOk() const { return Status >= kOk && Status <= kLastOk; }
};

/// One class of a package's common-line generators, with its settings, as the host sees it.
struct IPathGenerator {
  virtual ~IPathGenerator() = default;

  /// They start out as the defaults, and hold for every run.
  virtual TFields Settings() = 0;
  virtual TCommonLinePath Run(const TCommonLineGroup& group) const = 0;
};

using TPathGeneratorFactory = std::function<std::unique_ptr<IPathGenerator>()>;

/// A later registration replaces an earlier one.
void RegisterPathGenerator(const std::string& className, TPathGeneratorFactory factory);
/// In the order of registration.
std::vector<std::string> PathGeneratorNames();
/// Throws for a name that is not registered.
std::unique_ptr<IPathGenerator> NewPathGenerator(const std::string& className);

}  // namespace dravik
