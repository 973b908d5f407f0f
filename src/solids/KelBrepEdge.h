// One edge of an edge list collected from the loops of a solid.
#pragma once

#include <vector>

#include "geometry/KelGeLineSeg3d.h"

// The edge {a, b} and the edge {b, a} are the same edge; an edge list holds each once.
struct stBrepEdge {
  int nFirst = -1;       // position of the first vertex in the solid's vertex list
  int nSecond = -1;      // position of the second vertex
  int nUseCount = 0;     // loop sides found on this edge so far (1 when the edge is created)
  CKelGeLineSeg3d segment;  // from the first vertex to the second
};

using stBrepEdgeList = std::vector<stBrepEdge>;
