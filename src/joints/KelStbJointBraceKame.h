// CKelStbJointBraceKame: the brace joint KelStbJointBraceKame (kind "BRACE_KAME"): a plate with a bolt run.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointBraceKame : public CKelStbJoint {
public:
  explicit CKelStbJointBraceKame(CKelStbManager* pManager);
  ~CKelStbJointBraceKame() override;

  bool Load(kel::XmlReader& reader) override;
  // The common attributes, then thick, strength, id_bolt, id_bolt_num, bolt_offset, every one always.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointBraceKame" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // INT_MIN or DBL_MIN until given.
  virtual double GetBoltOffset() const { return m_dBoltOffset; }
  double GetThick() const { return m_dThick; }
  const std::wstring& GetStrengthPl() const { return m_sStrength; }
  int GetIdBolt() const { return m_nIdBolt; }
  int GetIdBoltNum() const { return m_nIdBoltNum; }

  // Stores every argument as given (a null text gives an empty one); the kind is "BRACE_KAME". True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, int idCoord, int idCoordNum,
           double weight, const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset);

  static const KelStbAttribute<CKelStbJointBraceKame> kAttributes[];

private:
  double m_dThick = DBL_MIN;
  std::wstring m_sStrength;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  double m_dBoltOffset = DBL_MIN;
};
