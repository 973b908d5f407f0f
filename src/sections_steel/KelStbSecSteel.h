// CKelStbSecSteel: the steel shape library StbSecSteel: the document's shapes in twelve lists, one per kind,
// found by name or by kind, type, dimensions and side.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeTable.h"

// The shapes of one kind, in the order they were appended; owned by the library.
using KelStbSecSteelList = std::vector<std::unique_ptr<CKelStbSecAbstract>>;

class CKelStbSecSteel : public CKelStbElement {
public:
  explicit CKelStbSecSteel(CKelStbManager* pManager);
  // Deletes the shapes list by list in kind order, each front to back.
  ~CKelStbSecSteel() override;

  // Appends the shapes read to those the library holds. A self-closing element logs
  // "CKelStbSecSteel::Load 空要素のため終了\n"; an unknown child is logged and skipped with its subtree.
  // False when a shape fails to load (it is not kept; the shapes before it stay) or a child's name cannot
  // be read.
  bool Load(kel::XmlReader& reader) override;
  // The element with every shape, lists in kind order; self-closing without shapes. False at the first
  // failing write.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteel" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The first shape, lists in kind order and each front to back, whose name equals the text ignoring case
  // (null reads as empty); null when none. The shape stays owned by the library.
  CKelStbSecAbstract* FindSecSteel(const wchar_t* szName) const;

  // The name of the first shape of the kind whose IsSame(type, dims, side) holds; when none does, a new
  // shape of the kind is given them by SetByDims, appended and its generated name returned. Empty text,
  // with nothing added, for a kind outside 0 to 11, and (logged) for fewer values than the kind has
  // dimensions. The pointer form reads exactly the kind's number of values; null gives none.
  std::wstring FindSecSteelName(int kind, const wchar_t* szType, std::span<const double> dims, int nSide);
  std::wstring FindSecSteelName(int kind, const wchar_t* szType, const double* pDims, int nSide);
  std::wstring FindSecSteelName(int kind, const wchar_t* szType, std::initializer_list<double> dims, int nSide);

  // Each creates a shape of its kind, fills it with the kind's Set (name, type, dimensions and side as
  // given; no name is built and none is checked), appends it to the kind's list and returns true.
  bool AddSecRollH(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                   double r);
  bool AddSecBuildH(const wchar_t* szName, double A, double B, double t1, double t2);
  bool AddSecRollBox(const wchar_t* szName, const wchar_t* szType, double A, double B, double t, double R);
  bool AddSecBuildBox(const wchar_t* szName, double A, double B, double t1, double t2);
  bool AddSecPipe(const wchar_t* szName, double D, double t);
  bool AddSecRollT(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                   double r);
  bool AddSecRollC(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                   double r1, double r2, int nSide);
  bool AddSecRollL(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2,
                   double r1, double r2, int nSide);
  bool AddSecRollLipC(const wchar_t* szName, const wchar_t* szType, double H, double A, double C, double t,
                      int nSide);
  bool AddSecRollFB(const wchar_t* szName, double B, double t);
  bool AddSecRollBar(const wchar_t* szName, double R);
  bool AddSecRollLightC(const wchar_t* szName, const wchar_t* szType, double H, double A, double B, double t,
                        double r, int nSide);

  // The lists, in kind order; valid while the library lives.
  const KelStbSecSteelList& GetSecRollH() const { return m_lists[SEC_ROLL_H]; }
  const KelStbSecSteelList& GetSecBuildH() const { return m_lists[SEC_BUILD_H]; }
  const KelStbSecSteelList& GetSecRollBox() const { return m_lists[SEC_ROLL_BOX]; }
  const KelStbSecSteelList& GetSecBuildBox() const { return m_lists[SEC_BUILD_BOX]; }
  const KelStbSecSteelList& GetSecPipe() const { return m_lists[SEC_PIPE]; }
  const KelStbSecSteelList& GetSecRollT() const { return m_lists[SEC_ROLL_T]; }
  const KelStbSecSteelList& GetSecRollC() const { return m_lists[SEC_ROLL_C]; }
  const KelStbSecSteelList& GetSecRollL() const { return m_lists[SEC_ROLL_L]; }
  const KelStbSecSteelList& GetSecRollLipC() const { return m_lists[SEC_ROLL_LIP_C]; }
  const KelStbSecSteelList& GetSecRollFB() const { return m_lists[SEC_ROLL_FB]; }
  const KelStbSecSteelList& GetSecRollBar() const { return m_lists[SEC_ROLL_BAR]; }
  const KelStbSecSteelList& GetSecRollLightC() const { return m_lists[SEC_ROLL_LIGHT_C]; }

  // Every shape's header and value rows, lists in kind order.
  void Dump(std::FILE* file) const;

private:
  friend class CKelStbSecAbstract;

  // A shape's place in the order FindSecSteel walks the lists: its kind, then its position.
  static std::uint64_t OrderOf(const CKelStbSecAbstract& shape);

  // A new shape of the kind with the library's manager; null for a kind outside 0 to 11.
  std::unique_ptr<CKelStbSecAbstract> MakeShape(int kind) const;
  // Appends the shape to its kind's list and enters it in the lookups; returns it.
  CKelStbSecAbstract* Append(std::unique_ptr<CKelStbSecAbstract> shape);
  // A new shape of the class filled by its Set with the arguments, appended when Set succeeds; Set's result.
  template <class S, class... Args>
  bool AddShape(Args... args);
  // The position of the first shape of the kind that matches; -1 when none.
  long FindMatch(int kind, const wchar_t* szType, std::span<const double> dims, int nSide) const;

  // Called by a shape's edits: out of the lookups before a change, back in after it.
  void LeaveIndex(CKelStbSecAbstract& shape);
  void EnterIndex(CKelStbSecAbstract& shape);
  // The key of the cell of the shape's type and dimensions; false when a dimension lies in no cell (very
  // large or NaN).
  static bool CellKeyOf(const CKelStbSecAbstract& shape, std::uint64_t& key);

  std::array<KelStbSecSteelList, MAX_SEC_STEEL> m_lists;
  // Every shape under the hash of its name folded to lower case.
  CKelStbSecShapeTable m_byName;
  // Per kind: the shapes under the key of their cell, and the positions, ascending, of those in no cell.
  std::array<CKelStbSecShapeTable, MAX_SEC_STEEL> m_byCell;
  std::array<std::vector<std::uint32_t>, MAX_SEC_STEEL> m_uncelled;
};
