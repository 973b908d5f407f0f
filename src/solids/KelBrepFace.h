// Face of a shell: an ordered list of owned loops.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solids/KelBrepEdge.h"

class CKelBrepArchive;
class CKelBrepLoop;
class CKelBrepShell;
class CKelGePoint3dArray;
class CKelLogOut;

class CKelBrepFace {
public:
  // The face's record header: the loop count and 4 bytes written as zero and ignored on reading.
  struct stHeader {
    std::int32_t nLoopCount = 0;
    std::int32_t nReserved = 0;
  };

  // shell: the owner (not owned).
  explicit CKelBrepFace(CKelBrepShell* shell);
  ~CKelBrepFace();

  CKelBrepFace(const CKelBrepFace&) = delete;
  CKelBrepFace& operator=(const CKelBrepFace&) = delete;

  // -1: no operation sets it; the dump shows it.
  int GetId() const { return m_Id; }
  int GetLoopCount() const { return static_cast<int>(m_vpLoop.size()); }
  // Null outside 0 to count - 1; the face keeps ownership.
  CKelBrepLoop* GetLoop(int index) const;
  CKelBrepShell* GetShell() const { return m_pShell; }
  // Deletes every loop.
  void Clear();

  // Appends the loop and takes it over (null is ignored).
  void AddLoop(CKelBrepLoop* loop);
  // Builds a loop from corner points (CKelBrepLoop::SetPoints); one with fewer than 3 references is deleted
  // and gives false (vertices it added to the solid stay).
  bool AddLoop(const CKelGePoint3dArray& points, bool bInner);
  // The new edges of every loop, in order (see CKelBrepLoop::AddEdges).
  int AddEdges(stBrepEdgeList& edges) const;
  // (0, 0, 0), then the centre of the first loop when there is one.
  void GetCenter(double out[3]) const;

  // Reads or writes the record; reading returns the header bytes present (the loops are not counted).
  int Serialize(CKelBrepArchive& ar);
  void LogOut(CKelLogOut& log) const;

private:
  int m_Id = -1;
  CKelBrepShell* m_pShell;
  std::vector<std::unique_ptr<CKelBrepLoop>> m_vpLoop;
};
