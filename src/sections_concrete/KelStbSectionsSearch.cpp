// CKelStbSections: the searches for a section like a new one, and free names for new S column sections.
#include <algorithm>
#include <climits>
#include <cfloat>
#include <string_view>

#include "core/KelStbXml.h"
#include "platform/Format.h"
#include "sections_concrete/KelStbSecColumnCFT.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSecColumnRC.h"
#include "sections_concrete/KelStbSecFoundationRC.h"
#include "sections_concrete/KelStbSections.h"
#include "sections_steel/KelStbSecBaseConventional_S.h"
#include "sections_steel/KelStbSecBaseProduct.h"
#include "sections_steel/KelStbSecBeamS.h"
#include "sections_steel/KelStbSecBraceS.h"
#include "sections_steel/KelStbSecColumnS.h"

namespace {

// Every search compares the name exactly, so each looks only at the sections of that name (the list's
// index) and keeps the first of them, in list order, that meets the other criteria.

// A required name or base: null reads as empty.
std::wstring_view Required(const wchar_t* text) { return text ? text : L""; }

// A required text compared ignoring case; null reads as empty.
bool SameIgnoringCase(const std::wstring& field, const wchar_t* text) { return IsSameName(field, text ? text : L""); }
// Optional criteria: null, INT_MIN and DBL_MIN match anything.
bool MatchesExact(const std::wstring& field, const wchar_t* text) { return !text || field == text; }
// Only a null pointer drops the criterion. An empty text is a real one and is compared with the
// field like any other, so a caller with nothing to ask for must pass null, not L"".
bool MatchesIgnoringCase(const std::wstring& field, const wchar_t* text) { return !text || IsSameName(field, text); }
// INT_MIN is the only wildcard: 0 and -1 are ordinary values that the field has to equal. A field
// that itself holds INT_MIN is found only when the caller leaves the criterion open.
bool Matches(int field, int value) { return value == INT_MIN || field == value; }
// The comparison is exact, with no tolerance: a stored 40.0 does not match 40.001. DBL_MIN is the
// smallest positive normal double, not the most negative one, so 0.0 and negative numbers remain
// usable as criteria. A NaN on either side matches nothing, unless the criterion is DBL_MIN.
bool Matches(double field, double value) { return value == DBL_MIN || field == value; }
// Adds a second way to leave a number open: a null pointer, or a pointer to DBL_MIN, which the
// double overload then accepts. Null is tested first, so the pointer is read only when there is
// one.
bool Matches(double field, const double* value) { return !value || Matches(field, *value); }

// Turns the outcome of a search into the value the public methods return: the id of the section
// found, or -1 when the search gave null.
template <class S>
int IdOf(const S* section) {
  return section ? section->GetId() : -1;
}

// Whether the S column section has that conventional base with a base plate; nothing is created.
bool HasBasePlate(CKelStbSecColumnS& section, bool bTop) {
  // The first argument is false so that asking about a base does not add one to the section. The
  // getter is not callable on a const section, which is why this helper and the S column search
  // take theirs by non-const reference although they only read.
  CKelStbSecBaseConventional_S* base = section.GetSecBaseConventional(false, bTop);
  // A base without a plate gives the same answer as no base at all, so a search cannot tell these
  // two apart.
  return base && base->GetSecBasePlate(false);
}

// Compares the section's base product with the record wanted. Unlike the optional criteria, a null
// record is not a wildcard: it asks for a section that has no product.
bool MatchesProduct(CKelStbSecColumnS& section, const stStbSecBaseProduct* pBaseProduct) {
  const CKelStbSecBaseProduct* product = section.GetSecBaseProduct(false);
  // When at least one side is missing, the two match only if both are. A section with a product is
  // therefore refused for a null record, and a section without one is refused for any record
  // given.
  if (!product || !pBaseProduct) return !product && !pBaseProduct;
  // Both sides exist here. Company and code alone decide; whatever else the product or the record
  // holds does not affect the match.
  return product->GetProductCompany() == pBaseProduct->product_company &&
         product->GetProductCode() == pBaseProduct->product_code;
}

}  // namespace

// Returns the id of the first RC column section of that name meeting all criteria, or -1. The name
// and the main and band bar texts are required: passing null for one of them finds only sections
// where it is empty. The remaining parameters can be left open with null for texts and DBL_MIN for
// numbers.
int CKelStbSections::FindSecColumnRC(
    const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dReinforcementBand, const wchar_t* floor,
    const wchar_t* kindColumn, const wchar_t* dReinforcement2ndMain, const wchar_t* dReinforcementAxial,
    const wchar_t* dBarSpacing, const wchar_t* strengthConcrete, const wchar_t* strengthReinforcementMain,
    const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthReinforcementAxial,
    const wchar_t* strengthReinforcementBand, const wchar_t* strengthBarSpacing, double depthCoverStartX,
    double depthCoverEndX, double depthCoverStartY, double depthCoverEndY, const wchar_t* kindReinforcementCorner,
    double intervalReinforcement, double centerReinforcementStartX, double centerReinforcementEndX,
    double centerReinforcementStartY, double centerReinforcementEndY) const {
  // The lambda refers to the parameters by reference, which is sound because it is used only while
  // FindNamed runs. The name is not tested again inside it, since the lookup hands over only
  // sections of that name.
  return IdOf(m_columnRC.FindNamed(Required(name), [&](const CKelStbSecColumnRC& s) {
    // Every criterion is joined by &&, so the first mismatch ends the test for this section. The
    // floor is the one text compared with case: "1f" does not find a section on "1F", while the
    // other texts ignore case.
    return SameIgnoringCase(s.GetDReinforcementMain(), dReinforcementMain) &&
           SameIgnoringCase(s.GetDReinforcementBand(), dReinforcementBand) && MatchesExact(s.GetFloor(), floor) &&
           MatchesIgnoringCase(s.GetKindColumn(), kindColumn) &&
           MatchesIgnoringCase(s.GetDReinforcement2ndMain(), dReinforcement2ndMain) &&
           MatchesIgnoringCase(s.GetDReinforcementAxial(), dReinforcementAxial) &&
           MatchesIgnoringCase(s.GetDBarSpacing(), dBarSpacing) &&
           MatchesIgnoringCase(s.GetStrengthConcrete(), strengthConcrete) &&
           MatchesIgnoringCase(s.GetStrengthReinforcementMain(), strengthReinforcementMain) &&
           MatchesIgnoringCase(s.GetStrengthReinforcement2ndMain(), strengthReinforcement2ndMain) &&
           MatchesIgnoringCase(s.GetStrengthReinforcementAxial(), strengthReinforcementAxial) &&
           MatchesIgnoringCase(s.GetStrengthReinforcementBand(), strengthReinforcementBand) &&
           MatchesIgnoringCase(s.GetStrengthBarSpacing(), strengthBarSpacing) &&
           Matches(s.GetDepthCoverStartX(), depthCoverStartX) && Matches(s.GetDepthCoverEndX(), depthCoverEndX) &&
           Matches(s.GetDepthCoverStartY(), depthCoverStartY) && Matches(s.GetDepthCoverEndY(), depthCoverEndY) &&
           MatchesIgnoringCase(s.GetKindReinforcementCorner(), kindReinforcementCorner) &&
           Matches(s.GetIntervalReinforcement(), intervalReinforcement) &&
           Matches(s.GetCenterReinforcementStartX(), centerReinforcementStartX) &&
           Matches(s.GetCenterReinforcementEndX(), centerReinforcementEndX) &&
           Matches(s.GetCenterReinforcementStartY(), centerReinforcementStartY) &&
           Matches(s.GetCenterReinforcementEndY(), centerReinforcementEndY);
  }));
}

// Finds an S column section by its own fields and by its base. The product and the two plate flags
// have no open value: null means no product, and false means that no plate may be there. A caller
// who passes false for bTopPlate will not find a section whose head base has a plate.
int CKelStbSections::FindSecColumnS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn,
                                    int direction, const wchar_t* baseType, const stStbSecBaseProduct* pBaseProduct,
                                    bool bBottomPlate, bool bTopPlate) const {
  return IdOf(m_columnS.FindNamed(Required(name), [&](CKelStbSecColumnS& s) {
    // The flags are compared for equality, not just required when true. With bBottomPlate true and
    // bTopPlate false, a section with plates at both ends fails on the last test, and one with a
    // plate at the foot only passes.
    return MatchesExact(s.GetFloor(), floor) && MatchesIgnoringCase(s.GetKindColumn(), kindColumn) &&
           Matches(s.GetDirection(), direction) && MatchesIgnoringCase(s.GetBaseType(), baseType) &&
           MatchesProduct(s, pBaseProduct) && HasBasePlate(s, false) == bBottomPlate &&
           HasBasePlate(s, true) == bTopPlate;
  }));
}

// Finds a CFT column section by its own fields only. Base plates and products are not compared as
// they are for S columns, so of two sections that differ just in those, the first in the list is
// returned.
int CKelStbSections::FindSecColumnCFT(const wchar_t* name, const wchar_t* floor, const wchar_t* kindColumn,
                                      const wchar_t* strengthConcrete, int direction, int enbeddedLength,
                                      const wchar_t* baseType) const {
  return IdOf(m_columnCFT.FindNamed(Required(name), [&](const CKelStbSecColumnCFT& s) {
    // Direction and embedded length are ints, so INT_MIN leaves them open, whereas an embedded
    // length of 0 asks for sections that store exactly 0.
    return MatchesExact(s.GetFloor(), floor) && MatchesIgnoringCase(s.GetKindColumn(), kindColumn) &&
           MatchesIgnoringCase(s.GetStrengthConcrete(), strengthConcrete) && Matches(s.GetDirection(), direction) &&
           Matches(s.GetEnbeddedLength(), enbeddedLength) && MatchesIgnoringCase(s.GetBaseType(), baseType);
  }));
}

// Works like the RC column search, with the main bar and stirrup texts required next to the name.
// The three flags are ints rather than bools so that they have a third state: 0 and 1 must equal
// the stored value, INT_MIN accepts either.
int CKelStbSections::FindSecBeamRC(const wchar_t* name, const wchar_t* dReinforcementMain, const wchar_t* dStirrup,
                                   const wchar_t* floor, const wchar_t* kindBeam, int isFoundation, int isCanti,
                                   int isOutIn, const wchar_t* dReinforcement2ndMain,
                                   const wchar_t* dReinforcementWeb, const wchar_t* dBarSpacing,
                                   const wchar_t* strengthConcrete, const wchar_t* strengthReinforcementMain,
                                   const wchar_t* strengthReinforcement2ndMain, const wchar_t* strengthStirrup,
                                   const wchar_t* strengthReinforcementWeb, const wchar_t* strengthBarSpacing,
                                   double depthCoverLeft, double depthCoverRight, double depthCoverTop,
                                   double depthCoverBottom, double intervalReinforcement,
                                   double centerReinforcementTop, double centerReinforcementBottom) const {
  return IdOf(m_beamRC.FindNamed(Required(name), [&](const CKelStbSecBeamRC& s) {
    // Null for the main bars or the stirrup reads as empty and so rejects a section that has a
    // text there. From the floor onwards null, INT_MIN or DBL_MIN skips the test.
    return SameIgnoringCase(s.GetDReinforcementMain(), dReinforcementMain) &&
           SameIgnoringCase(s.GetDStirrup(), dStirrup) && MatchesExact(s.GetFloor(), floor) &&
           MatchesIgnoringCase(s.GetKindBeam(), kindBeam) && Matches(s.GetIsFoundation(), isFoundation) &&
           Matches(s.GetIsCanti(), isCanti) && Matches(s.GetIsOutIn(), isOutIn) &&
           MatchesIgnoringCase(s.GetDReinforcement2ndMain(), dReinforcement2ndMain) &&
           MatchesIgnoringCase(s.GetDReinforcementWeb(), dReinforcementWeb) &&
           MatchesIgnoringCase(s.GetDBarSpacing(), dBarSpacing) &&
           MatchesIgnoringCase(s.GetStrengthConcrete(), strengthConcrete) &&
           MatchesIgnoringCase(s.GetStrengthReinforcementMain(), strengthReinforcementMain) &&
           MatchesIgnoringCase(s.GetStrengthReinforcement2ndMain(), strengthReinforcement2ndMain) &&
           MatchesIgnoringCase(s.GetStrengthStirrup(), strengthStirrup) &&
           MatchesIgnoringCase(s.GetStrengthReinforcementWeb(), strengthReinforcementWeb) &&
           MatchesIgnoringCase(s.GetStrengthBarSpacing(), strengthBarSpacing) &&
           Matches(s.GetDepthCoverLeft(), depthCoverLeft) && Matches(s.GetDepthCoverRight(), depthCoverRight) &&
           Matches(s.GetDepthCoverTop(), depthCoverTop) && Matches(s.GetDepthCoverBottom(), depthCoverBottom) &&
           Matches(s.GetIntervalReinforcement(), intervalReinforcement) &&
           Matches(s.GetCenterReinforcementTop(), centerReinforcementTop) &&
           Matches(s.GetCenterReinforcementBottom(), centerReinforcementBottom);
  }));
}

// Name, floor, kind and the cantilever flag are all that is compared. Anything else the section
// holds may differ from the new one, so a hit does not prove that the two are equal throughout.
int CKelStbSections::FindSecBeamS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBeam,
                                  int isCanti) const {
  return IdOf(m_beamS.FindNamed(Required(name), [&](const CKelStbSecBeamS& s) {
    return MatchesExact(s.GetFloor(), floor) && MatchesIgnoringCase(s.GetKindBeam(), kindBeam) &&
           Matches(s.GetIsCanti(), isCanti);
  }));
}

// With floor and kind both null this returns the first brace section of that name.
int CKelStbSections::FindSecBraceS(const wchar_t* name, const wchar_t* floor, const wchar_t* kindBrace) const {
  return IdOf(m_braceS.FindNamed(Required(name), [&](const CKelStbSecBraceS& s) {
    return MatchesExact(s.GetFloor(), floor) && MatchesIgnoringCase(s.GetKindBrace(), kindBrace);
  }));
}

// The covers come as pointers here, so a caller can leave one open with null as well as with
// DBL_MIN. A pointer to 0.0 asks for a stored cover of exactly 0.0.
int CKelStbSections::FindSecFoundationRC(const wchar_t* name, const wchar_t* strengthConcrete,
                                         const double* pDepthCoverTop, const double* pDepthCoverBottom,
                                         const double* pDepthCoverSide) const {
  return IdOf(m_foundationRC.FindNamed(Required(name), [&](const CKelStbSecFoundationRC& s) {
    return MatchesIgnoringCase(s.GetStrengthConcrete(), strengthConcrete) &&
           Matches(s.GetDepthCoverTop(), pDepthCoverTop) && Matches(s.GetDepthCoverBottom(), pDepthCoverBottom) &&
           Matches(s.GetDepthCoverSide(), pDepthCoverSide);
  }));
}

// Returns the base name itself when no S column name gets in its way, else the base name with "_"
// and one more than the highest number in use. With "C1" and "C1_3" present, "C1" gives "C1_4";
// gaps are not filled. The name is not reserved: a second call before a section takes it gives the
// same answer.
std::wstring CKelStbSections::GetUniqueSecColumnSName(const wchar_t* baseName) const {
  std::wstring result(Required(baseName));
  const std::size_t length = result.size();
  // Suffixes are ints as _wtoi reads them (saturating), so one more than the highest is counted in 64 bits.
  long long highest = -1;
  // Visits the names that begin with the base name, including the base name itself and longer ones
  // that merely share the beginning, such as "C10" for "C1".
  m_columnS.ForEachNameStartingWith(result, [&](const std::wstring& name) {
    // The length test comes first, so the character after the base name is looked at only where
    // there is one.
    const bool numbered = name.size() > length && name[length] == L'_';
    // A name without the underscore counts as 0, so "C1" or "C10" alone already leads to "C1_1".
    // Reading starts just behind the underscore; for a name ending in it that is the terminating
    // null, still inside the string. The template argument is needed because highest and the
    // parsed number have different types.
    highest = std::max<long long>(highest, numbered ? kel::ParseInt(name.c_str() + length + 1) : 0);
  });
  // Still -1 when no name raised it, so the base name is returned without a suffix.
  if (highest < 0) return result;
  return result + kel::FormatText(L"_%lld", highest + 1);
}
