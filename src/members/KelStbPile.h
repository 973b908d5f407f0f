// CKelStbPile: one pile StbPile at a node, with its section, kind, offsets, top level and lengths; pile kinds.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// The index of the pile kind "RC" (0), "S" (1) or "PC" (2), compared exactly (case counts); -1 for any other.
int PileKindToIndex(const wchar_t* kind);
// The text of the pile kind index 0, 1 or 2; empty for any other index.
std::wstring PileKindFromIndex(int index);

class CKelStbPile : public CKelStbIdElement {
public:
  explicit CKelStbPile(CKelStbManager* pManager);
  ~CKelStbPile() override = default;

  // False when the element has no attribute at all; unknown attributes (the other version's node name too)
  // are logged and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name, node id, section id and kind_structure are stored as given (a null text as empty); the offsets,
  // the top level and the three lengths only when not DBL_MIN. Always true.
  bool Set(int id, const wchar_t* name, int idNode, int idSection, const wchar_t* kindStructure, double offsetX,
           double offsetY, double levelTop, double lengthAll, double lengthHead, double lengthFoot);

  const std::wstring& GetName() const { return m_sName; }
  int GetIdNode() const { return m_nIdNode; }
  int GetIdSection() const { return m_nIdSection; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  double GetOffsetX() const { return m_dOffsetX; }
  double GetOffsetY() const { return m_dOffsetY; }
  double GetLevelTop() const { return m_dLevelTop; }
  double GetLengthAll() const { return m_dLengthAll; }
  double GetLengthHead() const { return m_dLengthHead; }
  double GetLengthFoot() const { return m_dLengthFoot; }

  // The pile's node.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbPile> kAttributes[];

private:
  std::wstring m_sName;
  int m_nIdNode = INT_MIN;
  int m_nIdSection = INT_MIN;
  std::wstring m_sKindStructure;
  double m_dOffsetX = DBL_MIN;
  double m_dOffsetY = DBL_MIN;
  double m_dLevelTop = DBL_MIN;
  double m_dLengthAll = DBL_MIN;
  double m_dLengthHead = DBL_MIN;
  double m_dLengthFoot = DBL_MIN;
};
