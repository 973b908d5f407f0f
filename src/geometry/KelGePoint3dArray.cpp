// An ordered list of 3-D points that can refuse near-duplicates.
#include "geometry/KelGePoint3dArray.h"

#include <cstddef>

// Keeps points in insertion order and can filter out near-duplicates as they arrive. Each way of
// adding ends in the Add that takes a point, which asks Find whether an equal one is held. Find
// scans from the front with the point's own IsEqual, so the tolerance belongs to the call and not
// to the list. Reads check the index first and report failure instead of going out of range.
CKelGePoint3dArray::CKelGePoint3dArray(bool allowDuplicates) : m_bAllowDuplicates(allowDuplicates) {}

int CKelGePoint3dArray::GetCount() const
{
  return static_cast<int>(m_points.size());
}

void CKelGePoint3dArray::Clear()
{
  m_points.clear();
}

bool CKelGePoint3dArray::Add(double x, double y, double z, double tol, bool force)
{
  return Add(CKelGePoint3d(x, y, z), tol, force);
}

bool CKelGePoint3dArray::Add(const double p[3], double tol, bool force)
{
  if (!p)
    return false;
  return Add(CKelGePoint3d(p[0], p[1], p[2]), tol, force);
}

bool CKelGePoint3dArray::Add(const CKelGePoint3d& p, double tol, bool force)
{
  // The cheap flags come first, so the linear search runs only when a refusal is possible. With
  // (0, 0, 0) held and tol 0.1, (0.05, 0, 0) is refused and (0.2, 0, 0) is appended.
  if (!force && !m_bAllowDuplicates && Find(p, tol) >= 0)
    return false;
  m_points.push_back(p);
  return true;
}

int CKelGePoint3dArray::Add(const CKelGePoint3dArray& other, double tol, bool force)
{
  // A copy, so that adding an array to itself does not walk a list that grows under it.
  const std::vector<CKelGePoint3d> points = other.m_points;
  for (const CKelGePoint3d& p : points)
    Add(p.GetPoint(), tol, force);
  // Refused points are counted too, so this is not the number appended; compare GetCount before
  // and after for that.
  return static_cast<int>(points.size());
}

bool CKelGePoint3dArray::RemoveLast()
{
  // pop_back on an empty vector is undefined behaviour.
  if (m_points.empty())
    return false;
  m_points.pop_back();
  return true;
}

const double* CKelGePoint3dArray::GetPoint(int i) const
{
  if (!IsValidIndex(i))
    return nullptr;
  return m_points[static_cast<std::size_t>(i)].GetPoint();
}

bool CKelGePoint3dArray::GetPoint(int i, double xyz[3]) const
{
  if (!xyz)
    return false;
  // The outputs go by reference, so an invalid index leaves xyz zeroed, whereas a null xyz returns
  // before the index is looked at.
  return GetPoint(i, xyz[0], xyz[1], xyz[2]);
}

bool CKelGePoint3dArray::GetPoint(int i, double& x, double& y, double& z) const
{
  x = y = z = 0.0;
  if (!IsValidIndex(i))
    return false;
  m_points[static_cast<std::size_t>(i)].GetPoint(x, y, z);
  return true;
}

bool CKelGePoint3dArray::GetPoint(int i, CKelGePoint3d& out) const
{
  out.SetPoint(0.0, 0.0, 0.0);
  if (!IsValidIndex(i))
    return false;
  out = m_points[static_cast<std::size_t>(i)];
  return true;
}

bool CKelGePoint3dArray::IsValidIndex(int i) const
{
  return 0 <= i && i < GetCount();
}

int CKelGePoint3dArray::Find(const double p[3], double tol) const
{
  if (!p)
    return -1;
  return Find(p[0], p[1], p[2], tol);
}

int CKelGePoint3dArray::Find(const CKelGePoint3d& p, double tol) const
{
  return Find(p.GetPointX(), p.GetPointY(), p.GetPointZ(), tol);
}

int CKelGePoint3dArray::Find(double x, double y, double z, double tol) const
{
  // The first match wins, not the nearest: with (0, 0, 0) and (0.9, 0, 0) held and tol 1,
  // searching for (0.9, 0, 0) gives 0.
  for (std::size_t i = 0; i < m_points.size(); ++i)
    if (m_points[i].IsEqual(x, y, z, tol))
      return static_cast<int>(i);
  return -1;
}
