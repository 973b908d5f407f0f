// CKelStbSecBarArrangement: the bar arrangement container of a section (StbSecBar_Arrangement), a list of bar
// sets of any kind; the base of the column, beam and foundation containers.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/KelStbElement.h"
#include "sections_concrete/KelStbSecBarArrangementAbstract.h"

class CKelStbSecBarArrangement : public CKelStbElement {
public:
  explicit CKelStbSecBarArrangement(CKelStbManager* pManager);
  ~CKelStbSecBarArrangement() override;

  // An empty element logs its empty-element text and keeps the bar sets held; otherwise the sets held are
  // deleted and the child elements read, each bar set element by its 1.x name (unknown children are logged
  // and skipped). False when a child's name cannot be read or a bar set fails to load (the sets read before
  // it stay); the reader is then brought to the end of this element, so that the parent can go on after it.
  bool Load(kel::XmlReader& reader) override;
  // Start tag, every bar set in list order, end tag; false (logged) at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The first bar set whose position equals the text ignoring case; null when none (or for a null text).
  // The set stays owned by the container.
  virtual CKelStbSecBarArrangementAbstract* FindByPos(const wchar_t* szPos) const;
  // The kind of the first bar set; NONE_SBA when there is none. The other sets are not looked at.
  virtual SEC_BAR_ARRANGEMENT_ENUM GetKind() const;
  // The rows of the text dump: each bar set's rows in list order.
  virtual void Dump(std::FILE* file) const;

  int GetCount() const { return static_cast<int>(m_barSets.size()); }
  // The set at that position; null for an index outside 0 to count - 1. Owned by the container.
  CKelStbSecBarArrangementAbstract* GetAt(const int& nIndex) const;

  // Each AddBarSet creates one bar set with the container's manager, fills it with that set's Set (every
  // argument passed on as given) and appends it; true when it was appended.
  //
  // A rectangular column set the same over the column: the main, second main, axial, band and bar spacing
  // designations, their five strengths, N_main_X_1st, N_main_Y_1st, N_main_total, pitch_band,
  // N_band_direction_X, N_band_direction_Y, N_main_X_2nd, N_main_Y_2nd, N_2nd_main_X_1st, N_2nd_main_X_2nd,
  // N_2nd_main_Y_1st, N_2nd_main_Y_2nd, N_axial, pitch_bar_spacing, N_bar_spacing_X, N_bar_spacing_Y.
  bool AddBarSet(const wchar_t* szDMain, const wchar_t* szD2ndMain, const wchar_t* szDAxial, const wchar_t* szDBand,
                 const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
                 const wchar_t* szStrengthAxial, const wchar_t* szStrengthBand, const wchar_t* szStrengthBarSpacing,
                 int nMainX1st, int nMainY1st, int nMainTotal, double dPitchBand, int nBandDirectionX,
                 int nBandDirectionY, int nMainX2nd, int nMainY2nd, int n2ndMainX1st, int n2ndMainX2nd,
                 int n2ndMainY1st, int n2ndMainY2nd, int nAxial, double dPitchBarSpacing, int nBarSpacingX,
                 int nBarSpacingY);
  // A beam set the same over the beam, with the arguments of its Set.
  bool AddBarSet(const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st, int nMainBottom1st,
                 int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain, const wchar_t* szDWeb,
                 const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain, const wchar_t* szStrength2ndMain,
                 const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb, const wchar_t* szStrengthBarSpacing,
                 int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd, int nMainBottom3rd, int n2ndMainTop1st,
                 int n2ndMainTop2nd, int n2ndMainTop3rd, int n2ndMainBottom1st, int n2ndMainBottom2nd,
                 int n2ndMainBottom3rd, int nWeb, int nBarSpacing, double dPitchBarSpacing);
  // A beam set at one position of a start-centre-end arrangement, with the arguments of its Set.
  bool AddBarSet(const wchar_t* szPos, const wchar_t* szDMain, const wchar_t* szDStirrup, int nMainTop1st,
                 int nMainBottom1st, int nStirrup, double dPitchStirrup, const wchar_t* szD2ndMain,
                 const wchar_t* szDWeb, const wchar_t* szDBarSpacing, const wchar_t* szStrengthMain,
                 const wchar_t* szStrength2ndMain, const wchar_t* szStrengthStirrup, const wchar_t* szStrengthWeb,
                 const wchar_t* szStrengthBarSpacing, int nMainTop2nd, int nMainTop3rd, int nMainBottom2nd,
                 int nMainBottom3rd, int n2ndMainTop1st, int n2ndMainTop2nd, int n2ndMainTop3rd,
                 int n2ndMainBottom1st, int n2ndMainBottom2nd, int n2ndMainBottom3rd, int nWeb, int nBarSpacing,
                 double dPitchBarSpacing);
  // A rectangular footing layer: position, diameter and count (null pointers: unset), strength (may be null).
  bool AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount, const wchar_t* szStrength);
  // A strip footing layer: position, diameter, count and pitch (null pointers: not given), strength (may be
  // null).
  bool AddBarSet(const wchar_t* szPos, const double* pDiameter, const int* pCount, const double* pPitch,
                 const wchar_t* szStrength);

protected:
  // One kind of bar set a container reads: its element names and how it is made.
  struct BarSetKind {
    const wchar_t* name13;
    const wchar_t* name20;
    std::unique_ptr<CKelStbSecBarArrangementAbstract> (*create)(CKelStbManager* pManager);
    const wchar_t* standard20 = nullptr;  // the 2.0.2 schema's name, read beside name20 where it differs
  };
  // Every bar set kind, in the order the names are compared: the four column sets, the three beam sets, the
  // four foundation sets.
  static std::span<const BarSetKind> BarSetKinds();

  // The 2.0 load of the containers: the attributes (readAttributes, called when the element has any), then an
  // empty element logs its text and keeps the sets; otherwise the sets are replaced by the children read by
  // their 2.0 names among the kinds given. On failure the reader is brought to the end of the element.
  bool LoadWithAttributes(kel::XmlReader& reader, const wchar_t* className, std::span<const BarSetKind> kinds,
                          const std::function<bool(kel::XmlReader&)>& readAttributes);
  // Every bar set's Save in list order; false at the first failing one.
  bool SaveBarSets(kel::XmlWriter& writer) const;
  // Every bar set's Dump in list order.
  void DumpBarSets(std::FILE* file) const;

private:
  // Replaces the sets by the child elements whose names (2.0 or 1.x) are those of the kinds.
  bool LoadBarSets(kel::XmlReader& reader, const wchar_t* className, std::span<const BarSetKind> kinds, bool is20);

  std::vector<std::unique_ptr<CKelStbSecBarArrangementAbstract>> m_barSets;
};
