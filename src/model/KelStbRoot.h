// CKelStbRoot: the document element "ST_BRIDGE" with its version, common data, model and extensions.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbDocument.h"

class CKelStbCommon;
class CKelStbExtensions;
class CKelStbModel;

class CKelStbRoot : public CKelStbDocument {
public:
  // Creates the common data, the model and the extensions, in that order.
  explicit CKelStbRoot(CKelStbManager* pManager);
  ~CKelStbRoot() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // The "version" text as read (empty for a document built from scratch).
  const std::wstring& GetVersion() const { return m_sVersion; }
  // 1 for "1.3" and any text not recognised, 2 for "1.4", 3 for "2.0" (the first two pieces at '.', read as
  // integers). Computed at the first question and kept until the "version" attribute is read again.
  int GetVersionCode() const override;

  // What the elements ask of their document (see CKelStbDocument). GetNode creates the nodes list on first
  // use, as the model's getter does.
  CKelStbExtProperty* FindExtProperty(const wchar_t* szObjectName, int nObjectId, const wchar_t* szKey,
                                      const wchar_t* szIdentifier) override;
  CKelStbNode* GetNode(int nId) override;
  const wchar_t* FindSectionName(SectionLabelKind kind, int nId) override;
  void NoteSectionChanged(const CKelStbElement* pSection) override;

  // Owned by the root; never null.
  CKelStbCommon* GetCommon() const { return m_pCommon.get(); }
  CKelStbModel* GetModel() const { return m_pModel.get(); }
  CKelStbExtensions* GetExtensions() const { return m_pExtensions.get(); }

  // The rows of the text dump: the version, then the common data and the model.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbRoot> kAttributes[];

private:
  std::wstring m_sVersion;
  std::unique_ptr<CKelStbCommon> m_pCommon;
  std::unique_ptr<CKelStbModel> m_pModel;
  std::unique_ptr<CKelStbExtensions> m_pExtensions;
  mutable int m_nVersionCode = 0;
};
