// Key plan of a KBR file: a level or a grid line with its name and vertices.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CKelBrepArchive;
class CKelBrepManager;
class CKelBrepVertex;
class CKelGePoint3d;
class CKelLogOut;

class CKelBrepKeyPlan {
public:
  enum enType {
    TYPE_NONE = -1,       // new key plan
    TYPE_LEVEL = 0,       // one vertex carries the height in Z
    TYPE_Y_GRID = 1,      // grid line at a Y value (one vertex)
    TYPE_X_GRID = 2,      // grid line at an X value (one vertex)
    TYPE_LINE_GRID = 3,   // grid line through two distinct points
  };

  // The record header: vertex count, type and the name in code page 932, zero-terminated in 16 bytes.
  struct stHeader {
    std::int32_t nVertexCount = 0;
    std::int32_t m_nType = 0;
    char szName[16] = {};
  };
  static constexpr int kHeaderSize = 24;
  // Longest name, in code-page-932 bytes, that the writer stores; a longer one is written as an empty name.
  static constexpr int kMaxNameBytes = 11;

  // manager: not owned.
  explicit CKelBrepKeyPlan(CKelBrepManager* manager);
  ~CKelBrepKeyPlan();

  CKelBrepKeyPlan(const CKelBrepKeyPlan&) = delete;
  CKelBrepKeyPlan& operator=(const CKelBrepKeyPlan&) = delete;

  int GetVertexCount() const { return static_cast<int>(m_vpVertex.size()); }
  // Null outside 0 to count - 1.
  CKelBrepVertex* GetVetex(int index) const;
  int GetType() const { return m_nType; }
  std::wstring GetName() const { return m_sName; }
  CKelBrepManager* GetManager() const { return m_pManager; }

  // Appends the vertex and takes it over (null is ignored); its index stays as it is.
  void AddVertex(CKelBrepVertex* vertex);
  // A level (0: value in Z), Y grid (1: in Y) or X grid (2: in X) with one vertex: 0. Type below -1 or 3:
  // -1, nothing changed; type -1 or 4 and above: -1 after storing type and name, no vertex added.
  int Set(int type, const wchar_t* name, double value);
  // A key plan through p1 and p2 (one vertex when they are equal within 0.0001): 0. Type below 1: -1; type 3
  // with equal points: -2; nothing changed then.
  int Set(int type, const wchar_t* name, const CKelGePoint3d& p1, const CKelGePoint3d& p2);
  // Forward conversion of every vertex (p' = M p + origin).
  void Transform(const double origin[3], const double axes[9]);

  // Reads or writes the record; reading returns the header bytes present + 28 per vertex.
  int Serialize(CKelBrepArchive& ar);
  void LogOut(CKelLogOut& log) const;

  int m_nType = TYPE_NONE;
  std::wstring m_sName;

private:
  CKelBrepManager* m_pManager;
  std::vector<std::unique_ptr<CKelBrepVertex>> m_vpVertex;
};
