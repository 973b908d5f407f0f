// A straight 3-D segment between two points: point and overlap tests, comparison and intersection.
#pragma once

#include "geometry/KelGePoint3d.h"
#include "geometry/KelGeVector3d.h"

class CKelGePoint2d;

// Tolerance the segment's constructors from coordinates use.
inline constexpr double kGeSegmentTolerance = 0.0001;

class CKelGeLineSeg3d {
public:
  // (0, 0, 0)-(0, 0, 0).
  CKelGeLineSeg3d();
  // Copied unchecked.
  CKelGeLineSeg3d(const CKelGePoint3d& p1, const CKelGePoint3d& p2);
  // Through Set with kGeSegmentTolerance: equal ends are stored (Set reports them). Null arrays give the
  // default segment.
  CKelGeLineSeg3d(double x1, double y1, double z1, double x2, double y2, double z2);
  CKelGeLineSeg3d(const double p1[3], const double p2[3]);
  CKelGeLineSeg3d(const CKelGeLineSeg3d& s) = default;
  CKelGeLineSeg3d& operator=(const CKelGeLineSeg3d& s) = default;
  virtual ~CKelGeLineSeg3d() = default;

  virtual void SetStart(const CKelGePoint3d& p);
  virtual void SetStart(double x, double y, double z);
  virtual void SetEnd(const CKelGePoint3d& p);
  virtual void SetEnd(double x, double y, double z);
  // As the six-coordinate Set; null arrays give false and change nothing.
  virtual bool Set(const double p1[3], const double p2[3], double tol);
  // False and unchanged when p1 equals p2 within tol (IsEqual); else both stored, true.
  virtual bool Set(const CKelGePoint3d& p1, const CKelGePoint3d& p2, double tol);
  // Both ends stored in any case; false when they are equal within tol.
  virtual bool Set(double x1, double y1, double z1, double x2, double y2, double z2, double tol);
  virtual CKelGePoint3d GetStart() const;
  virtual void GetStart(double& x, double& y, double& z) const;
  virtual CKelGePoint3d GetEnd() const;
  virtual void GetEnd(double& x, double& y, double& z) const;
  // The start's coordinates for 0, the end's for any other value; valid while the segment lives.
  virtual const double* GetPoint(int which) const;
  virtual void GetPoints(double& x1, double& y1, double& z1, double& x2, double& y2, double& z2) const;
  // The ends projected on the XY plane.
  virtual void GetPoints2d(CKelGePoint2d& p1, CKelGePoint2d& p2) const;
  // Unit direction from start to end; (0, 0, 0) for a degenerate segment.
  virtual CKelGeVector3d GetVector() const;
  // True when s's start equals one of this segment's ends and s's end equals one of them too, within tol.
  virtual bool IsEqual(const CKelGeLineSeg3d& s, double tol) const;
  virtual int CheckOverlap(const CKelGeLineSeg3d& s, double tol) const;
  // -2 a segment shorter than tol, -1 not on one line, 30 the same segment (either orientation),
  // 21 p1-p2 lies within this segment, 22 this segment lies within p1-p2, 0 on one line otherwise.
  // Null arrays give -2.
  virtual int CheckOverlap(const double p1[3], const double p2[3], double tol) const;
  virtual int CheckPoint(const CKelGePoint3d& p, double tol) const;
  // -1 the segment is shorter than tol, 0 p is off the line, 1 within tol of the start, 2 within tol of the
  // end, 3 strictly between the ends, 4 on the line outside the segment. A null p gives 0.
  virtual int CheckPoint(const double p[3], double tol) const;
  // The 2-D point test of (p.x, p.y) against the XY projection of this segment (CKelGeLineSeg2d::CheckPoint).
  virtual int CheckPoint2d(const CKelGePoint3d& p, double tol) const;
  // Both ends moved by v * d.
  virtual void Move(const CKelGeVector3d& v, double d);
  // mode 0 intersects the segments, mode 1 the lines through them (other values: segments when testing the
  // ends, lines in the plane). 0 found (out written), 1 none, -1 a segment shorter than tol, -2 parallel,
  // -3 skew. out is written only when the result is 0.
  virtual int GetIntersection(int mode, const CKelGeLineSeg3d& s, double tol, CKelGePoint3d& out) const;

private:
  CKelGePoint3d m_start;
  CKelGePoint3d m_end;
};
