// Shell of a solid: an ordered list of owned faces.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "solids/KelBrepEdge.h"

class CKelBrepArchive;
class CKelBrepFace;
class CKelBrepSolid;
class CKelLogOut;

class CKelBrepShell {
public:
  // The shell's record header: the face count and 4 bytes written as zero and ignored on reading.
  struct stHeader {
    std::int32_t nFaceCount = 0;
    std::int32_t nReserved = 0;
  };

  // solid: the owner (not owned).
  explicit CKelBrepShell(CKelBrepSolid* solid);
  ~CKelBrepShell();

  CKelBrepShell(const CKelBrepShell&) = delete;
  CKelBrepShell& operator=(const CKelBrepShell&) = delete;

  int GetFaceCount() const { return static_cast<int>(m_vpFace.size()); }
  // Null outside 0 to count - 1; the shell keeps ownership.
  CKelBrepFace* GetFace(int index) const;
  CKelBrepSolid* GetSolid() const { return m_pSolid; }
  // Deletes every face.
  void Clear();

  // Appends the face, takes it over and returns the new count (null is ignored: the count stays).
  int AddFace(CKelBrepFace* face);
  // Empties the list, collects the edges of every face and returns the list's size; in a closed shell every
  // edge ends with use count 2.
  int AddEdges(stBrepEdgeList& edges) const;
  // The centre of the first face; out is left unchanged when the shell has no faces.
  void GetCenter(double out[3]) const;

  // Reads or writes the record; reading returns the header bytes present (the faces are not counted).
  int Serialize(CKelBrepArchive& ar);
  void LogOut(CKelLogOut& log) const;

private:
  CKelBrepSolid* m_pSolid;
  std::vector<std::unique_ptr<CKelBrepFace>> m_vpFace;
};
