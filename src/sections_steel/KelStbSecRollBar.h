// CKelStbSecRollBar: a round bar shape StbSecRoll-Bar of the steel shape library.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeSpec.h"

class CKelStbSecRollBar : public CKelStbSecAbstract {
public:
  explicit CKelStbSecRollBar(CKelStbManager* pManager);
  ~CKelStbSecRollBar() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecRollBar::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbSecRollBar::Save".
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecRoll-Bar" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return SEC_ROLL_BAR; }

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double R);

  double GetR() const { return m_dR; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecRollBar> kAttributes[];

private:
  double m_dR = DBL_MIN;

  static double CKelStbSecRollBar::*const kDimFields[];
  static const kel::steel::ShapeSpec<CKelStbSecRollBar> kSpec;
};
