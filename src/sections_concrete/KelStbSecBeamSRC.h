// CKelStbSecBeamSRC: one steel-reinforced-concrete beam section StbSecBeam_SRC: its identity, flags and the
// encased steel (the 2.0 steel figure).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"

class CKelStbSecSteelFigureBeamSRC;
struct stStbSecSteelBeam;

class CKelStbSecBeamSRC : public CKelStbIdElement {
public:
  // Every field unset, no steel figure.
  explicit CKelStbSecBeamSRC(CKelStbManager* pManager);
  ~CKelStbSecBeamSRC() override;

  // Reads the attributes (one vocabulary; "isOutin" in any letter case) and the steel figure child, created
  // when first met; other children are logged and skipped. False when the element has no attribute, a name
  // or value cannot be read, or the steel figure fails to load.
  bool Load(kel::XmlReader& reader) override;
  // Writes the attributes (guid in 2.0 only, the out-in flag as "isOutin") and the steel figure when it
  // exists; false at the first failing write.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and name (null: empty) are stored as given; the steel figure (created when absent) takes the records,
  // the figure kind (0 straight, 1 taper, 2 joint, 3 haunch, 4 five types) and the joint ids. When the
  // figure refuses them the result is false and nothing else changes; otherwise floor and kind are stored
  // when not null and each flag when not INT_MIN.
  bool Set(int id, const wchar_t* name, const std::vector<stStbSecSteelBeam>& records, const wchar_t* floor,
           const wchar_t* kindBeam, int isCanti, int isOutin, int isFoundation, int figureKind, int jointIdStart,
           int jointIdEnd);

  // The steel figure, or null when absent and create is false; created when absent and create is true.
  // Owned by the section.
  CKelStbSecSteelFigureBeamSRC* GetSecSteelFigure(bool create);

  const std::wstring& GetGuid() const { return m_sGuid; }
  const std::wstring& GetName() const { return m_sName; }
  const std::wstring& GetFloor() const { return m_sFloor; }
  const std::wstring& GetKindBeam() const { return m_sKindBeam; }
  // The flags are 1, 0 or INT_MIN when unset.
  int GetIsFoundation() const { return m_nIsFoundation; }
  int GetIsCanti() const { return m_nIsCanti; }
  int GetIsOutin() const { return m_nIsOutin; }

  // The section's rows of the text dump (isFoundation is not among them), then the steel figure's when it
  // exists.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecBeamSRC> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  std::wstring m_sFloor;
  std::wstring m_sKindBeam;
  int m_nIsFoundation = INT_MIN;
  int m_nIsCanti = INT_MIN;
  int m_nIsOutin = INT_MIN;
  std::unique_ptr<CKelStbSecSteelFigureBeamSRC> m_pSteelFigure;
};
