// CKelStbJointGusset2: the gusset joint KelStbJointGusset2 (kind "CG_GUS2"): a gusset plate with a splice plate,
// each with its own grade, and the splice plate's coordinate run and stored weight.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointGusset2 : public CKelStbJoint {
public:
  explicit CKelStbJointGusset2(CKelStbManager* pManager);
  ~CKelStbJointGusset2() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointGusset2" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // Stores every argument (a null text gives an empty one); the kind becomes "CG_GUS2". True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, double width, double height,
           double splThick, double splWidth, double splHeight, double splPosX, double splPosY, double slopeAngle,
           int idBolt, int idBoltNum, const wchar_t* szStrength, const wchar_t* szStrengthSpl, int idCoord,
           int idCoordNum, int splIdCoord, int splIdCoordNum, double weight, double splWeight);

  // INT_MIN or DBL_MIN until given.
  double GetThick() const { return m_dThick; }
  double GetWidth() const { return m_dWidth; }
  double GetHeight() const { return m_dHeight; }
  double GetSplThick() const { return m_dSplThick; }
  double GetSplWidth() const { return m_dSplWidth; }
  double GetSplHeight() const { return m_dSplHeight; }
  double GetSplPosX() const { return m_dSplPosX; }
  double GetSplPosY() const { return m_dSplPosY; }
  double GetSlopeAngle() const { return m_dSlopeAngle; }
  int GetIdBolt() const { return m_nIdBolt; }
  int GetIdBoltNum() const { return m_nIdBoltNum; }
  const std::wstring& GetStrengthPl() const { return m_sStrength; }
  const std::wstring& GetStrengthSpl() const { return m_sStrengthSpl; }
  int GetSplIdCoord() const { return m_nSplIdCoord; }
  int GetSplIdCoordNum() const { return m_nSplIdCoordNum; }
  // A stored value, never computed.
  double GetSplWeight() const { return m_dSplWeight; }

  static const KelStbAttribute<CKelStbJointGusset2> kAttributes[];

private:
  double m_dThick = DBL_MIN;
  double m_dWidth = DBL_MIN;
  double m_dHeight = DBL_MIN;
  double m_dSplThick = DBL_MIN;
  double m_dSplWidth = DBL_MIN;
  double m_dSplHeight = DBL_MIN;
  double m_dSplPosX = DBL_MIN;
  double m_dSplPosY = DBL_MIN;
  double m_dSlopeAngle = DBL_MIN;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  std::wstring m_sStrength;
  std::wstring m_sStrengthSpl;
  int m_nSplIdCoord = INT_MIN;
  int m_nSplIdCoordNum = INT_MIN;
  double m_dSplWeight = DBL_MIN;
};
