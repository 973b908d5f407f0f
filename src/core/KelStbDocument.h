// CKelStbDocument: the document of a model as its elements see it, answered by the document root above them.
#pragma once

#include "core/KelStbElement.h"

class CKelStbExtProperty;
class CKelStbNode;

// The kinds of section whose names the text dump shows beside their ids.
enum class SectionLabelKind { FoundationRC, ColumnS, BeamS, BraceS };

// The elements of every subsystem ask their document, through the manager, for what only the whole document
// knows. The document root implements it; a manager without a root (the elements' own tests) has none.
class CKelStbDocument : public CKelStbElement {
public:
  explicit CKelStbDocument(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  // 1 for ST-Bridge 1.3 and any version text not recognised, 2 for 1.4, 3 for every 2.x.
  virtual int GetVersionCode() const = 0;
  // The extension property with that key of the element of that name and id in the extension with that
  // identifier; null when there is none.
  virtual CKelStbExtProperty* FindExtProperty(const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                                              const wchar_t* szIdentifier) = 0;
  // The node with that id, or null.
  virtual CKelStbNode* GetNode(int nId) = 0;
  // The name of the section of that kind and id, or null when the document holds none.
  virtual const wchar_t* FindSectionName(SectionLabelKind kind, int nId) = 0;
  // A section's id or name may have changed: the catalogue that holds it brings its look-ups up to date.
  virtual void NoteSectionChanged(const CKelStbElement* pSection) { (void)pSection; }
};
