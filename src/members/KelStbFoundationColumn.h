// CKelStbFoundationColumn: one foundation column StbFoundationColumn at a node, with its FD block and (2.0) WR block.
#pragma once

#include <cstdio>
#include <set>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbFoundationColumn : public CKelStbIdElement {
public:
  explicit CKelStbFoundationColumn(CKelStbManager* pManager);
  ~CKelStbFoundationColumn() override = default;

  // Reads the attributes of the document's version (unknown ones are logged under Load13 or Load20); a 1.x
  // document fills the FD block only. False when the element has no attribute at all.
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes of the document's version; false (logged under Save13 or Save20) when a write fails.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id, name, node id, kind_structure and the two section ids are stored as given (a null text as empty);
  // rotate, offset_Z, the FD length, offsets and thicknesses and the WR length only when not DBL_MIN. The WR
  // offsets and thicknesses, which only a document gives, are left as they are. Always true.
  bool Set(int id, const wchar_t* name, int idNode, const wchar_t* kindStructure, int idSectionFD, int idSectionWR,
           double rotate, double offsetZ, double lengthFD, double offsetFDX, double offsetFDY,
           double thicknessFDStartX, double thicknessFDEndX, double thicknessFDStartY, double thicknessFDEndY,
           double lengthWR);

  // One block of attributes (FD or WR).
  struct Block {
    int idSection = INT_MIN;
    double length = DBL_MIN;
    double offsetX = DBL_MIN;
    double offsetY = DBL_MIN;
    double thicknessStartX = DBL_MIN;
    double thicknessEndX = DBL_MIN;
    double thicknessStartY = DBL_MIN;
    double thicknessEndY = DBL_MIN;
  };

  const std::wstring& GetName() const { return m_sName; }
  int GetIdNode() const { return m_nIdNode; }
  double GetRotate() const { return m_dRotate; }
  double GetOffsetZ() const { return m_dOffsetZ; }
  const std::wstring& GetKindStructure() const { return m_sKindStructure; }
  Block GetFD() const;
  Block GetWR() const;

  // The foundation column's node.
  void CollectNodeIds(std::set<int>& ids) const override;
  // The header row and value row of the text dump (the FD block only in a 1.x document).
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbFoundationColumn> kAttributes[];

private:
  std::wstring m_sName;
  int m_nIdNode = INT_MIN;
  double m_dRotate = DBL_MIN;
  double m_dOffsetZ = DBL_MIN;
  std::wstring m_sKindStructure;
  int m_nIdSectionFD = INT_MIN;
  double m_dLengthFD = DBL_MIN;
  double m_dOffsetFDX = DBL_MIN;
  double m_dOffsetFDY = DBL_MIN;
  double m_dThicknessFDStartX = DBL_MIN;
  double m_dThicknessFDEndX = DBL_MIN;
  double m_dThicknessFDStartY = DBL_MIN;
  double m_dThicknessFDEndY = DBL_MIN;
  int m_nIdSectionWR = INT_MIN;
  double m_dLengthWR = DBL_MIN;
  double m_dOffsetWRX = DBL_MIN;
  double m_dOffsetWRY = DBL_MIN;
  double m_dThicknessWRStartX = DBL_MIN;
  double m_dThicknessWREndX = DBL_MIN;
  double m_dThicknessWRStartY = DBL_MIN;
  double m_dThicknessWREndY = DBL_MIN;
};
