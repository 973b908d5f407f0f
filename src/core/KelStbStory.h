// CKelStbStory: one story StbStory: a floor level with its height, kind, name, concrete strength and nodes.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/KelStbAttributeTable.h"
#include "core/KelStbElement.h"
#include "core/KelStbNodeidList.h"

class CKelStbStory : public CKelStbIdElement {
public:
  explicit CKelStbStory(CKelStbManager* pManager);
  ~CKelStbStory() override;

  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // Id and height as given (unset too); kind always (null empties it); the ids appended to the node id list
  // (created when absent); name and concrete strength only when not null. Always true.
  bool Set(int id, double height, const wchar_t* kind, const std::vector<int>& ids, const wchar_t* name,
           const wchar_t* concreteStrength);
  // The story's node id list, created empty when absent; never null, owned by the story.
  CKelStbNodeidList* GetNodeidList();
  // Removes the ids from the node id list (created when absent).
  void RemoveUnReference(const std::vector<int>& ids);

  const std::wstring& GetName() const { return m_sName; }
  double GetHeight() const { return m_dHeight; }
  const std::wstring& GetKind() const { return m_sKind; }
  const std::wstring& GetConcreteStrength() const { return m_sConcreteStrength; }
  const std::wstring& GetGuid() const { return m_sGuid; }
  // -1 until a 2.0 document gives it.
  int GetIdDependence() const { return m_nIdDependence; }

  // The story's header row and value row of the text dump.
  void Dump(std::FILE* file) const;

  static const KelStbAttribute<CKelStbStory> kAttributes[];

private:
  std::wstring m_sGuid;
  std::wstring m_sName;
  double m_dHeight = DBL_MIN;
  std::wstring m_sKind;
  int m_nIdDependence = -1;
  std::wstring m_sConcreteStrength;
  std::unique_ptr<CKelStbNodeidList> m_pNodeidList;
};
