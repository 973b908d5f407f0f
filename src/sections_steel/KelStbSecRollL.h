// CKelStbSecRollL: an angle shape StbSecRoll-L of the steel shape library.
#pragma once

#include <cfloat>
#include <climits>
#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeSpec.h"

class CKelStbSecRollL : public CKelStbSecAbstract {
public:
  explicit CKelStbSecRollL(CKelStbManager* pManager);
  ~CKelStbSecRollL() override = default;

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "CKelStbSecRollL::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "CKelStbSecRollL::Save".
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecRoll-L" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return SEC_ROLL_L; }

  // Stores the name, the type and every dimension as given (null texts as empty), and the side unless INT_MIN; no
  // name is built. Always true.
  bool Set(const wchar_t* szName, const wchar_t* szType, double A, double B, double t1, double t2, double r1,
           double r2, int nSide);

  const std::wstring& GetType() const { return m_sType; }
  double GetA() const { return m_dA; }
  double GetB() const { return m_dB; }
  double GetT1() const { return m_dT1; }
  double GetT2() const { return m_dT2; }
  double GetR1() const { return m_dR1; }
  double GetR2() const { return m_dR2; }
  // INT_MIN until given; zero false, any other value true.
  int GetSide() const { return m_nSide; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecRollL> kAttributes[];

private:
  std::wstring m_sType;
  double m_dA = DBL_MIN;
  double m_dB = DBL_MIN;
  double m_dT1 = DBL_MIN;
  double m_dT2 = DBL_MIN;
  double m_dR1 = DBL_MIN;
  double m_dR2 = DBL_MIN;
  int m_nSide = INT_MIN;

  static double CKelStbSecRollL::*const kDimFields[];
  static const kel::steel::ShapeSpec<CKelStbSecRollL> kSpec;
};
