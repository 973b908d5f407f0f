// Classification of a 3-D point against a segment, point difference and point distance.
#pragma once

// Where P lies against the segment A-B:
// -1 the segment is shorter than tol (or A equals B exactly, whatever tol is, or its length or tol is
//    not a number);
//  1 P is within tol of A or of B (or equals one exactly);
//  2 P lies on the segment strictly between its ends;
//  3 P lies on the segment's line outside the segment;
//  0 P is off the line.
// Directions are unit vectors compared component by component within 0.0001, a fixed value.
void ClassifyPointOnSegment(double px, double py, double pz, double ax, double ay, double az, double bx,
                            double by, double bz, double tol, int& code);

// (dx, dy, dz) = second - first.
void SubtractPoints(double x1, double y1, double z1, double x2, double y2, double z2, double& dx, double& dy,
                    double& dz);

// The Euclidean distance of the two points.
void PointDistance(double x1, double y1, double z1, double x2, double y2, double z2, double& distance);
