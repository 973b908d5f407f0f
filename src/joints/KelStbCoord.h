// CKelStbCoord: one coordinate KelStbCoord: a point with a cut type and a cut length.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbCoord : public CKelStbIdElement {
public:
  explicit CKelStbCoord(CKelStbManager* pManager);
  ~CKelStbCoord() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbCoord" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Every field replaced, the point from pPos (X, Y, Z; null keeps the point). True.
  bool Set(int id, const double* pPos, int cutType, double cutLen);

  // DBL_MIN or INT_MIN until given.
  double GetPosX() const { return m_dPosX; }
  double GetPosY() const { return m_dPosY; }
  double GetPosZ() const { return m_dPosZ; }
  int GetCutType() const { return m_nCutType; }
  double GetCutLen() const { return m_dCutLen; }

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbCoord> kAttributes[];

private:
  double m_dPosX = DBL_MIN;
  double m_dPosY = DBL_MIN;
  double m_dPosZ = DBL_MIN;
  int m_nCutType = INT_MIN;
  double m_dCutLen = DBL_MIN;
};
