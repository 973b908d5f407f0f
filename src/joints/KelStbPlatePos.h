// CKelStbPlatePos: one plate position KelStbPlatePos: the plate's id, a kind, a point, two vectors and two
// angles.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbPlatePos : public CKelStbIdElement {
public:
  explicit CKelStbPlatePos(CKelStbManager* pManager);
  ~CKelStbPlatePos() override;

  bool Load(kel::XmlReader& reader) override;
  // Every attribute always.
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbPlatePos" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Every field replaced as given; pPos, pVec and pVecY are three doubles X, Y, Z each (a null array keeps
  // that point or vector). True.
  bool Set(int id, int idPl, int kind, const double* pPos, const double* pVec, const double* pVecY,
           double swingAngle, double postAngle);

  // INT_MIN or DBL_MIN until given.
  int GetIdPl() const { return m_nIdPl; }
  int GetKind() const { return m_nKind; }
  double GetPosX() const { return m_dPosX; }
  double GetPosY() const { return m_dPosY; }
  double GetPosZ() const { return m_dPosZ; }
  double GetVecX() const { return m_dVecX; }
  double GetVecY() const { return m_dVecY; }
  double GetVecZ() const { return m_dVecZ; }
  double GetYVecX() const { return m_dYVecX; }
  double GetYVecY() const { return m_dYVecY; }
  double GetYVecZ() const { return m_dYVecZ; }
  double GetSwingAngle() const { return m_dSwingAngle; }
  double GetPostAngle() const { return m_dPostAngle; }

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbPlatePos> kAttributes[];

private:
  int m_nIdPl = INT_MIN;
  int m_nKind = INT_MIN;
  double m_dPosX = DBL_MIN;
  double m_dPosY = DBL_MIN;
  double m_dPosZ = DBL_MIN;
  double m_dVecX = DBL_MIN;
  double m_dVecY = DBL_MIN;
  double m_dVecZ = DBL_MIN;
  double m_dYVecX = DBL_MIN;
  double m_dYVecY = DBL_MIN;
  double m_dYVecZ = DBL_MIN;
  double m_dSwingAngle = DBL_MIN;
  double m_dPostAngle = DBL_MIN;
};
