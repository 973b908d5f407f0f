// CKelStbPlate: one diaphragm or rib plate KelStbDiaRibPlate: sizes, grade, a cut, a kind and a run of
// coordinates; its weight is computed.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbPlate : public CKelStbIdElement {
public:
  explicit CKelStbPlate(CKelStbManager* pManager);
  ~CKelStbPlate() override;

  bool Load(kel::XmlReader& reader) override;
  // Every attribute always (strength also when empty).
  bool Save(kel::XmlWriter& writer) override;
  // "KelStbDiaRibPlate" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Every field replaced as given (unset values too; a null strength empties it). True.
  bool Set(int id, double thick, double width, double height, const wchar_t* szStrength, int cutType,
           double cutLen, int kind, int idCoord, int idCoordNum);

  // INT_MIN or DBL_MIN until given.
  double GetTick() const { return m_dThick; }
  double GetWidth() const { return m_dWidth; }
  double GetHeight() const { return m_dHeight; }
  const std::wstring& GetStrength() const { return m_sStrength; }
  int GetCutType() const { return m_nCutType; }
  double GetCutLen() const { return m_dCutLen; }
  int GetKind() const { return m_nKind; }
  // The run of coordinates: first id and count.
  int GetIdCoord() const { return m_nIdCoord; }
  int GetIdCoordNum() const { return m_nIdCoordNum; }
  // 0.0 for kind 1; otherwise the steel plate weight of (thick, height, width): the height takes the width
  // place, so a plate of width within 0.0001 of zero weighs as a round plate whose diameter is its height.
  double GetWeight() const;

  // Writes no row into the text dump.
  void Dump(std::FILE* file) const { (void)file; }

  static const KelStbAttribute<CKelStbPlate> kAttributes[];

private:
  double m_dThick = DBL_MIN;
  double m_dWidth = DBL_MIN;
  double m_dHeight = DBL_MIN;
  std::wstring m_sStrength;
  int m_nCutType = INT_MIN;
  double m_dCutLen = DBL_MIN;
  int m_nKind = INT_MIN;
  int m_nIdCoord = INT_MIN;
  int m_nIdCoordNum = INT_MIN;
};
