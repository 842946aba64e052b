#pragma once

#include "host/kernel/Handles.h"

/// The places, as curve parameters, at which the lead locator tries a cut start. Only polylines and poly-Beziers have
/// edges and vertices; other curves give none.
namespace dravik::leads {

class TAvoidedEdges;

/// The middle of the edge with the longest chord, the first of equal ones. An avoided edge is taken only when all are.
std::vector<double> PreferLongEdge(const TZorCurve& curve, const TAvoidedEdges& avoided);

/// The corners; about a hundred of a curve that has more.
std::vector<double> PreferVertex(const TZorCurve& curve);

/// The points `distance` into edges that are more than twice as long, that of the longest first. Without such an edge,
/// or with a negligible distance, the corners.
std::vector<double> PreferVertexWithDis(const TZorCurve& curve, double distance);

/// An open end, a change between straight and curved, or a turn of more than 6 degrees.
bool IsVertex(const TZorCurve& curve, int index);

}  // namespace dravik::leads
