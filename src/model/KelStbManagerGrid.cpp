// CKelStbManager: the operations on nodes, axes, stories and extension properties, and the text dump of the document.
#include <cfloat>
#include <climits>
#include <cstdio>
#include <set>

#include "core/KelPrintf.h"
#include "core/KelStbAxes.h"
#include "core/KelStbDumpRows.h"
#include "core/KelStbExtensions.h"
#include "core/KelStbManager.h"
#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "core/KelStbStories.h"
#include "core/KelStbUtil.h"
#include "platform/Files.h"
#include "platform/Format.h"

namespace {

// Used only by the FindNode overload that takes no tolerance; the other overloads pass on what the
// caller gives.
constexpr double kDefaultTolerance = 0.0001;

// Turns a search without a result into -1, so callers of FindNode test for -1 and never see a null
// node.
int IdOf(const CKelStbNode* node) { return node ? node->GetId() : -1; }

}  // namespace

int CKelStbManager::AddNode(double dX, double dY, double dZ, bool bAddRefCount, const wchar_t* szKind,
                            int nIdMember) {
  // Like the other forwarding methods here, this goes through m_pRoot without a test, so the
  // manager must already have its root.
  return m_pRoot->GetModel()->GetNodes()->AddNode(dX, dY, dZ, bAddRefCount, szKind, nIdMember);
}

int CKelStbManager::AddNode(const double* pPoint, bool bAddRefCount, const wchar_t* szKind, int nIdMember) {
  return m_pRoot->GetModel()->GetNodes()->AddNode(pPoint, bAddRefCount, szKind, nIdMember);
}

int CKelStbManager::FindNode(double dX, double dY, double dZ) { return FindNode(dX, dY, dZ, kDefaultTolerance); }

int CKelStbManager::FindNode(double dX, double dY, double dZ, double dAlw) {
  return IdOf(m_pRoot->GetModel()->GetNodes()->FindNode(dX, dY, dZ, false, dAlw));
}

int CKelStbManager::FindNode(double dX, double dY, double dZ, double dAlwX, double dAlwY, double dAlwZ,
                             const std::vector<std::wstring>* kindNodes) {
  return IdOf(m_pRoot->GetModel()->GetNodes()->FindNode(dX, dY, dZ, dAlwX, dAlwY, dAlwZ, kindNodes, false));
}

// Takes no coordinates, so a node's position cannot be changed through this call.
bool CKelStbManager::EditNode(int nId, const wchar_t* szKind, int nIdMember) {
  return m_pRoot->GetModel()->GetNodes()->SetNode(nId, szKind, nIdMember);
}

// Removes nodes first and then cleans up what pointed to them. The order matters:
// RemoveUnReference receives ids empty and fills it, and the axes and stories are cleaned with
// that same list. If node 7 is dropped, both get 7; if they ran first, they would get an empty
// list and keep naming a node that is gone.
void CKelStbManager::RemoveUnReferenceNode() {
  CKelStbModel* model = m_pRoot->GetModel();
  std::vector<int> ids;
  // The call with null comes before the work and each named call comes after a step, so a label
  // belongs to the step just finished.
  KelStopWatch(nullptr);
  // A node that a member or connection element still refers to is kept, whatever its count says.
  std::set<int> referenced;
  // Must run before the removal below, which takes this set to know which nodes to spare.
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

bool CKelStbManager::AddParallelAxes(const wchar_t* szGroupName, double dX, double dY, double dAngle,
                                     std::vector<stStbParallelAxis>& axes) {
  // axes is handed on as a non-const reference, so the caller's entries may be changed by the
  // call.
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
  // Mode "w" empties an existing file at once, so an earlier dump at this path is replaced, not
  // extended.
  std::FILE* file = std::fopen(kel::PathToUtf8(szPath).c_str(), "w");
  if (!file) return false;
  // Every dump starts with its own header rows, whatever the dump before it ended with.
  ResetCsvHeader();
  m_pRoot->Dump(file);
  std::fclose(file);
  return true;
}

bool CKelStbManager::AddExtension(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                  const std::vector<stStbExtProperty>* extExtProperties,
                                  const wchar_t* szDescription) {
  // One shared empty list stands in for a null pointer. As both branches of the conditional are
  // then const vectors that outlive the call, it picks one by reference and copies neither.
  static const std::vector<stStbExtProperty> kNoRecords;
  return m_pRoot->GetExtensions()->AddExtension(szIdentifier, szObjectName, nObjectId,
                                                extExtProperties ? *extExtProperties : kNoRecords, szDescription);
}

bool CKelStbManager::AddExtProp(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                const wchar_t* szKey, const wchar_t* szType, const wchar_t* szValue,
                                const wchar_t* szDescription) {
  // A list with one record, filled by position as key, type and value; a null among them becomes
  // empty text. The identifier, object name and description are passed on as they come, null
  // included.
  const std::vector<stStbExtProperty> records{{szKey ? szKey : L"", szType ? szType : L"", szValue ? szValue : L""}};
  return AddExtension(szIdentifier, szObjectName, nObjectId, &records, szDescription);
}

// The four overloads differ in the type of the value, which also decides the type text stored:
// "string", "integer", "double" or "boolean". All end in AddExtProp and so add one record.
bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, const wchar_t* szValue, const wchar_t* szDescription) {
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"string", szValue, szDescription);
}

bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, int nValue, const wchar_t* szDescription) {
  // The formatted text is a temporary that lives until the whole call has returned, so the pointer
  // stays valid inside AddExtProp.
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"integer", kel::FormatText(L"%d", nValue).c_str(),
                    szDescription);
}

bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, double dValue, const wchar_t* szDescription) {
  // %f writes six decimals: 0.1234567 is stored as 0.123457 and 0.0000001 as 0.000000. Pass text
  // through the string overload when more digits matter.
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"double", kel::FormatText(L"%f", dValue).c_str(),
                    szDescription);
}

// A narrow const char* also lands here, because it converts to bool but not to const wchar_t*.
// Text values need the L prefix to reach the string overload.
bool CKelStbManager::AddExtPropValue(const wchar_t* szIdentifier, const wchar_t* szObjectName, int nObjectId,
                                     const wchar_t* szKey, bool bValue, const wchar_t* szDescription) {
  return AddExtProp(szIdentifier, szObjectName, nObjectId, szKey, L"boolean", BoolToText(bValue), szDescription);
}

CKelStbExtObject* CKelStbManager::FindExtObject(const wchar_t* szObjectName, int nObjectId,
                                                const wchar_t* szIdentifier) {
  // Only null selects the default identifier; an empty text is searched for as given. The Add
  // methods above make no such replacement, so an extension to be found by default must have been
  // added under m_sDefaultExtIdentifier.
  const wchar_t* identifier = szIdentifier ? szIdentifier : m_sDefaultExtIdentifier.c_str();
  return m_pRoot->GetExtensions()->FindExtObject(identifier, szObjectName, nObjectId);
}
