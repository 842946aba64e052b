#pragma once

#include "CAD/Dravik/commonline/generator/CoedgePathGenerator.h"
#include "host/nesting/PathGenerators.h"

namespace dravik::commonline {

/// Gives a generator that has not run the parts and the edges of a group.
void AddGroup(TCoedgePathGenerator& generator, const TCommonLineGroup& group);

/// Lets the host drive one class of generator. Each run has a new one; without a plate in Param, the group's sheet is
/// the plate.
class THostedGenerator : public IPathGenerator {
 public:
  using TFactory = std::function<std::unique_ptr<TCoedgePathGenerator>(const TCoedgeParam&)>;

  explicit THostedGenerator(TFactory factory) : FFactory(std::move(factory)) {}

  TFields Settings() override { return Param.Fields(); }
  TCommonLinePath Run(const TCommonLineGroup& group) const override;

  TCoedgeParam Param;

 private:
  TFactory FFactory;
};

/// Offers a generator class to the host.
template <class TGenerator>
void RegisterGenerator(const std::string& className) {
  RegisterPathGenerator(className, [] {
    return std::make_unique<THostedGenerator>(
        [](const TCoedgeParam& param) { return std::make_unique<TGenerator>(param); });
  });
}

}  // namespace dravik::commonline
