// The bases of the document's elements.
#include "core/KelStbElement.h"

#include "core/KelStbManager.h"

CKelStbExtProperty* CKelStbIdElement::GetExtProperty(const wchar_t* szKey, const wchar_t* szIdentifier) {
  if (!m_pManager) return nullptr;
  return m_pManager->GetExtProperty(GetElementName(), m_id, szKey, szIdentifier);
}
