// CKelStbManager: the operations on nodes, axes, stories and extension properties, and the text dump.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <set>

#include "core/KelPrintf.h"
#include "core/KelStbAxes.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbExtensions.h"
#include "core/KelStbManager.h"
#include "core/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "core/KelStbRoot.h"
#include "core/KelStbStories.h"
#include "core/KelStbUtil.h"
#include "platform/Files.h"
#include "platform/Format.h"

namespace {

// Carries the manager's calls on nodes, axes, stories and extensions to the objects that do the
// work, and writes the text dump. Node, axis and story calls go from the root to its model and on
// to one list; extension calls go from the root to its extensions. The root pointer is used
// without a test, so a root must be in place before these calls. Node labels and columns are built
// here from the node that GetNode returns. The typed extension calls turn their value into text
// first and then meet in AddExtension.
constexpr double kDefaultTolerance = 0.0001;
// Stands in the dump wherever a node id leads to no node, both as a whole label and as each node
// column.
constexpr const wchar_t* kUnsetText = L"(省略)";

// The lists answer a search with a node or null; this turns null into -1, the "not found" result
// of the FindNode overloads.
int IdOf(const CKelStbNode* node) { return node ? node->GetId() : -1; }

// The key pattern with its first "%s" replaced by the letter and "%%" by "%"; any other '%' stays as it is,
// so that a caller's pattern is never taken as a format with arguments it does not have.
std::wstring KeyFromPattern(const wchar_t* pattern, const wchar_t* letter) {
  std::wstring key;
  bool replaced = false;
  // A null pattern is read as empty and gives an empty key. A lone '%' at the very end is compared
  // with the terminating zero, matches neither pair and is copied.
  for (const wchar_t* p = pattern ? pattern : L""; *p; ++p) {
    if (p[0] == L'%' && p[1] == L'%') {
      key += L'%';
      // Steps over the second '%' of the pair, while the loop steps over the first. Without it
      // "%%s" would have its second '%' read again as the start of "%s"; with it the result is the
      // plain text "%s".
      ++p;
    } else if (p[0] == L'%' && p[1] == L's' && !replaced) {
      key += letter;
      // From here on a further "%s" falls through to the plain copy: with the letter X, "P%s-%s"
      // becomes "PX-%s".
      replaced = true;
      ++p;
    } else {
      key += *p;
    }
  }
  return key;
}

}  // namespace

CKelStbNode* CKelStbManager::GetNode(int nId) { return m_pRoot->GetModel()->GetNodes()->GetNode(nId); }

int CKelStbManager::AddNode(double dX, double dY, double dZ, bool bAddRefCount, const wchar_t* szKind,
                            int nIdMember) {
  return m_pRoot->GetModel()->GetNodes()->AddNode(dX, dY, dZ, bAddRefCount, szKind, nIdMember);
}

int CKelStbManager::AddNode(const double* pPoint, bool bAddRefCount, const wchar_t* szKind, int nIdMember) {
  return m_pRoot->GetModel()->GetNodes()->AddNode(pPoint, bAddRefCount, szKind, nIdMember);
}

// Searches with 0.0001 as the tolerance, in the unit of the coordinates; callers with coarser data
// use an overload that takes their own.
int CKelStbManager::FindNode(double dX, double dY, double dZ) { return FindNode(dX, dY, dZ, kDefaultTolerance); }

int CKelStbManager::FindNode(double dX, double dY, double dZ, double dAlw) {
  return IdOf(m_pRoot->GetModel()->GetNodes()->FindNode(dX, dY, dZ, false, dAlw));
}

// Takes one tolerance per axis and a list of kinds, which goes on as a pointer, so null can be
// passed when the kind is not to be given.
int CKelStbManager::FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
                             const std::vector<std::wstring>* kindNodes) {
  return IdOf(m_pRoot->GetModel()->GetNodes()->FindNode(dX, dY, dZ, dAlwX, dAlwY, dAlwZ, kindNodes, false));
}

// Only the kind and the member id can be given here; there is no argument for a new position.
bool CKelStbManager::EditNode(int nId, const wchar_t* szKind, int nIdMember) {
  return m_pRoot->GetModel()->GetNodes()->SetNode(nId, szKind, nIdMember);
}

void CKelStbManager::RemoveUnReferenceNode() {
  CKelStbModel* model = m_pRoot->GetModel();
  // Starts empty and is handed to the node list first, then to the axes and the stories. The node
  // list must therefore run before the other two, which work from the ids it leaves here.
  std::vector<int> ids;
  KelStopWatch(nullptr);
  // A node that a member or connection element still refers to is kept, whatever its count says.
  std::set<int> referenced;
  // Must run before the node list's removal, which takes this set as the ids to spare.
  model->CollectNodeIds(referenced);
  model->GetNodes()->RemoveUnReference(ids, referenced);
  KelStopWatch(L"GetNodes()->RemoveUnReference");
  model->GetAxes()->RemoveNode(ids);
  KelStopWatch(L"GetAxes()->RemoveNode");
  model->GetStories()->RemoveUnReference(ids);
  KelStopWatch(L"GetStories()->RemoveUnReference");
}

int CKelStbManager::AddXAxis(double dDistance, const std::vector<int>& ivNodeIds, const wchar_t* szName) {
  return m_pRoot->GetModel()->GetAxes()->AddXAxis(dDistance, ivNodeIds, szName);
}

int CKelStbManager::AddYAxis(double dDistance, const std::vector<int>& ivNodeIds, const wchar_t* szName) {
  return m_pRoot->GetModel()->GetAxes()->AddYAxis(dDistance, ivNodeIds, szName);
}

// The axes go on by non-const reference, so the list works on the caller's own vector and not on a
// copy.
bool CKelStbManager::AddParallelAxes(const wchar_t* szGroupName, double dX, double dY, double dAngle,
                                     std::vector<stStbParallelAxis>& axes) {
  return m_pRoot->GetModel()->GetAxes()->AddParallelAxes(szGroupName, dX, dY, dAngle, axes);
}

bool CKelStbManager::AddDrawingAxis(const wchar_t* szName, double dStartX, double dStartY, double dEndX,
                                    double dEndY) {
  return m_pRoot->GetModel()->GetAxes()->AddDrawingAxis(szName, dStartX, dStartY, dEndX, dEndY);
}

bool CKelStbManager::AddNanameAxis(const wchar_t* szName, double dStartX, double dStartY, double dEndX,
                                   double dEndY, const std::vector<int>& ivNodeIds) {
  return m_pRoot->GetModel()->GetAxes()->AddNanameAxis(szName, dStartX, dStartY, dEndX, dEndY, ivNodeIds);
}

int CKelStbManager::AddStory(double dHeight, const wchar_t* szKind, const std::vector<int>& ivNodeIds,
                             const wchar_t* szName, const wchar_t* szConcreteStrength) {
  return m_pRoot->GetModel()->GetStories()->AddStory(dHeight, szKind, ivNodeIds, szName, szConcreteStrength);
}

bool CKelStbManager::Dump(const wchar_t* szPath) {
  if (!szPath) return false;
  // Mode "w" empties a file that already exists, so an earlier dump under the same path is
  // replaced. A null path or a failed open returns false before the header state or the root is
  // touched.
  std::FILE* file = std::fopen(kel::PathToUtf8(szPath).c_str(), "w");
  if (!file) return false;
  // Every dump starts with its own header rows, whatever the dump before it ended with.
  ResetCsvHeader();
  m_pRoot->Dump(file);
  std::fclose(file);
  return true;
}

// Builds a quoted text such as "12(1000.0, 2500.0, 0.0[ON_GIRDER-7])" for node 12 of kind
// ON_GIRDER with member 7. The quotes keep the commas between the coordinates from splitting the
// label into several CSV columns. The text for a node not found has no comma and goes without
// quotes.
void CKelStbManager::GetNodeLabel(std::wstring& label, int nId) {
  const CKelStbNode* node = GetNode(nId);
  if (!node) {
    label = kUnsetText;
    return;
  }
  std::wstring suffix;
  if (!node->GetKind().empty()) {
    suffix = L"[" + node->GetKind();
    // INT_MIN marks a member id that is not set; the suffix is then the kind alone, "[ON_GIRDER]".
    // A node without a kind gets no suffix, even when its member id is set.
    if (node->GetIdMember() != INT_MIN) suffix += kel::FormatText(L"-%d", node->GetIdMember());
    suffix += L"]";
  }
  label = L"\"" +
          kel::FormatText(L"%d(%.1f, %.1f, %.1f%s)", node->GetId(), node->GetX(), node->GetY(), node->GetZ(),
                          suffix.c_str()) +
          L"\"";
}

void CKelStbManager::GetNodeColumns(std::vector<std::wstring>& columns, int nId) {
  const CKelStbNode* node = GetNode(nId);
  if (!node) {
    // Fills as many columns as a found node does (x, y, z, kind, member id), so that the columns
    // after them keep their place in the row. Both branches append and leave what the caller
    // already put in the vector.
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

// This and the three section labels after it write the id alone and look nothing up, so an id
// without a section gives a label too.
void CKelStbManager::GetSecFoundationRCLabel(std::wstring& label, int nId) { label = kel::FormatText(L"%d", nId); }

void CKelStbManager::GetSecColumnSLabel(std::wstring& label, int nId) { label = kel::FormatText(L"%d", nId); }

void CKelStbManager::GetSecBeamSLabel(std::wstring& label, int nId) { label = kel::FormatText(L"%d", nId); }

void CKelStbManager::GetSecBraceSLabel(std::wstring& label, int nId) { label = kel::FormatText(L"%d", nId); }

bool CKelStbManager::AddExtension(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                  const std::vector<stStbExtProperty>* extExtProperties,
                                  const wchar_t* szDescription) {
  // Stands in for a null record pointer, so the extensions get a reference to an empty list. Being
  // static, it outlives the call.
  static const std::vector<stStbExtProperty> kNoRecords;
  return m_pRoot->GetExtensions()->AddExtension(szIdentifier, szObjectName, nObjectId,
                                                extExtProperties ? *extExtProperties : kNoRecords, szDescription);
}

bool CKelStbManager::AddExtProp(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                const wchar_t* szKey, const wchar_t* szType, const wchar_t* szValue,
                                const wchar_t* szDescription) {
  // Makes a list of one record. Null texts become empty ones, because a std::wstring must not be
  // built from a null pointer.
  const std::vector<stStbExtProperty> records{{szKey ? szKey : L"", szType ? szType : L"", szValue ? szValue : L""}};
  return AddExtension(szIdentifier, szObjectName, nObjectId, &records, szDescription);
}

bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, const wchar_t* szValue, const wchar_t* szDescription) {
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"string", szValue, szDescription);
}

bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, int nValue, const wchar_t* szDescription) {
  // The formatted text is a temporary that lives until the whole call has returned, so the pointer
  // from c_str() holds for as long as AddExtProp runs.
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"integer", kel::FormatText(L"%d", nValue).c_str(),
                    szDescription);
}

bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, double dValue, const wchar_t* szDescription) {
  // "%f" writes six decimals: 2.5 becomes "2.500000", and 0.0000001 becomes "0.000000".
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"double", kel::FormatText(L"%f", dValue).c_str(),
                    szDescription);
}

// Without this overload a bool argument would be promoted to int and recorded with the type
// "integer".
bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, bool bValue, const wchar_t* szDescription) {
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"boolean", BoolToText(bValue), szDescription);
}

CKelStbExtObject* CKelStbManager::FindExtObject(const wchar_t* szObjectName, int nObjectId,
                                                const wchar_t* szIdentifier) {
  // Only a null identifier selects the manager's default; an empty one is searched for as given.
  // AddExtension has no such step and passes its identifier on unchanged.
  const wchar_t* identifier = szIdentifier ? szIdentifier : m_sDefaultExtIdentifier.c_str();
  return m_pRoot->GetExtensions()->FindExtObject(identifier, szObjectName, nObjectId);
}

// The AddExtPropRecord overloads only append to the caller's vector. Several records can be
// gathered this way and handed over in one AddExtension call, where AddExtProp makes a call for
// each record.
void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey,
                                      const wchar_t* szValue) {
  records.push_back({szKey ? szKey : L"", L"string", szValue ? szValue : L""});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, int nValue) {
  records.push_back({szKey ? szKey : L"", L"integer", kel::FormatText(L"%d", nValue)});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, double dValue) {
  records.push_back({szKey ? szKey : L"", L"double", kel::FormatText(L"%f", dValue)});
}

void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKey, bool bValue) {
  records.push_back({szKey ? szKey : L"", L"boolean", BoolToText(bValue)});
}

// Appends three records in the order X, Y, Z. The pattern "Offset%s" with (1, 2.5, 0) gives
// OffsetX "1.000000", OffsetY "2.500000" and OffsetZ "0.000000". A pattern without "%s" gives all
// three records the same key.
void CKelStbManager::AddExtPropRecord(std::vector<stStbExtProperty>& records, const wchar_t* szKeyPattern, double dX,
                                      double dY, double dZ) {
  records.push_back({KeyFromPattern(szKeyPattern, L"X"), L"double", kel::FormatText(L"%f", dX)});
  records.push_back({KeyFromPattern(szKeyPattern, L"Y"), L"double", kel::FormatText(L"%f", dY)});
  records.push_back({KeyFromPattern(szKeyPattern, L"Z"), L"double", kel::FormatText(L"%f", dZ)});
}
