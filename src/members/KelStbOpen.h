// CKelStbOpen: one rectangular opening StbOpen of a slab, by position, size and rotation.
#pragma once

#include <cfloat>
#include <climits>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbOpen : public CKelStbElement {
public:
  explicit CKelStbOpen(CKelStbManager* pManager);
  ~CKelStbOpen() override;

  // Unknown attributes are logged as "CKelStbOpen::Load 未対応の属性[%s]\n". False without any attribute.
  bool Load(kel::XmlReader& reader) override;
  // Writes all six attributes, set or not.
  bool Save(kel::XmlWriter& writer) override;
  // "StbOpen" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // INT_MIN and DBL_MIN until a document gives them.
  int GetIdSection() const { return m_nIdSection; }
  double GetPositionX() const { return m_dPositionX; }
  double GetPositionY() const { return m_dPositionY; }
  double GetLengthX() const { return m_dLengthX; }
  double GetLengthY() const { return m_dLengthY; }
  double GetRotate() const { return m_dRotate; }

  static const KelStbAttribute<CKelStbOpen> kAttributes[];

private:
  int m_nIdSection = INT_MIN;
  double m_dPositionX = DBL_MIN;
  double m_dPositionY = DBL_MIN;
  double m_dLengthX = DBL_MIN;
  double m_dLengthY = DBL_MIN;
  double m_dRotate = DBL_MIN;
};
