// A 2-D segment: direction, offsets, trimming, mirroring, point tests, intersection and overlap.
#pragma once

#include "geometry/KelGePoint2d.h"
#include "geometry/KelGeVector2d.h"

class CKelGeLineSeg2d {
public:
  // (0, 0)-(0, 0).
  CKelGeLineSeg2d();
  // Copied unchecked.
  CKelGeLineSeg2d(const CKelGePoint2d& p1, const CKelGePoint2d& p2);
  // Through Set with tolerance 0.0001 (both ends stored in any case). Null arrays give the default segment.
  CKelGeLineSeg2d(double x1, double y1, double x2, double y2);
  CKelGeLineSeg2d(const double a[2], const double b[2]);
  CKelGeLineSeg2d(const CKelGeLineSeg2d& s) = default;
  CKelGeLineSeg2d& operator=(const CKelGeLineSeg2d& s) = default;
  virtual ~CKelGeLineSeg2d() = default;

  virtual void SetStart(const CKelGePoint2d& p);
  virtual void SetStart(const double xy[2]);
  virtual void SetStart(double x, double y);
  virtual void SetEnd(const CKelGePoint2d& p);
  virtual void SetEnd(const double xy[2]);
  virtual void SetEnd(double x, double y);
  // False and unchanged when p1 equals p2 within tol; else stores both, true.
  virtual bool Set(const CKelGePoint2d& p1, const CKelGePoint2d& p2, double tol);
  // As the four-coordinate Set; null arrays give false and change nothing.
  virtual bool Set(const double a[2], const double b[2], double tol);
  // Stores both ends in any case; true when their distance (GetDistance2d) exceeds tol.
  virtual bool Set(double x1, double y1, double x2, double y2, double tol);
  virtual CKelGePoint2d GetStart() const;
  virtual void GetStart(double xy[2]) const;
  virtual void GetStart(double& x, double& y) const;
  virtual CKelGePoint2d GetEnd() const;
  virtual void GetEnd(double xy[2]) const;
  virtual void GetEnd(double& x, double& y) const;
  virtual void GetPoints(double a[2], double b[2]) const;
  virtual void GetPoints(double& x1, double& y1, double& x2, double& y2) const;
  // The Euclidean length; true when it exceeds tol.
  virtual bool GetLength(double& len, double tol) const;
  // out set from the unit direction (tolerance 1e-6); false and out unchanged when the length is not above tol.
  virtual bool GetVector(CKelGeVector2d& out, double tol) const;
  virtual bool GetDirection(double& dx, double& dy, double tol) const;
  // d = (0, 0), false when the length is not above tol; else the unit direction.
  virtual bool GetDirection(double d[2], double tol) const;
  // The intersection of this segment's line with the line through p along the unit direction u; false when
  // they are parallel or this segment is not longer than tol. out is written only on true.
  virtual bool IntersectLine(const CKelGePoint2d& p, const CKelGeVector2d& u, double tol,
                             CKelGePoint2d& out) const;
  // IntersectSegments2d: false when a segment is degenerate. kind 0 the segments cross, 1 they meet at an end,
  // 2 only their lines meet, 3 parallel. out is written only on true and never for kind 3.
  virtual bool Intersect(const CKelGeLineSeg2d& s, double tol, int& kind, CKelGePoint2d& out) const;
  virtual void GetOffsetPoints(double d, double a[2], double b[2], double tol) const;
  // A copy moved sideways by d along the right-hand normal; an unchanged copy when this segment is degenerate.
  virtual CKelGeLineSeg2d GetOffset(double d, double tol) const;
  virtual void GetMidPoint(CKelGePoint2d& out) const;
  virtual void GetMidPoint(double out[2]) const;
  // The foot of the perpendicular from p on this segment's line and the distance to it.
  virtual void Project(double foot[2], double& dist, const double p[2], double tol) const;
  // -1 a segment is degenerate, 0 not parallel, 1 parallel without a common point, 2 one common end (o1),
  // 3 a common part from o1 to o2. tol2 is not used: the parallel test has its own fixed tolerance.
  virtual int GetOverlap(CKelGePoint2d& o1, CKelGePoint2d& o2, const CKelGeLineSeg2d& s, double tol,
                         double tol2) const;
  // False when -tol <= d <= tol; else this becomes GetOffset(d, tol), true.
  virtual bool Offset(double d, double tol);
  // 0 and unchanged when -tol <= d <= tol; else TrimSegment2d's status: 0 trimmed, 1 degenerate (unchanged),
  // 2 shortened by more than half its length in mode 0 (collapsed to its midpoint).
  virtual int Trim(int mode, double d, double tol);
  // Both ends mirrored across the line through a along the unit direction u; 0 (-1 for null arrays).
  virtual int Mirror(const double a[2], const double u[2]);
  virtual bool IsOn(const double p[2], double tol) const;
  virtual int CheckPoint(const CKelGePoint2d& p, double tol) const;
  // ClassifyPointOnSegment2d against the ends: -1 degenerate, 0 outside, 1 at an end, 2 inside.
  virtual int CheckPoint(const double p[2], double tol) const;
  // The segment a-b overlaps this one (ClassifyOverlap2d kinds 3, 4 or 5).
  virtual bool IsOverlapping(const double a[2], const double b[2], double tol) const;
  // Both directions are parallel (IsParallel2d with tol).
  virtual bool IsParallel(const CKelGeLineSeg2d& s, double tol) const;

private:
  CKelGePoint2d m_start;
  CKelGePoint2d m_end;
};
