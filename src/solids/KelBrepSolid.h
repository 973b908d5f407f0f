// Solid of a KBR file: product attributes, the vertex list, an outer shell and inner shells.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "solids/KelBrepEdge.h"

class CKelBrepArchive;
class CKelBrepManager;
class CKelBrepShell;
class CKelBrepVertex;
class CKelGePoint3d;
class CKelLogOut;

// The product attributes of one solid, in the defaults of a new solid.
struct T_SolidProductInfo {
  int m_Id = -1;           // solid id
  int m_nBuino = 0;        // part-position number
  int m_nBuhinno = 0;      // part number
  int m_nSpCode = 0;       // SP code
  int m_nSeihinGrp = 0;    // product group number
  int m_nKai = -1;         // floor number
  int m_nSyuzai = -1;      // main-member code
  double m_dWeight = 0.0;  // weight
  std::wstring m_sSeihinGrp;  // product group text
  std::wstring m_sListName;   // list name
  std::wstring m_sSizeStr;    // size text
  std::wstring m_sAiban;      // match mark
  std::wstring m_sKoku;       // text attribute
  std::wstring m_sSeihin;     // product text
  std::wstring m_sKikaku;     // standard text
  std::wstring m_sMark;       // mark
};

class CKelBrepSolid {
public:
  // manager: not owned, gives the point tolerance; id replaces the -1 of m_Id.
  explicit CKelBrepSolid(CKelBrepManager* manager, int id = -1);
  ~CKelBrepSolid();

  CKelBrepSolid(const CKelBrepSolid&) = delete;
  CKelBrepSolid& operator=(const CKelBrepSolid&) = delete;

  int GetId() const { return m_info.m_Id; }
  int GetBuino() const { return m_info.m_nBuino; }
  int GetBuhinno() const { return m_info.m_nBuhinno; }
  int GetKaiNo() const { return m_info.m_nKai; }
  int GetSpCode() const { return m_info.m_nSpCode; }
  int GetSeihinGrp() const { return m_info.m_nSeihinGrp; }
  double GetWeight() const { return m_info.m_dWeight; }
  std::wstring GetListName() const { return m_info.m_sListName; }
  std::wstring GetSizeStr() const { return m_info.m_sSizeStr; }
  std::wstring GetMark() const { return m_info.m_sMark; }
  std::wstring GetAiban() const { return m_info.m_sAiban; }
  std::wstring GetKoku() const { return m_info.m_sKoku; }
  std::wstring GetSeihin() const { return m_info.m_sSeihin; }
  std::wstring GetKikaku() const { return m_info.m_sKikaku; }
  std::wstring GetSeihinGrpStr() const { return m_info.m_sSeihinGrp; }
  // The attributes themselves, for program code that builds a solid (the main-member code has no getter).
  T_SolidProductInfo& GetProductInfo() { return m_info; }
  const T_SolidProductInfo& GetProductInfo() const { return m_info; }

  // Null when the solid has none.
  CKelBrepShell* GetOuter() const { return m_pOuter.get(); }
  // Stores the shell and takes it over (an earlier, other outer shell is deleted); true.
  bool SetOuter(CKelBrepShell* shell);
  int GetInnerCount() const { return static_cast<int>(m_vpInner.size()); }
  // Null outside 0 to count - 1.
  CKelBrepShell* GetInner(int index) const;
  // Appends the shell, takes it over and returns the new count (null is ignored: the count stays).
  int AddInner(CKelBrepShell* shell);

  int GetVertexCount() const { return static_cast<int>(m_vpVertex.size()); }
  // Null outside 0 to count - 1.
  CKelBrepVertex* GetVertex(int index) const;
  // Position of that very vertex in the list, -1 when absent (or null).
  int GetVertexIndex(const CKelBrepVertex* vertex) const;
  // First vertex equal to the point within the manager's point tolerance (per axis, inclusive); null when none.
  CKelBrepVertex* FindVertex(const CKelGePoint3d& point) const;
  // Sets the vertex's index to the current count and appends it (ownership passes; null is ignored).
  void AddVertex(CKelBrepVertex* vertex);

  CKelBrepManager* GetManager() const { return m_pManager; }

  // The local frame: origin (0, 0, 0) and identity axes (row by row) until ToLocalCoordinates.
  const double* GetOrigin() const { return m_dOrigin; }
  const double* GetAxes() const { return m_dAxes; }
  // Every vertex of the solid, forward (local to global) or inverse; the loops follow their vertices.
  void Transform(const double origin[3], const double axes[9], bool inverse);
  // Sets the origin to the centre of the outer shell (kept without one, or without faces) and takes every
  // vertex into the solid's frame.
  void ToLocalCoordinates();
  // The edges of the outer shell (CKelBrepShell::AddEdges); without one the list is emptied and 0 returned.
  int AddEdges(stBrepEdgeList& edges) const;

  // Reads or writes the record; reading returns 28 per vertex + the header bytes of the shells, 0 when the
  // record has nothing left (or the archive failed).
  int Serialize(CKelBrepArchive& ar);
  // The solid's block; the flags add the outer shell, the inner shells and the vertex list.
  void LogOut(CKelLogOut& log, bool bOuter, bool bInside, bool bVert) const;

  // The two counts of the file record, as last read or written.
  int nInnerCount = 0;
  int nVertexCount = 0;

private:
  T_SolidProductInfo m_info;
  CKelBrepManager* m_pManager;
  std::unique_ptr<CKelBrepShell> m_pOuter;
  std::vector<std::unique_ptr<CKelBrepShell>> m_vpInner;
  std::vector<std::unique_ptr<CKelBrepVertex>> m_vpVertex;
  double m_dOrigin[3] = {0.0, 0.0, 0.0};
  double m_dAxes[9] = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};
