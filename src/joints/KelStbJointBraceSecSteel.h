// CKelStbJointBraceSecSteel: the brace joint KelStbJointBraceSecSteel (kind "BRACE_SECSTEEL"): the end of a
// section-steel brace with its plate, weld and cut angles and lengths, a bolt run and an optional splice plate.
// The bar brace joint derives it.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointBraceSecSteel : public CKelStbJoint {
public:
  explicit CKelStbJointBraceSecSteel(CKelStbManager* pManager);
  ~CKelStbJointBraceSecSteel() override;

  bool Load(kel::XmlReader& reader) override;
  // The common attributes, then this kind's; id_plate_spl and gus_clear only when id_plate_spl is 0 or more.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointBraceSecSteel" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // Reads the one attribute the reader stands on: this kind's names, else the common ones. False only when
  // the name or value cannot be read.
  virtual bool LoadAttribute(kel::XmlReader& reader);

  // INT_MIN or DBL_MIN until given.
  virtual double GetThick() const { return m_dThick; }
  virtual double GetWeldAngle() const { return m_dWeldAngle; }
  virtual double GetSteelAngle() const { return m_dSteelAngle; }
  virtual double GetCutAngle() const { return m_dCutAngle; }
  virtual double GetWeldLength() const { return m_dWeldLength; }
  virtual double GetSteelLength() const { return m_dSteelLength; }
  virtual double GetWeldSteelLength() const { return m_dWeldSteelLength; }
  virtual double GetCutLength() const { return m_dCutLength; }
  // A copy of the steel grade.
  virtual std::wstring GetStrength() const { return m_sStrength; }
  virtual int GetIdBolt() const { return m_nIdBolt; }
  virtual int GetIdBoltNum() const { return m_nIdBoltNum; }
  virtual double GetBoltOffset() const { return m_dBoltOffset; }
  // The splice plate; below 0 (-1 after construction) means none.
  virtual int GetIdPlateSpl() const { return m_nIdPlateSpl; }
  virtual double GetGusClear() const { return m_dGusClear; }

  // Stores every argument as given (a null text gives an empty one); the kind is "BRACE_SECSTEEL". True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, double thick, double weldAngle,
           double steelAngle, double cutAngle, double weldLength, double steelLength, double weldSteelLength,
           double cutLength, const wchar_t* szStrength, int idBolt, int idBoltNum, double boltOffset, int idCoord,
           int idCoordNum, double weight, int idPlateSpl, double gusClear);
  // The same with the caller's kind (the bar brace uses it). True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double thick,
           double weldAngle, double steelAngle, double cutAngle, double weldLength, double steelLength,
           double weldSteelLength, double cutLength, const wchar_t* szStrength, int idBolt, int idBoltNum,
           double boltOffset, int idCoord, int idCoordNum, double weight, int idPlateSpl, double gusClear);

  // Sized, so that the bar brace can walk the rows it keeps.
  static const KelStbAttribute<CKelStbJointBraceSecSteel> kAttributes[14];

protected:
  // LoadAttribute for a name and value already read: this kind's table, else the common attributes.
  void LoadAttributeValue(const std::wstring& name, const std::wstring& value);

  double m_dThick = DBL_MIN;
  double m_dWeldAngle = DBL_MIN;
  double m_dSteelAngle = DBL_MIN;
  double m_dCutAngle = DBL_MIN;
  double m_dWeldLength = DBL_MIN;
  double m_dSteelLength = DBL_MIN;
  double m_dWeldSteelLength = DBL_MIN;
  double m_dCutLength = DBL_MIN;
  std::wstring m_sStrength;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  double m_dBoltOffset = DBL_MIN;
  int m_nIdPlateSpl = -1;
  double m_dGusClear = DBL_MIN;
};
