// Loop of a face: an ordered list of references into the solid's vertices, and the hole flag.
#pragma once

#include <cstdint>
#include <vector>

#include "solids/KelBrepEdge.h"

class CKelBrepArchive;
class CKelBrepFace;
class CKelBrepSolid;
class CKelBrepVertex;
class CKelGePoint3dArray;
class CKelLogOut;

class CKelBrepLoop {
public:
  // The loop's record header.
  struct stHeader {
    std::int32_t nVertexCount = 0;
    std::int32_t bInner = 0;  // non-zero: a hole loop
  };

  // face: the owner (not owned); the solid is reached through it and its shell.
  explicit CKelBrepLoop(CKelBrepFace* face);
  ~CKelBrepLoop();

  CKelBrepLoop(const CKelBrepLoop&) = delete;
  CKelBrepLoop& operator=(const CKelBrepLoop&) = delete;

  // References, null ones included (a bad index read from a file leaves a null in its place).
  int GetVertexCount() const { return static_cast<int>(m_vpVertex.size()); }
  // Null outside 0 to count - 1, and for a null reference.
  CKelBrepVertex* GetVertex(int index) const;
  bool GetInner() const { return m_bInner; }
  CKelBrepFace* GetFace() const { return m_pFace; }
  // The owning solid through the face and its shell; null when any of them is missing.
  CKelBrepSolid* GetSolid() const;

  // Appends a reference (not owned; the solid owns its vertices).
  void AddVertex(CKelBrepVertex* vertex);
  // Rebuilds the references from corner points: each point reuses the solid's first vertex within the
  // manager's point tolerance or adds a new vertex to the solid, and every vertex used lists this loop.
  // Nothing is built when the loop has no solid.
  void SetPoints(const CKelGePoint3dArray& points, bool bInner);
  // Adds the loop's sides to the edge list ({a, b} and {b, a} are one edge; a found edge counts one more
  // use) and returns the number of new edges. Sides with a null reference are skipped.
  int AddEdges(stBrepEdgeList& edges) const;
  // True when the unit normals (absolute components) of every corner triple spread by at most tol.
  bool IsPlanar(double tol) const;
  // The mean of the referenced vertices (null ones skipped) into out; false and (0, 0, 0) without references.
  bool GetCenter(double out[3]) const;

  // Reads or writes the record; reading returns the header bytes present + 4 per index read.
  int Serialize(CKelBrepArchive& ar);
  void LogOut(CKelLogOut& log) const;

  bool m_bInner = false;  // the loop is a hole

private:
  CKelBrepFace* m_pFace;
  std::vector<CKelBrepVertex*> m_vpVertex;
};
