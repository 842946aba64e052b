#pragma once

#include "host/geometry/ChainView.h"
#include "host/types/Crossings.h"

namespace dravik {

/// What two chains share, as TLABPolyline::CrossWith describes it.
TCrossings CrossChains(const TChainView& a, const TChainView& b, double tol);

/// The chains have any point in common.
bool ChainsMeet(const TChainView& a, const TChainView& b, double tol);

/// What a chain shares with itself, as TLABPolyline::SelfCrossings describes it.
TCrossings CrossChainWithItself(const TChainView& chain, double tol);

}  // namespace dravik
