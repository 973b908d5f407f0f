// CKelStbSecShape: the operations every steel shape kind runs the same way, served from the kind's own
// attribute table (S::kAttributes), element name (S::ElementName) and shape traits (S::kTraits). The members are
// defined in KelStbSecShapeImpl.h and instantiated in each kind's .cpp.
#pragma once

#include <cstdio>
#include <span>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElementSpelling.h"
#include "sections_steel/KelStbSecAbstract.h"
#include "sections_steel/KelStbSecShapeTraits.h"

template <class S, SEC_STEEL_ENUM Kind>
class CKelStbSecShape : public CKelStbSecAbstract {
public:
  explicit CKelStbSecShape(CKelStbManager* pManager) : CKelStbSecAbstract(pManager) {}

  // False for an element without attributes or an attribute that cannot be read; an unknown attribute is
  // logged under "<class>::Load" and ignored.
  bool Load(kel::XmlReader& reader) override;
  // False at the first failing write, logged under "<class>::Save".
  bool Save(kel::XmlWriter& writer) override;
  // The kind's element name; a kind whose name the 2.0.2 schema spells apart (S::StandardName20) is written
  // under the name it was read with, or when made here under the name of the document's version.
  const wchar_t* GetElementName() const override;

  using CKelStbSecAbstract::SetByDims;
  using CKelStbSecAbstract::GetDims;
  using CKelStbSecAbstract::IsSame;
  bool SetByDims(const wchar_t* szType, std::span<const double> dims, int nSide) override;
  const std::wstring& GetDims(std::wstring& sType, std::span<double> dims, int& nSide) const override;
  bool IsSame(const wchar_t* szType, std::span<const double> dims, int nSide) const override;
  SEC_STEEL_ENUM GetShapeKind() const override { return Kind; }

  // Its header row and its value row.
  void Dump(std::FILE* file) const;

private:
  static constexpr bool kHasStandardName = requires { S::StandardName20; };

  KelStbElementSpelling m_spelling;

  S& Self() { return static_cast<S&>(*this); }
  const S& Self() const { return static_cast<const S&>(*this); }
};
