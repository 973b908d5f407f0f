// Vertex of a solid or a key plan: a point with its position in the owner's list and the loops built over it.
#pragma once

#include <vector>

#include "geometry/KelGePoint3d.h"

class CKelBrepArchive;
class CKelBrepLoop;
class CKelLogOut;

class CKelBrepVertex : public CKelGePoint3d {
public:
  // Copies the point's coordinates; index -1, no loops.
  explicit CKelBrepVertex(const CKelGePoint3d& point = CKelGePoint3d());
  ~CKelBrepVertex() override;

  // Position in the owning solid's vertex list once added or read (-1 before); a key plan's vertex keeps the
  // index stored in the file.
  void SetIndex(int index) { m_nIndex = index; }
  int GetIndex() const { return m_nIndex; }

  // The loops that the loop builder made over this vertex (not owned; one entry per loop side). An entry is
  // not removed when its loop is deleted later (CKelBrepFace::Clear): compare entries, do not follow them.
  void AddReference(CKelBrepLoop* loop);
  // Removes the last entry of that loop, if any.
  void RemoveReference(const CKelBrepLoop* loop);
  int GetReferenceCount() const { return static_cast<int>(m_vpLoop.size()); }
  // Null outside 0 to count - 1.
  CKelBrepLoop* GetReference(int index) const;

  // Forward: p' = M p + origin; inverse: p' = Mᵀ (p - origin); axes are the matrix M row by row. A null
  // origin or axes changes nothing.
  void Transform(const double origin[3], const double axes[9], bool inverse);

  // Reads or writes the 28-byte record (x, y, z, index) by the archive's direction; returns 28, or 0 when the
  // read failed.
  int Serialize(CKelBrepArchive& ar);
  void LogOut(CKelLogOut& log) const;

private:
  std::vector<CKelBrepLoop*> m_vpLoop;
  int m_nIndex = -1;
};
