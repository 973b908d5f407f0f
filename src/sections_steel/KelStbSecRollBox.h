// CKelStbSecRollBox: a rolled box shape (square tube) StbSecRoll-BOX of the steel shape library.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeSpec.h"

class CKelStbSecRollBox : public CKelStbSecAbstract {
public:
  explicit CKelStbSecRollBox(CKelStbManager* pManager);
  ~CKelStbSecRollBox() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecRollBox::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbSecRollBox::Save".
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecRoll-BOX" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return SEC_ROLL_BOX; }

  // Stores the name, the type and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t, double R);

  const std::wstring& GetType() const { return m_sType; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT() const { return m_dT; }
  double GetR() const { return m_dR; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecRollBox> kAttributes[];

private:
  std::wstring m_sType;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT = DBL_MIN;
  double m_dR = DBL_MIN;

  static double CKelStbSecRollBox::*const kDimFields[];
  static const kel::steel::ShapeSpec<CKelStbSecRollBox> kSpec;
};
