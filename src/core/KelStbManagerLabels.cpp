// CKelStbManager: the labels and columns of the text dump rows, and the records of extension properties.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <set>

#include "core/KelStbDocument.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbExtProperty.h"
#include "core/KelStbManager.h"
#include "core/KelStbNode.h"
#include "core/KelStbUtil.h"
#include "platform/Format.h"

namespace {

// Builds the texts that the dump shows for nodes and sections, and the typed records of extension
// properties. Nodes and section names are looked up through the manager's document, which may be
// absent: a node then shows as unset and a section as its bare id. The section labels differ only
// in the kind they hand to one shared helper. The record calls do not use the document and only
// append to the caller's vector.
constexpr const wchar_t* kUnsetText = L"(省略)";

// The key pattern with its first "%s" replaced by the letter and "%%" by "%"; any other '%' stays as it is,
// so that a caller's pattern is never taken as a format with arguments it does not have.
std::wstring KeyFromPattern(const wchar_t* pattern, const wchar_t* letter) {
  std::wstring key;
  bool replaced = false;
  // Reads from left to right and tests "%%" before "%s", so "%%s" ends as the plain text "%s".
  // With the letter Y, "D%s" becomes "DY" and "50%%" becomes "50%".
  for (const wchar_t* p = pattern ? pattern : L""; *p; ++p) {
    if (p[0] == L'%' && p[1] == L'%') {
      key += L'%';
      ++p;
    } else if (p[0] == L'%' && p[1] == L's' && !replaced) {
      key += letter;
      replaced = true;
      ++p;
    } else {
      key += *p;
    }
  }
  return key;
}

}  // namespace

// Without a document every id gives null, which the label and column methods treat like an unknown
// node.
CKelStbNode* CKelStbManager::GetNode(int nId) { return m_pDocument ? m_pDocument->GetNode(nId) : nullptr; }

void CKelStbManager::GetNodeLabel(std::wstring& label, int nId) {
  const CKelStbNode* node = GetNode(nId);
  if (!node) {
    label = kUnsetText;
    return;
  }
  std::wstring suffix;
  if (!node->GetKind().empty()) {
    suffix = L"[" + node->GetKind();
    if (node->GetIdMember() != INT_MIN) suffix += kel::FormatText(L"-%d", node->GetIdMember());
    suffix += L"]";
  }
  // The inner text holds commas, so it is quoted to stay one CSV column: node 3 at (0, 500,
  // 1200.25) without a kind starts with "3(0.0, 500.0," inside the quotes.
  label = L"\"" +
          kel::FormatText(L"%d(%.1f, %.1f, %.1f%s)", node->GetId(), node->GetX(), node->GetY(), node->GetZ(),
                          suffix.c_str()) +
          L"\"";
}

void CKelStbManager::GetNodeColumns(std::vector<std::wstring>& columns, int nId) {
  const CKelStbNode* node = GetNode(nId);
  if (!node) {
    // Five texts match the five columns of a found node, so the rest of the row does not shift.
    columns.insert(columns.end(), 5, kUnsetText);
    return;
  }
  std::wstring x, y, z, member;
  columns.push_back(FormatUnsetDouble(x, node->GetX()));
  columns.push_back(FormatUnsetDouble(y, node->GetY()));
  columns.push_back(FormatUnsetDouble(z, node->GetZ()));
  columns.push_back(node->GetKind());
  columns.push_back(FormatUnsetInt(member, node->GetIdMember()));
}

namespace {

// "%d" of the id, and "(name)" after it when the document holds such a section.
void SectionLabel(CKelStbDocument* document, SectionLabelKind kind, std::wstring& label, int nId) {
  // Replaces whatever the label held. Id 5 with a section named F1 gives "5(F1)"; with no document
  // or no name found it stays "5".
  label = kel::FormatText(L"%d", nId);
  const wchar_t* name = document ? document->FindSectionName(kind, nId) : nullptr;
  if (name) label += kel::FormatText(L"(%s)", name);
}

}  // namespace

// The document is only lent to the helper for the call. The kind decides which sections the id is
// looked up in, so it must fit the method it stands in.
void CKelStbManager::GetSecFoundationRCLabel(std::wstring& label, int nId) {
  SectionLabel(m_pDocument.get(), SectionLabelKind::FoundationRC, label, nId);
}

void CKelStbManager::GetSecColumnSLabel(std::wstring& label, int nId) {
  SectionLabel(m_pDocument.get(), SectionLabelKind::ColumnS, label, nId);
}

void CKelStbManager::GetSecBeamSLabel(std::wstring& label, int nId) {
  SectionLabel(m_pDocument.get(), SectionLabelKind::BeamS, label, nId);
}

void CKelStbManager::GetSecBraceSLabel(std::wstring& label, int nId) {
  SectionLabel(m_pDocument.get(), SectionLabelKind::BraceS, label, nId);
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey,
                                      const wchar_t* szValue) {
  records.push_back({szKey ? szKey : L"", L"string", szValue ? szValue : L""});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, int nValue) {
  records.push_back({szKey ? szKey : L"", L"integer", kel::FormatText(L"%d", nValue)});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, double dValue) {
  // Text with six decimals, so digits beyond the sixth are rounded away: 0.1234567 is recorded as
  // "0.123457".
  records.push_back({szKey ? szKey : L"", L"double", kel::FormatText(L"%f", dValue)});
}

// Keeps a bool from being promoted to int and recorded as "integer".
void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, bool bValue) {
  records.push_back({szKey ? szKey : L"", L"boolean", BoolToText(bValue)});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKeyPattern, double dX,
                                      double dY, double dZ) {
  // The pattern is expanded once per axis, so the order X, Y, Z of the records is fixed here and
  // each value must stay beside its letter.
  records.push_back({KeyFromPattern(szKeyPattern, L"X"), L"double", kel::FormatText(L"%f", dX)});
  records.push_back({KeyFromPattern(szKeyPattern, L"Y"), L"double", kel::FormatText(L"%f", dY)});
  records.push_back({KeyFromPattern(szKeyPattern, L"Z"), L"double", kel::FormatText(L"%f", dZ)});
}
