/*
 * Offers an engine that hands the caller's group to the part-by-part planner and reports through
 * input.Result.Success; without IsSinglePart the planner is never built and Success is false.
 */
#include "host/cutpath/CutPathEngine.h"

#include "host/app/AppSystem.h"
#include "host/cutpath/PartByPartPlanner.h"

namespace dravik {
namespace {

class TCutPathEngine : public ICutPathGenerator {
 public:
  void GenerateCutPath(const TCutParam& param, const TCutInput& input, IZorCalculator& calculator) override {
    // It has no other strategy.
    input.Result.Success = param.IsSinglePart && TPartByPartPlanner(param, input, calculator).Plan();
  }
};

}  // namespace

void RegisterCutPathEngine() {
  AppSys().RegisterObject(ICutPathGenerator::kObjectName, [] { return std::make_shared<TCutPathEngine>(); });
}

}  // namespace dravik
