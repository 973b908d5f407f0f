// CKelStbJointGusset1: the gusset joint KelStbJointGusset1 (kinds "CG_GUS1P", "CG_GUS1R"): one gusset plate with
// its junction part, angles and a bolt run.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointGusset1 : public CKelStbJoint {
public:
  explicit CKelStbJointGusset1(CKelStbManager* pManager);
  ~CKelStbJointGusset1() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointGusset1" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }
  // DBL_MIN until given.
  virtual double GetBoltOffset() const { return m_dBoltOffset; }

  // Stores every argument (a null text gives an empty one); the kind is the caller's, any text. True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double thick,
           double width, double height, double junctionPos, double junctionPos2, double junctionWidth,
           double junctionHeight, double slopeAngle, double edgeAngle, const wchar_t* szKatabaType, int idBolt,
           int idBoltNum, double boltOffset, const wchar_t* szStrength, int idCoord, int idCoordNum,
           double weight);

  // INT_MIN or DBL_MIN until given.
  double GetThick() const { return m_dThick; }
  double GetWidth() const { return m_dWidth; }
  double GetHeight() const { return m_dHeight; }
  double GetJunctioPos() const { return m_dJunctionPos; }
  double GetJunctioPos2() const { return m_dJunctionPos2; }
  double GetJunctionWidth() const { return m_dJunctionWidth; }
  double GetJunctionHeight() const { return m_dJunctionHeight; }
  double GetSlopeAngle() const { return m_dSlopeAngle; }
  double GetEdgeAngle() const { return m_dEdgeAngle; }
  const std::wstring& GetKatabaType() const { return m_sKatabaType; }
  int GetIdBolt() const { return m_nIdBolt; }
  int GetIdBoltNum() const { return m_nIdBoltNum; }
  const std::wstring& GetStrengthPl() const { return m_sStrength; }

  static const KelStbAttribute<CKelStbJointGusset1> kAttributes[];

private:
  double m_dThick = DBL_MIN;
  double m_dWidth = DBL_MIN;
  double m_dHeight = DBL_MIN;
  double m_dJunctionPos = DBL_MIN;
  double m_dJunctionPos2 = DBL_MIN;
  double m_dJunctionWidth = DBL_MIN;
  double m_dJunctionHeight = DBL_MIN;
  double m_dSlopeAngle = DBL_MIN;
  double m_dEdgeAngle = DBL_MIN;
  std::wstring m_sKatabaType;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  double m_dBoltOffset = DBL_MIN;
  std::wstring m_sStrength;
};
