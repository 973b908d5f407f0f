// CKelStbBase: a column base plate KelStbBase: thickness, plan size, four corners, offset, grade and bolts.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

// The conventional column-base plate of the steel sections derives from it and uses its fields, constructor,
// Set and destructor as its own.
class CKelStbBase : public CKelStbIdElement {
public:
  explicit CKelStbBase(CKelStbManager* pManager);
  ~CKelStbBase() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbBase" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and thick are stored as given (unset too); length_X and length_Y from the pair (null keeps both); the
  // eight corner values from pCorners (corner1_X, corner1_Y, ..., corner4_Y; null keeps them); henshin from
  // its pair (null keeps both); strength when not null; id_bolt, id_bolt_num and temp unless INT_MIN. True.
  bool Set(int id, double thick, const double* pLength, const double* pCorners, const double* pHenshin,
           const wchar_t* szStrength, int idBolt, int idBoltNum, int temp);

  // DBL_MIN (thick, sizes) or INT_MIN until given.
  double GetThick() const { return m_dThick; }
  double GetLengthX() const { return m_dLengthX; }
  double GetLengthY() const { return m_dLengthY; }
  // Corner nPos + 1 (nPos 0 to 3); DBL_MIN for another index.
  double GetCornerX(int nPos) const;
  double GetCornerY(int nPos) const;
  double GetHenshinX() const { return m_dHenshinX; }
  double GetHenshinY() const { return m_dHenshinY; }
  const std::wstring& GetStrength() const { return m_sStrength; }
  int GetIdBolt() const { return m_nIdBolt; }
  int GetIdBoltNum() const { return m_nIdBoltNum; }
  int GetTemp() const { return m_nTemp; }

  void SetThick(double thick) { m_dThick = thick; }
  void SetLengthX(double length) { m_dLengthX = length; }
  void SetLengthY(double length) { m_dLengthY = length; }
  // Corner nPos + 1 (nPos 0 to 3) from the pair X, Y; another index or a null pair changes nothing.
  void SetCorner(int nPos, const double* pXY);
  void SetHenshinX(double henshin) { m_dHenshinX = henshin; }
  void SetHenshinY(double henshin) { m_dHenshinY = henshin; }
  // Null empties the text.
  void SetStrength(const wchar_t* szStrength) { m_sStrength = szStrength ? szStrength : L""; }

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbBase> kAttributes[];

protected:
  // The field of corner nPos + 1 (X or Y); null for an index outside 0 to 3.
  double* CornerField(int nPos, bool bY);

  double m_dThick = DBL_MIN;
  double m_dLengthX = DBL_MIN;
  double m_dLengthY = DBL_MIN;
  double m_dCorner1X = DBL_MIN;
  double m_dCorner1Y = DBL_MIN;
  double m_dCorner2X = DBL_MIN;
  double m_dCorner2Y = DBL_MIN;
  double m_dCorner3X = DBL_MIN;
  double m_dCorner3Y = DBL_MIN;
  double m_dCorner4X = DBL_MIN;
  double m_dCorner4Y = DBL_MIN;
  double m_dHenshinX = DBL_MIN;
  double m_dHenshinY = DBL_MIN;
  std::wstring m_sStrength;
  int m_nIdBolt = INT_MIN;
  int m_nIdBoltNum = INT_MIN;
  int m_nTemp = INT_MIN;
};
