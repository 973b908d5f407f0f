// Free functions of the 2-D kernel: distances, projections, side tests, intersections, overlaps, offsets,
// mirroring and circles. Points and directions are coordinate pairs.
#pragma once

#include "geometry/KelGePoint2d.h"

// The single-precision 1e-4 that caps the slope comparison of segment intersection.
inline constexpr double kGeSlopeTolerance = static_cast<double>(1e-4f);
// The single-precision 1e-6 of the parallel test of collinear overlap.
inline constexpr double kGeParallelTolerance = static_cast<double>(1e-6f);
// The slope standing for a vertical segment.
inline constexpr double kGeVerticalSlope = 10000.0;

// Per-axis shortcut: |px - qx| <= tol gives d = |py - qy|, else |py - qy| <= tol gives d = |px - qx|, else the
// Euclidean distance; within = d <= tol.
void GetDistance2d(const double p[2], const double q[2], double tol, double& d, bool& within);
// (b - a) / |b - a| without a zero test (not-a-number for a = b); GetDirectionChecked2d has one.
void GetDirection2d(const double a[2], const double b[2], double u[2]);
// 1 and u = (0, 0) when |b - a| < tol (or a = b); else 0 and the unit direction.
int GetDirectionChecked2d(const double a[2], const double b[2], double tol, double u[2]);
void GetMidPoint2d(const double a[2], const double b[2], double m[2]);
// foot = a + u * ((p - a) . u); dist = |p - foot|.
void ProjectOnLine2d(const double p[2], const double a[2], const double u[2], double foot[2], double& dist);
// The foot of p on the segment a-b (axis-parallel segments per axis) and the perpendicular distance; the code
// 2 strictly inside, 1 at an end within tol, 0 outside. A degenerate segment sets degenerate, gives the
// foot a, the distance to a and code 0.
int ProjectOnSegment2d(const double a[2], const double b[2], const double p[2], double tol, double& dist,
                       double foot[2], bool& degenerate);
// tol > |1 - |u . w||.
bool IsParallel2d(const double u[2], const double w[2], double tol);
// The normal form ca x + cb y = cc of the line a-b, negated when cc < 0; false and nothing written when a and
// b coincide within tol.
bool GetLineCoefficients2d(const double a[2], const double b[2], double tol, double& ca, double& cb, double& cc);
// out = p + u' s + perp(u') t, u' = u when unitGiven, else its unit vector (a zero u gives out = p).
void GetPointFrom2d(const double p[2], const double u[2], bool unitGiven, double s, double t, double out[2]);
// 0 when p is within tol of the line through a along the unit direction u, 1 left of u, -1 right.
int GetSide2d(const double p[2], const double a[2], const double u[2], double tol);
// (x cos - y sin, x sin + y cos). out may be v.
void RotateVector2d(const double v[2], double angle, double out[2]);
// The signed angle from a to b: acos of the normalised dot product (clamped), negated when a x b < 0.
double GetSignedAngle2d(const double a[2], const double b[2]);

// -1 when a and b are within tol (or their distance or tol is not a number); 2 strictly inside, 1 within tol
// of an end, 0 otherwise (off the line or on it outside the segment).
int ClassifyPointOnSegment2d(const double p[2], const double a[2], const double b[2], double tol);
// mode 0 intersects the segments a1-a2 and b1-b2, any other mode their lines. out is set to b1 first and to
// the intersection on success; status 0 found, 1 none (apart, parallel, degenerate or not finite).
void IntersectLines2d(int mode, const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                      double tol, double& x, double& y, int& status);
// status 1 for a degenerate segment; else status 0 with kind 0 crossing, 1 meeting at an end, 2 only the lines
// meet (out = their intersection), 3 parallel (out not written).
void IntersectSegments2d(const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                         double tol, double out[2], int& kind, int& status);
// The intersection of the line through p1 along u1 with the line through p2 along u2 (unit directions):
// status 0 and out, or status 1 and out = p1 when they are parallel.
void IntersectLinePoint(const double p1[2], const double u1[2], const double p2[2], const double u2[2],
                        double tol, double out[2], int& status);
// Overlap of collinear segments: status 1 degenerate, 2 not parallel, else 0 with the kind: 0 parallel apart,
// 1 on one line without a common point, 2 a single common end (o1), 3 partial overlap, 4 one inside the other,
// 5 the same extent; for 3 to 5 o1 and o2 are the ends of the common part.
void ClassifyOverlap2d(const double a1[2], const double a2[2], const double b1[2], const double b2[2],
                       double tol, int& status, int& kind, double o1[2], double o2[2]);
// mode 0 moves both ends, 1 the start, 2 the end, each by d towards the other (a negative d lengthens).
// Status 0, 1 degenerate in both axes (nothing written), 2 mode 0 shortening by more than half the length
// (both new ends at the midpoint). Coordinates or a distance that are not finite give 1.
int TrimSegment2d(int mode, double d, const double a[2], const double b[2], double tol, double na[2],
                  double nb[2]);
// Both ends moved by d along the right-hand normal; status 1 and copies of the ends for a degenerate segment
// or for coordinates or a distance that are not finite.
int OffsetSegment2d(const double a[2], const double b[2], double d, double tol, double na[2], double nb[2]);
// p mirrored across the line through a along the unit direction u; within 0.1 of the line it maps on its foot.
void MirrorPoint2d(const double p[2], const double a[2], const double u[2], double out[2]);
// The smallest circle through three points: status 1 when two points coincide or the radius is not above
// 0.0001, else 0. The centre is the midpoint of the side opposite a corner of 90 degrees or more, else the
// circumcentre. centre and radius are written whenever the sides could be formed.
int GetSmallestCircle2d(const CKelGePoint2d& p1, const CKelGePoint2d& p2, const CKelGePoint2d& p3,
                        CKelGePoint2d& centre, double& radius);
