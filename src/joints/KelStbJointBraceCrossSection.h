// CKelStbJointBraceCrossSection: the brace joint KelStbJointBraceCrossSection (kind "BRACE_CROSS"): a cover
// part, plate references for its end and wing sides, bolt runs per side and a position.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "joints/KelStbJoint.h"

class CKelStbJointBraceCrossSection : public CKelStbJoint {
public:
  explicit CKelStbJointBraceCrossSection(CKelStbManager* pManager);
  ~CKelStbJointBraceCrossSection() override;

  bool Load(kel::XmlReader& reader) override;
  // The common attributes, then goods_name when not empty, the cover attributes when cover_thick lies
  // outside -0.0001..0.0001, each plate or bolt reference (with its count) when its id is 0 or more, and
  // the position, the two hago widths and gus_clear always.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbJointBraceCrossSection" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;
  void Dump(std::FILE* file) const override { (void)file; }

  // The sides of the getters with nFlg.
  static constexpr int kEnd = 0;
  static constexpr int kWing = 1;

  const std::wstring& GetGoodsName() const { return m_sGoodsName; }
  // INT_MIN or DBL_MIN until given; the plate and bolt ids -1.
  double GetCoverThick() const { return m_dCoverThick; }
  double GetCoverWidth() const { return m_dCoverWidth; }
  double GetCoverHeight() const { return m_dCoverHeight; }
  const std::wstring& GetCoverStrength() const { return m_sCoverStrength; }
  int GetIdPlateHagoEnd() const { return m_nIdPlateHagoEnd; }
  int GetIdPlateHagoWing() const { return m_nIdPlateHagoWing; }
  int GetIdPlateNumHagoWing() const { return m_nIdPlateHagoNumWing; }
  int GetIdPlateGusEnd() const { return m_nIdPlateGusEnd; }
  int GetIdPlateGusWing() const { return m_nIdPlateGusWing; }
  int GetIdPlateNumGusWing() const { return m_nIdPlateGusNumWing; }
  // nFlg: 0 the end side, 1 the wing side; any other value gives INT_MIN or DBL_MIN.
  int GetIdPlateSpl(int nFlg) const;
  int GetIdBolt(int nFlg) const;
  int GetIdBoltNum(int nFlg) const;
  double GetHagoWidth(int nFlg) const;
  double GetPosX() const { return m_dPosX; }
  double GetPosY() const { return m_dPosY; }
  double GetPosZ() const { return m_dPosZ; }
  double GetGusClear() const { return m_dGusClear; }

  // Kind "BRACE_CROSS", id_coord -1, id_coord_num 0, weight 0.0; goods_name only when not null; the cover
  // fields only when cover_thick lies outside -0.0001..0.0001 (cover_strength then only when not null); the
  // rest as given. pPos: three doubles X, Y, Z (null keeps the position). True.
  bool Set(int id, const wchar_t* szName, const wchar_t* szAttachFace, const wchar_t* szGoodsName,
           double coverThick, double coverWidth, double coverHeight, const wchar_t* szCoverStrength,
           int idPlateHagoEnd, int idPlateHagoWing, int idPlateHagoNumWing, int idPlateGusEnd, int idPlateGusWing,
           int idPlateGusNumWing, int idPlateSplEnd, int idPlateSplWing, int idBoltEnd, int idBoltNumEnd,
           int idBoltWing, int idBoltNumWing, const double* pPos, double hagoWidthEnd, double hagoWidthWing,
           double gusClear);

  static const KelStbAttribute<CKelStbJointBraceCrossSection> kAttributes[];

private:
  std::wstring m_sGoodsName;
  double m_dCoverThick = DBL_MIN;
  double m_dCoverWidth = DBL_MIN;
  double m_dCoverHeight = DBL_MIN;
  std::wstring m_sCoverStrength;
  int m_nIdPlateHagoEnd = -1;
  int m_nIdPlateHagoWing = -1;
  int m_nIdPlateHagoNumWing = INT_MIN;
  int m_nIdPlateGusEnd = -1;
  int m_nIdPlateGusWing = -1;
  int m_nIdPlateGusNumWing = INT_MIN;
  int m_nIdPlateSplEnd = -1;
  int m_nIdPlateSplWing = -1;
  int m_nIdBoltEnd = -1;
  int m_nIdBoltNumEnd = INT_MIN;
  int m_nIdBoltWing = -1;
  int m_nIdBoltNumWing = INT_MIN;
  double m_dPosX = DBL_MIN;
  double m_dPosY = DBL_MIN;
  double m_dPosZ = DBL_MIN;
  double m_dHagoWidthEnd = DBL_MIN;
  double m_dHagoWidthWing = DBL_MIN;
  double m_dGusClear = DBL_MIN;
};
