// CKelStbJointGussetCT: the gusset joint KelStbJointGussetCT (kinds "CG_GUS_CT", "CG_GUS_BT"): a plate with a
// position, the cover and edge sizes of its bt part, stored weights and grades, and an optional splice plate.
// The plate brace joint derives it.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointGussetCT : public CKelStbJoint {
public:
  explicit CKelStbJointGussetCT(CKelStbManager* pManager);
  ~CKelStbJointGussetCT() override;

  // Empties bt_edge_weight (0.0) and bt_edge_strength first, then reads every attribute as LoadAttribute does.
  bool Load(kel::XmlReader& reader) override;
  // The common attributes, then this kind's; bt_edge_weight and bt_edge_strength only for the kind
  // "CG_GUS_BT" (exactly), id_plate_spl and gus_clear only when id_plate_spl is 0 or more.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointGussetCT" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // Reads the one attribute the reader stands on: this kind's names, else the common ones. False only when
  // the name or value cannot be read.
  virtual bool LoadAttribute(kel::XmlReader& reader);

  // INT_MIN or DBL_MIN until given.
  virtual double GetThick() const { return m_dThick; }
  virtual const std::wstring& GetStrengthPl() const { return m_sStrength; }
  virtual int GetIdBolt() const { return m_nIdBolt; }
  virtual int GetIdBoltNum() const { return m_nIdBoltNum; }
  virtual double GetBoltOffset() const { return m_dBoltOffset; }
  virtual double GetPosX() const { return m_dPosX; }
  virtual double GetPosY() const { return m_dPosY; }
  virtual double GetPosZ() const { return m_dPosZ; }
  virtual double GetBtCoverA() const { return m_dBtCoverA; }
  virtual double GetBtCoverB() const { return m_dBtCoverB; }
  virtual double GetBtCoverT() const { return m_dBtCoverT; }
  virtual double GetBtEdgeA() const { return m_dBtEdgeA; }
  virtual double GetBtEdgeB() const { return m_dBtEdgeB; }
  virtual double GetBtEdgeT() const { return m_dBtEdgeT; }
  // Stored values, never computed.
  virtual double GetBtWeight() const { return m_dBtWeight; }
  virtual double GetBtEdgeWeight() const { return m_dBtEdgeWeight; }
  virtual const std::wstring& GetStrengthBt() const { return m_sBtStrength; }
  virtual const std::wstring& GetStrengthBtEdge() const { return m_sBtEdgeStrength; }
  // The splice plate; below 0 (-1 after construction) means none.
  virtual int GetIdPlateSpl() const { return m_nIdPlateSpl; }
  virtual double GetGusClear() const { return m_dGusClear; }

  // Stores every argument (a null text gives an empty one; a null pPos keeps the position, else X, Y, Z are
  // copied); the kind is the caller's, any text. True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szKind, const wchar_t* szAttachFace, double thick,
           int idCoord, int idCoordNum, double weight, const wchar_t* szStrength, int idBolt, int idBoltNum,
           double boltOffset, const double* pPos, double btCoverA, double btCoverB, double btCoverT,
           double btEdgeA, double btEdgeB, double btEdgeT, double btWeight, double btEdgeWeight,
           const wchar_t* szBtStrength, const wchar_t* szBtEdgeStrength, int idPlateSpl, double gusClear);

  // Sized here so that the plate brace joint can walk it.
  static const KelStbAttribute<CKelStbJointGussetCT> kAttributes[20];

protected:
  // LoadAttribute for a name and value already read: this kind's table, else the common attributes.
  void LoadAttributeValue(const std::wstring& name, const std::wstring& value);

  double m_dThick = DBL_MIN;
  std::wstring m_sStrength;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  double m_dBoltOffset = DBL_MIN;
  double m_dPosX = DBL_MIN;
  double m_dPosY = DBL_MIN;
  double m_dPosZ = DBL_MIN;
  double m_dBtCoverA = DBL_MIN;
  double m_dBtCoverB = DBL_MIN;
  double m_dBtCoverT = DBL_MIN;
  double m_dBtEdgeA = DBL_MIN;
  double m_dBtEdgeB = DBL_MIN;
  double m_dBtEdgeT = DBL_MIN;
  double m_dBtWeight = DBL_MIN;
  double m_dBtEdgeWeight = DBL_MIN;
  std::wstring m_sBtStrength;
  std::wstring m_sBtEdgeStrength;
  int m_nIdPlateSpl = -1;
  double m_dGusClear = DBL_MIN;
};
