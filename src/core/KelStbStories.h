// CKelStbStories: the stories StbStories of the model, in document or creation order.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "core/KelStbElement.h"
#include "core/KelStbStory.h"

class CKelStbStories : public CKelStbElement {
public:
  explicit CKelStbStories(CKelStbManager* pManager) : CKelStbElement(pManager) {}

  bool Load(kel::XmlReader& reader) override;
  // A 2.0 document without stories writes nothing; 1.x writes an empty element.
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override;
  static const wchar_t* const ElementName;

  // A new story with the manager's next id, set with the values (see CKelStbStory::Set). Returns the id.
  int AddStory(double dHeight, const wchar_t* szKind, const std::vector<int>& ivNodeIds, const wchar_t* szName,
               const wchar_t* szConcreteStrength);
  // Every story removes the node ids from its node id list.
  void RemoveUnReference(const std::vector<int>& ids);
  // The stories in order; owned by the list.
  const std::vector<std::unique_ptr<CKelStbStory>>& GetStories() const { return m_stories; }

  // Every story's rows of the text dump, in order.
  void Dump(std::FILE* file) const;

private:
  std::vector<std::unique_ptr<CKelStbStory>> m_stories;
};
