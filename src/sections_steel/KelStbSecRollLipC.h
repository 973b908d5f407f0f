// CKelStbSecRollLipC: a lipped channel shape StbSecRoll-LipC of the steel shape library.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeSpec.h"

class CKelStbSecRollLipC : public CKelStbSecAbstract {
public:
  explicit CKelStbSecRollLipC(CKelStbManager* pManager);
  ~CKelStbSecRollLipC() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecRollLipC::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbSecRollLipC::Save".
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecRoll-LipC" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return SEC_ROLL_LIP_C; }

  // Stores the name, the type and every dimension as given (null texts as empty), and the side unless INT_MIN; no
  // name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double H, double A, double C, double t, int nSide);

  const std::wstring& GetType() const { return m_sType; }
  double GetH() const { return m_dH; }
  double GetA() const { return m_dA; }
  double GetC() const { return m_dC; }
  double GetT() const { return m_dT; }
  // INT_MIN until given; zero false, any other value true.
  int GetSide() const { return m_nSide; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecRollLipC> kAttributes[];

private:
  std::wstring m_sType;
  double m_dH = DBL_MIN;
  double m_dA = DBL_MIN;
  double m_dC = DBL_MIN;
  double m_dT = DBL_MIN;
  int m_nSide = INT_MIN;

  static double CKelStbSecRollLipC::*const kDimFields[];
  static const kel::steel::ShapeSpec<CKelStbSecRollLipC> kSpec;
};
