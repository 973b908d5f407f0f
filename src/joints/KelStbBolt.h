// CKelStbBolt: one bolt group KelStbBolt: kinds, sizes, count, grade, three points and a stored weight.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbBolt : public CKelStbIdElement {
public:
  explicit CKelStbBolt(CKelStbManager* pManager);
  ~CKelStbBolt() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbBolt" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Every field replaced as given (unset values too; a null strength empties it); each point copied X, Y, Z
  // from its array (a null array keeps that point). True.
  bool Set(int id, int kind, int ancKind, double kei, double length, int count, const wchar_t* szStrength,
           const double* pStart, const double* pEnd, const double* pTip, double weight);

  // INT_MIN or DBL_MIN until given.
  int GetKind() const { return m_nKind; }
  int GetAncKind() const { return m_nAncKind; }
  double GetKei() const { return m_dKei; }
  double GetLength() const { return m_dLength; }
  int GetCount() const { return m_nCount; }
  const std::wstring& GetStrength() const { return m_sStrength; }
  double GetStartX() const { return m_dStartX; }
  double GetStartY() const { return m_dStartY; }
  double GetStartZ() const { return m_dStartZ; }
  double GetEndX() const { return m_dEndX; }
  double GetEndY() const { return m_dEndY; }
  double GetEndZ() const { return m_dEndZ; }
  double GetTipX() const { return m_dTipX; }
  double GetTipY() const { return m_dTipY; }
  double GetTipZ() const { return m_dTipZ; }
  // A stored value, never computed.
  double GetWeight() const { return m_dWeight; }

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbBolt> kAttributes[];

private:
  int m_nKind = INT_MIN;
  int m_nAncKind = INT_MIN;
  double m_dKei = DBL_MIN;
  double m_dLength = DBL_MIN;
  int m_nCount = INT_MIN;
  std::wstring m_sStrength;
  double m_dStartX = DBL_MIN;
  double m_dStartY = DBL_MIN;
  double m_dStartZ = DBL_MIN;
  double m_dEndX = DBL_MIN;
  double m_dEndY = DBL_MIN;
  double m_dEndZ = DBL_MIN;
  double m_dTipX = DBL_MIN;
  double m_dTipY = DBL_MIN;
  double m_dTipZ = DBL_MIN;
  double m_dWeight = DBL_MIN;
};
