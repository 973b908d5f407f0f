// CKelStbFooting: one footing StbFooting at a node, with its section, rotation, offsets and added thicknesses.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbFooting : public CKelStbIdElement {
public:
  explicit CKelStbFooting(CKelStbManager* pManager);
  ~CKelStbFooting() override = default;

  // Reads the attributes of the document's version (unknown ones are logged under Load13 or Load20). False
  // when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes of the document's version; false (logged under Save13 or Save20) when a write fails.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name (null: empty), node id, rotate and section id are stored as given, unset values too; the
  // offsets, the bottom level and the four side thicknesses only when not DBL_MIN; the top and bottom
  // thicknesses only when not 0.0. Always true.
  bool Set(int id, const wchar_t* name, int idNode, double rotate, int idSection, double offsetX, double offsetY,
           double levelBottom, double thicknessStartX, double thicknessEndX, double thicknessStartY,
           double thicknessEndY, double thicknessTop, double thicknessBottom);

  const std::wstring& GetName() const { return m_sName; }
  int GetIdNode() const { return m_nIdNode; }
  double GetRotate() const { return m_dRotate; }
  int GetIdSection() const { return m_nIdSection; }
  double GetOffsetX() const { return m_dOffsetX; }
  double GetOffsetY() const { return m_dOffsetY; }
  double GetLevelBottom() const { return m_dLevelBottom; }
  double GetThicknessStartX() const { return m_dThicknessStartX; }
  double GetThicknessEndX() const { return m_dThicknessEndX; }
  double GetThicknessStartY() const { return m_dThicknessStartY; }
  double GetThicknessEndY() const { return m_dThicknessEndY; }
  double GetThicknessTop() const { return m_dThicknessTop; }
  double GetThicknessBottom() const { return m_dThicknessBottom; }

  // The footing's node.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbFooting> kAttributes[];

private:
  std::wstring m_sName;
  int m_nIdNode = INT_MIN;
  double m_dRotate = DBL_MIN;
  int m_nIdSection = INT_MIN;
  double m_dOffsetX = DBL_MIN;
  double m_dOffsetY = DBL_MIN;
  double m_dLevelBottom = DBL_MIN;
  double m_dThicknessStartX = DBL_MIN;
  double m_dThicknessEndX = DBL_MIN;
  double m_dThicknessStartY = DBL_MIN;
  double m_dThicknessEndY = DBL_MIN;
  double m_dThicknessTop = DBL_MIN;
  double m_dThicknessBottom = DBL_MIN;
};
