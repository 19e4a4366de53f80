// Places a level's nodes in the play area: spread evenly for their number, at least the minimum
// distance apart, on whole-ten coordinates.
#pragma once

#include <vector>

#include "levelgen/Point.h"
#include "levelgen/SeededRandom.h"

namespace ryn::levelgen {

// Empty when this draw could not keep the nodes apart (the caller tries another seed).
std::vector<Point> PlaceNodes(int count, SeededRandom& rng);

// Moves the points so their bounding box sits in the middle of the play area: small boards stand
// there rather than wherever the draw left them.
void CentreInPlayArea(std::vector<Point>& points);

// The spacing the layout aims for with this many nodes; also the scale lines are measured against.
double LayoutSpacing(int count);

}  // namespace ryn::levelgen
