// CKelStbJointShapeHFlange: the flange splice StbJointShapeHFlange of a joint shape: the flange bolt layout,
// the outside splice plate and the optional inside splice plates. Base of the flange parts of the cross and T
// joint shapes.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

struct stStbJointShapeH;

class CKelStbJointShapeHFlange : public CKelStbElement {
public:
  explicit CKelStbJointShapeHFlange(CKelStbManager* pManager);
  ~CKelStbJointShapeHFlange() override;

  // Subclasses read and write the same attributes under their own element name (and log under this class).
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The flange values of the record; an e2 within -0.0001..0.0001 becomes unset, and the inside plate is
  // copied only when the record's inside length lies outside that band (else it keeps what it held). True.
  bool SetFromStruct(const stStbJointShapeH& record);

  bool IsZigzag() const { return m_bIsZigzag; }
  // INT_MIN or DBL_MIN until read or set.
  int GetNf() const { return m_nNf; }
  int GetMf() const { return m_nMf; }
  double GetE2() const { return m_dE2; }
  double GetInsideLength() const { return m_dInsideLength; }

  // The part's header row (under the element name of its class) and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointShapeHFlange> kAttributes[];

private:
  bool m_bIsZigzag = false;
  int m_nNf = INT_MIN;
  int m_nMf = INT_MIN;
  double m_dG1 = DBL_MIN;
  double m_dG2 = DBL_MIN;
  double m_dPitch = DBL_MIN;
  double m_dE1 = DBL_MIN;
  double m_dE2 = DBL_MIN;
  double m_dOutsideThickness = DBL_MIN;
  double m_dOutsideWidth = DBL_MIN;
  double m_dOutsideLength = DBL_MIN;
  double m_dInsideThickness = DBL_MIN;
  double m_dInsideWidth = DBL_MIN;
  double m_dInsideLength = DBL_MIN;
};
