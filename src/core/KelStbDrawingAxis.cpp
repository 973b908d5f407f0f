// CKelStbDrawingAxis: a 1.x drawing axis.
#include "core/KelStbDrawingAxis.h"

#include "core/KelStbDumpRows.h"

// field                                 1.x name     2.0 name     type               write
const KelStbAttribute<CKelStbDrawingAxis> CKelStbDrawingAxis::kAttributes[] = {
    {&CKelStbDrawingAxis::m_sName,       L"name",     L"name",     ValueKind::Text,   WriteRule::Always},
    {&CKelStbDrawingAxis::m_dStartX,     L"start_x",  L"start_x",  ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingAxis::m_dStartY,     L"start_y",  L"start_y",  ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingAxis::m_dEndX,       L"end_x",    L"end_x",    ValueKind::Double, WriteRule::Always},
    {&CKelStbDrawingAxis::m_dEndY,       L"end_y",    L"end_y",    ValueKind::Double, WriteRule::Always},
};

const wchar_t* const CKelStbDrawingAxis::ElementName = L"StbDrawingAxis";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbDrawingAxis";
}  // namespace

CKelStbDrawingAxis::CKelStbDrawingAxis(CKelStbManager* pManager) : CKelStbElement(pManager) {}

CKelStbDrawingAxis::~CKelStbDrawingAxis() = default;

const wchar_t* CKelStbDrawingAxis::GetElementName() const { return ElementName; }

bool CKelStbDrawingAxis::Load(kel::XmlReader& reader) {
  return LoadContainerWithAttributes<CKelStbDrawingAxis>(
      *this, kAttributes, reader, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
        if (!IsSameName(name, CKelStbNodeidList::ElementNameFor(m_pManager))) return ChildResult::Unknown;
        m_bNaname = true;
        return LoadOwnedChild(m_pNodeidList, m_pManager, r);
      });
}

bool CKelStbDrawingAxis::Save(kel::XmlWriter& writer) {
  return SaveElement<CKelStbDrawingAxis>(writer, *this, kAttributes, kClassName, [this](kel::XmlWriter& w) {
    return !m_bNaname || !m_pNodeidList || m_pNodeidList->Save(w);
  });
}

bool CKelStbDrawingAxis::Set(const wchar_t* name, double startX, double startY, double endX, double endY,
                             const std::vector<int>& ids, bool naname) {
  m_sName = name ? name : L"";
  m_dStartX = startX;
  m_dStartY = startY;
  m_dEndX = endX;
  m_dEndY = endY;
  if (!m_pNodeidList) m_pNodeidList = std::make_unique<CKelStbNodeidList>(m_pManager);
  m_pNodeidList->AddIds(ids);
  m_bNaname = naname;
  return true;
}

void CKelStbDrawingAxis::Dump(std::FILE* file) const {
  const auto header = [this](int row) { return AttributeName(kAttributes[row], m_pManager); };
  WriteCsvLine(file, 6, ElementName, header(0), header(1), header(2), header(3), header(4));
  std::wstring startX, startY, endX, endY;
  WriteCsvLine(file, 6, L"", m_sName, FormatUnsetDouble(startX, m_dStartX), FormatUnsetDouble(startY, m_dStartY),
               FormatUnsetDouble(endX, m_dEndX), FormatUnsetDouble(endY, m_dEndY));
}
