// CKelStbJointBraceBar: the brace joint KelStbJointBraceBar (kind "BRACE_BAR"): the end of a bar brace, a
// section-steel brace joint with an hg plate (sizes, weld and gusset lengths, grade).
#pragma once

#include <cfloat>
#include <string>

#include "joints/KelStbJointBraceSecSteel.h"

class CKelStbJointBraceBar : public CKelStbJointBraceSecSteel {
public:
  explicit CKelStbJointBraceBar(CKelStbManager* pManager);
  ~CKelStbJointBraceBar() override;

  // The hg attributes first, then those of the section-steel brace, then the common ones.
  bool Load(kel::XmlReader& reader) override;
  // The common attributes, thick, strength, id_bolt, id_bolt_num, bolt_offset, then the hg attributes; never
  // the angles, the four lengths, id_plate_spl or gus_clear, even when they were read.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointBraceBar" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // DBL_MIN until given.
  double GetHgThick() const { return m_dHgThick; }
  double GetHgLength() const { return m_dHgLength; }
  double GetHgWidth() const { return m_dHgWidth; }
  double GetHgWeldLength() const { return m_dHgWeldLength; }
  double GetHgGusLength() const { return m_dHgGusLength; }
  // A copy of the hg plate's grade.
  std::wstring GetHgStrength() const { return m_sHgStrength; }
  // The steel plate weight of the hg plate (thick, length, width).
  double GetHgWeight() const;

  // The section-steel form with kind "BRACE_BAR", 0.0 in the angles, the four lengths and gus_clear and -1
  // in id_plate_spl; then the hg fields as given (a null text gives an empty one). True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, const wchar_t* szStrength,
           int idBolt, int idBoltNum, double boltOffset, int idCoord, int idCoordNum, double weight, double hgThick,
           double hgLength, double hgWidth, double hgWeldLength, double hgGusLength, const wchar_t* szHgStrength);

  static const KelStbAttribute<CKelStbJointBraceBar> kAttributes[];

private:
  double m_dHgThick = DBL_MIN;
  double m_dHgLength = DBL_MIN;
  double m_dHgWidth = DBL_MIN;
  double m_dHgWeldLength = DBL_MIN;
  double m_dHgGusLength = DBL_MIN;
  std::wstring m_sHgStrength;
  // True while the angles and lengths hold the fillers of Set rather than values read: those are not written.
  bool m_bSetFillers = false;
};
