// CKelStbDrawingAxes: the 2.0 drawing axes.
#include "core/KelStbDrawingAxes.h"

#include "core/KelStbAttributeTable.h"

const wchar_t* const CKelStbDrawingAxes::ElementName = L"StbDrawingAxes";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbDrawingAxes";
}  // namespace

const wchar_t* CKelStbDrawingAxes::GetElementName() const { return ElementName; }

bool CKelStbDrawingAxes::Load(kel::XmlReader& reader) {
  return LoadContainer(
      reader, m_pManager, kClassName,
      [this](const std::wstring& name, kel::XmlReader& r) {
        if (IsSameName(name, CKelStbDrawingLineAxis::ElementName)) return LoadListChild(m_lineAxes, m_pManager, r);
        if (IsSameName(name, CKelStbDrawingArcAxis::ElementName)) return LoadListChild(m_arcAxes, m_pManager, r);
        return ChildResult::Unknown;
      },
      L"Load", kNodeMessageSpaced);
}

bool CKelStbDrawingAxes::Save(kel::XmlWriter& writer) {
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_lineAxes) || !SaveList(writer, m_arcAxes)) return false;
  return SaveEnd(writer, *this, kClassName);
}

void CKelStbDrawingAxes::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbDrawingLineAxis>& axis : m_lineAxes) axis->Dump(file);
  for (const std::unique_ptr<CKelStbDrawingArcAxis>& axis : m_arcAxes) axis->Dump(file);
}
