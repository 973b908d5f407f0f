// Classification of a 3-D point against a segment, point difference and point distance.
#include "geometry/KelPointOnSegment.h"

#include "geometry/KelGeMath3d.h"

#include <cmath>

namespace {

// Fixed per-component tolerance of the direction comparison (not the caller's tolerance).
constexpr double kDirectionTolerance = 0.0001;

// Strictly below the tolerance; an exact zero always counts, so that a zero or negative tolerance still
// recognises coincident points.
bool IsWithin(double distance, double tol)
{
  return distance < tol || distance == 0.0;
}

// The same for the segment's length, where a length or tolerance that is not a number also refuses the segment.
bool IsShort(double length, double tol)
{
  return !(length >= tol) || length == 0.0;
}

bool SameDirection(double fx, double fy, double fz, double t1x, double t1y, double t1z, double t2x, double t2y,
                   double t2z)
{
  double ux = 0.0, uy = 0.0, uz = 0.0;
  SubtractPoints(fx, fy, fz, t1x, t1y, t1z, ux, uy, uz);
  NormalizeVectorSafe(ux, uy, uz);
  double vx = 0.0, vy = 0.0, vz = 0.0;
  SubtractPoints(fx, fy, fz, t2x, t2y, t2z, vx, vy, vz);
  NormalizeVectorSafe(vx, vy, vz);
  return std::fabs(ux - vx) < kDirectionTolerance && std::fabs(uy - vy) < kDirectionTolerance &&
         std::fabs(uz - vz) < kDirectionTolerance;
}

}  // namespace

void ClassifyPointOnSegment(double px, double py, double pz, double ax, double ay, double az, double bx,
                            double by, double bz, double tol, int& code)
{
  code = 0;
  double ab = 0.0, pa = 0.0, pb = 0.0;
  PointDistance(ax, ay, az, bx, by, bz, ab);
  if (IsShort(ab, tol)) {
    code = -1;
    return;
  }
  PointDistance(px, py, pz, ax, ay, az, pa);
  PointDistance(px, py, pz, bx, by, bz, pb);
  if (IsWithin(pa, tol) || IsWithin(pb, tol)) {
    code = 1;
    return;
  }
  if (SameDirection(ax, ay, az, bx, by, bz, px, py, pz)) {
    code = ab > pa ? 2 : 3;
    return;
  }
  if (SameDirection(bx, by, bz, ax, ay, az, px, py, pz)) {
    code = ab > pb ? 2 : 3;
    return;
  }
  code = 0;
}

void SubtractPoints(double x1, double y1, double z1, double x2, double y2, double z2, double& dx, double& dy,
                    double& dz)
{
  dx = x2 - x1;
  dy = y2 - y1;
  dz = z2 - z1;
}

void PointDistance(double x1, double y1, double z1, double x2, double y2, double z2, double& distance)
{
  const double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  distance = std::sqrt(dx * dx + dy * dy + dz * dz);
}
