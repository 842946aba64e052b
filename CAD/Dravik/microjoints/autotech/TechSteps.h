#pragma once

#include "host/kernel/AutoTechConfig.h"
#include "host/kernel/Handles.h"

/// The steps of a technology set, in the order in which they are taken. None looks at its section's switch.
namespace dravik::microjoints {

/// Holes too small to cut become marked crosses, to be drilled.
void ReplaceEntity(TZorDocPortion& portion, const TReplaceCircleConfig& section);

void SetCompensation(const TCurveList& curves, const TCompensationConfig& section);

/// Sets the leads, places the cut starts and shortens the leads that crowd a neighbour.
void SetLeadLine(const TZorDocPortion& portion, const TCurveList& curves, const TLeadLineConfig& outer,
                 const TLeadLineConfig& inner);

/// The new stop points replace the old ones.
void SetCoolingPoint(const TCurveList& curves, const TCoolingPointConfig& section);

/// Gives the curves corner rings, or reshapes the corners of those that have not been treated before.
void SetCornerTech(const TCurveList& curves, const TCornerConfig& section);

void SetNewMicroJoint(const TCurveList& curves, const TMicroJointConfig& section);

void SetNewLeadSeal(const TCurveList& curves, const TLeadSealConfig& section);

}  // namespace dravik::microjoints
