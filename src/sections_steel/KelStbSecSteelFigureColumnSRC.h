// CKelStbSecSteelFigureColumnSRC: the ST-Bridge 2.0 steel figure StbSecSteelFigureColumn_SRC of an SRC
// column section: base type, joints at top and bottom, embedded length and the steel parts.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelColumnSRCAbstract.h"

class CKelStbSecSteelFigureColumnSRC : public CKelStbElement {
public:
  explicit CKelStbSecSteelFigureColumnSRC(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureColumnSRC() override;

  // An element without attributes loads. Parts of the three variant names are read with their variant and
  // appended in document order; a part that fails fails the figure and is not kept. Other children are
  // logged and skipped.
  bool Load(kel::XmlReader& reader) override;
  // The attributes that are set, then every part in order.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureColumn_SRC" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Empty, INT_MIN or DBL_MIN until read.
  const std::wstring& GetBaseType() const { return m_sBaseType; }
  int GetJointIdTop() const { return m_nJointIdTop; }
  int GetJointIdBottom() const { return m_nJointIdBottom; }
  double GetLengthEmbedded() const { return m_dLengthEmbedded; }
  const std::vector<std::unique_ptr<CKelStbSecSteelColumnSRCAbstract>>& GetParts() const { return m_parts; }

  // The figure's own header and value rows, then every part's.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureColumnSRC> kAttributes[];

private:
  std::wstring m_sBaseType;
  int m_nJointIdTop = INT_MIN;
  int m_nJointIdBottom = INT_MIN;
  double m_dLengthEmbedded = DBL_MIN;
  std::vector<std::unique_ptr<CKelStbSecSteelColumnSRCAbstract>> m_parts;
};
