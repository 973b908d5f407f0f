// CKelStbSecBuildBox: a built-up box shape StbSecBuild-BOX of the steel shape library.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeSpec.h"

class CKelStbSecBuildBox : public CKelStbSecAbstract {
public:
  explicit CKelStbSecBuildBox(CKelStbManager* pManager);
  ~CKelStbSecBuildBox() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecBuildBox::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbSecBuildBox::Save".
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecBuild-BOX" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return SEC_BUILD_BOX; }

  // Stores the name and every dimension as given (null texts as empty); no name is built. Always true.
  bool Set(const wchar_t* szName, double A, double B, double t1, double t2);

  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT1() const { return m_dT1; }
  double GetT2() const { return m_dT2; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBuildBox> kAttributes[];

private:
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT1 = DBL_MIN;
  double m_dT2 = DBL_MIN;

  static double CKelStbSecBuildBox::*const kDimFields[];
  static const kel::steel::ShapeSpec<CKelStbSecBuildBox> kSpec;
};
