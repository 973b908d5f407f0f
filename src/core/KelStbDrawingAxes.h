// CKelStbDrawingAxes: the 2.0 drawing axes StbDrawingAxes: straight and circular drawing axes.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "core/KelStbDrawingArcAxis.h"
#include "core/KelStbDrawingLineAxis.h"
#include "core/KelStbElement.h"

class CKelStbDrawingAxes : public CKelStbElement {
public:
  explicit CKelStbDrawingAxes(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // Appends the axes read behind those it holds.
  bool Load(kel::XmlReader& reader) override;
  // Every line axis, then every arc axis.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The axes in order; owned by the element.
  const std::vector<std::unique_ptr<CKelStbDrawingLineAxis>>& GetLineAxes() const { return m_lineAxes; }
  const std::vector<std::unique_ptr<CKelStbDrawingArcAxis>>& GetArcAxes() const { return m_arcAxes; }

  // The rows of every line axis, then of every arc axis.
  void Dump(std::FILE* file) const;

private:
  std::vector<std::unique_ptr<CKelStbDrawingLineAxis>> m_lineAxes;
  std::vector<std::unique_ptr<CKelStbDrawingArcAxis>> m_arcAxes;
};
