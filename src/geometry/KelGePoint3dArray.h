// An ordered list of 3-D points that can refuse near-duplicates.
#pragma once

#include "geometry/KelGePoint3d.h"

#include <vector>

class CKelGePoint3dArray {
public:
  // allowDuplicates false refuses a point equal (within the tolerance of the Add) to one already held.
  explicit CKelGePoint3dArray(bool allowDuplicates = true);
  CKelGePoint3dArray(const CKelGePoint3dArray& other) = default;
  CKelGePoint3dArray& operator=(const CKelGePoint3dArray& other) = default;
  virtual ~CKelGePoint3dArray() = default;

  int GetCount() const;

  virtual void Clear();
  virtual bool Add(double x, double y, double z, double tol, bool force);
  // A null p gives false.
  virtual bool Add(const double p[3], double tol, bool force);
  // Without force, when duplicates are not allowed and Find(p, tol) finds a point: false, nothing added.
  // Otherwise appended, true.
  virtual bool Add(const CKelGePoint3d& p, double tol, bool force);
  // Adds each of other's points in order (other may be this array); returns other's count as it was.
  virtual int Add(const CKelGePoint3dArray& other, double tol, bool force);
  // False when empty; else removes the last point.
  virtual bool RemoveLast();
  // Null for an invalid index; the pointer is valid until the array changes.
  virtual const double* GetPoint(int i) const;
  virtual bool GetPoint(int i, double xyz[3]) const;
  // Outputs zeroed first; false for an invalid index.
  virtual bool GetPoint(int i, double& x, double& y, double& z) const;
  // out set to (0, 0, 0) first; false for an invalid index.
  virtual bool GetPoint(int i, CKelGePoint3d& out) const;
  // 0 <= i < count.
  virtual bool IsValidIndex(int i) const;
  // A null p gives -1.
  virtual int Find(const double p[3], double tol) const;
  virtual int Find(const CKelGePoint3d& p, double tol) const;
  // Index of the first point equal within tol (IsEqual), -1 when none.
  virtual int Find(double x, double y, double z, double tol) const;

private:
  std::vector<CKelGePoint3d> m_points;
  bool m_bAllowDuplicates;
};
