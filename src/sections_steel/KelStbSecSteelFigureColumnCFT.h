// CKelStbSecSteelFigureColumnCFT: the ST-Bridge 2.0 steel figure StbSecSteelFigureColumn_CFT of a CFT
// column section: the base type and the steel parts, Same, NotSame or ThreeTypes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "sections_steel/KelStbSecSteelColumnCFT.h"
#include "sections_steel/KelStbSecSteelColumnCFTAbstract.h"

class CKelStbSecSteelFigureColumnCFT : public CKelStbElement {
public:
  explicit CKelStbSecSteelFigureColumnCFT(CKelStbManager* pManager);
  ~CKelStbSecSteelFigureColumnCFT() override;

  // An element without attributes loads. Parts of the three names are appended to their lists in document
  // order; a part that fails to load fails the figure and is not kept. Other children are logged and skipped.
  bool Load(kel::XmlReader& reader) override;
  // base_type when not empty, then every Same, NotSame and ThreeTypes part.
  bool Save(kel::XmlWriter& writer) override;
  // "StbSecSteelFigureColumn_CFT" in every version.
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // A new part of that variant filled from the record, appended to its list. True.
  bool AddSame(const stStbSecSteelColumnCFT& record);
  bool AddNotSame(const stStbSecSteelColumnCFT& record);
  bool AddThreeTypes(const stStbSecSteelColumnCFT& record);

  // The first Same part alone when there is one; else every NotSame part; else every ThreeTypes part; else
  // nothing. The parts stay owned by the figure.
  std::vector<CKelStbSecSteelColumnCFTAbstract*> GetFigures() const;

  const std::wstring& GetBaseType() const { return m_sBaseType; }
  const std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTSame>>& GetSames() const { return m_sames; }
  const std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTNotSame>>& GetNotSames() const { return m_notSames; }
  const std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTThreeTypes>>& GetThreeTypes() const {
    return m_threeTypes;
  }

  // The rows of every Same, NotSame and ThreeTypes part, then the figure's own header and value rows.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbSecSteelFigureColumnCFT> kAttributes[];

private:
  std::wstring m_sBaseType;
  std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTSame>> m_sames;
  std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTNotSame>> m_notSames;
  std::vector<std::unique_ptr<CKelStbSecSteelColumnCFTThreeTypes>> m_threeTypes;
};
