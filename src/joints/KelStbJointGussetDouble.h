// CKelStbJointGussetDouble: the gusset joint KelStbJointGussetDouble (kind "CG_GUS_DBL"): a pair of plates at a
// distance, with a second coordinate run and a second stored weight.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointGussetDouble : public CKelStbJoint {
public:
  explicit CKelStbJointGussetDouble(CKelStbManager* pManager);
  ~CKelStbJointGussetDouble() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointGussetDouble" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }
  // DBL_MIN until given.
  virtual double GetBoltOffset() const { return m_dBoltOffset; }

  // Stores every argument (a null text gives an empty one); the kind becomes "CG_GUS_DBL". True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord, int idCoordNum,
           double weight, const wchar_t* szStrength, double plDist, int idCoord2, int idCoordNum2, double weight2,
           int idBolt, int idBoltNum, double boltOffset);

  // INT_MIN or DBL_MIN until given.
  double GetThick() const { return m_dThick; }
  const std::wstring& GetStrengthPl() const { return m_sStrength; }
  double GetPlDist() const { return m_dPlDist; }
  int GetIdCoord2() const { return m_nIdCoord2; }
  int GetIdCoordNum2() const { return m_nIdCoordNum2; }
  // A stored value, never computed.
  double GetWeight2() const { return m_dWeight2; }
  int GetIdBolt() const { return m_nIdBolt; }
  int GetIdBoltNum() const { return m_nIdBoltNum; }

  static const KelStbAttribute<CKelStbJointGussetDouble> kAttributes[];

private:
  double m_dThick = DBL_MIN;
  std::wstring m_sStrength;
  double m_dPlDist = DBL_MIN;
  int m_nIdCoord2 = INT_MIN;
  int m_nIdCoordNum2 = INT_MIN;
  double m_dWeight2 = DBL_MIN;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  double m_dBoltOffset = DBL_MIN;
};
