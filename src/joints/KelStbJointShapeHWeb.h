// CKelStbJointShapeHWeb: the web splice StbJointShapeHWeb of a joint shape: the web bolt layout and the web
// splice plate. Base of the web parts of the cross and T joint shapes.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

struct stStbJointShapeH;

class CKelStbJointShapeHWeb : public CKelStbElement {
public:
  explicit CKelStbJointShapeHWeb(CKelStbManager* pManager);
  ~CKelStbJointShapeHWeb() override;

  // Subclasses read and write the same attributes under their own element name (and log under this class).
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The web values of the record; an e2 within -0.0001..0.0001 becomes unset. True.
  bool SetFromStruct(const stStbJointShapeH& record);

  // INT_MIN or DBL_MIN until read or set.
  int GetMw() const { return m_nMw; }
  int GetNw() const { return m_nNw; }
  double GetE2() const { return m_dE2; }

  // The part's header row (under the element name of its class) and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbJointShapeHWeb> kAttributes[];

private:
  int m_nMw = INT_MIN;
  int m_nNw = INT_MIN;
  double m_dPitchDepth = DBL_MIN;
  double m_dPitch = DBL_MIN;
  double m_dE1 = DBL_MIN;
  double m_dE2 = DBL_MIN;
  double m_dPlateThickness = DBL_MIN;
  double m_dPlateWidth = DBL_MIN;
  double m_dPlateLength = DBL_MIN;
};
