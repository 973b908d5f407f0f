// CKelStbStories: the stories of the model.
#include "core/KelStbStories.h"

#include "core/KelStbAttributeTable.h"
#include "core/KelStbManager.h"

// Holds the model's stories, reads and writes them as one element, and passes node id removal and
// the text dump on to each story. Loaded and added stories share one vector, whose order is that
// of saving and dumping. The manager supplies the ids of new stories and the version that decides
// whether an empty list is written.
const wchar_t* const CKelStbStories::ElementName = L"StbStories";

namespace {
constexpr const wchar_t* kClassName = L"CKelStbStories";
}  // namespace

const wchar_t* CKelStbStories::GetElementName() const { return ElementName; }

bool CKelStbStories::Load(kel::XmlReader& reader) {
  return LoadContainer(reader, m_pManager, kClassName, [this](const std::wstring& name, kel::XmlReader& r) {
    if (IsSameName(name, CKelStbStory::ElementName)) return LoadListChild(m_stories, m_pManager, r);
    return ChildResult::Unknown;
  });
}

bool CKelStbStories::Save(kel::XmlWriter& writer) {
  // True here means success with nothing written. Without a manager the test fails and the empty
  // element is written, as in 1.x.
  if (m_stories.empty() && m_pManager && m_pManager->GetVersion() == STB_VERSION_20) return true;
  if (!SaveStart(writer, *this, kClassName)) return false;
  if (!SaveList(writer, m_stories)) return false;
  return SaveEnd(writer, *this, kClassName);
}

int CKelStbStories::AddStory(double dHeight, const wchar_t* szKind, const std::vector<int>& ivNodeIds,
                             const wchar_t* szName, const wchar_t* szConcreteStrength) {
  const int id = m_pManager->NextId();
  // A negative id ends the call before a story is made, so the list stays unchanged.
  if (id < 0) return -1;
  auto story = std::make_unique<CKelStbStory>(m_pManager);
  story->Set(id, dHeight, szKind, ivNodeIds, szName, szConcreteStrength);
  m_stories.push_back(std::move(story));
  return id;
}

void CKelStbStories::RemoveUnReference(const std::vector<int>& ids) {
  for (const std::unique_ptr<CKelStbStory>& story : m_stories) story->RemoveUnReference(ids);
}

void CKelStbStories::Dump(std::FILE* file) const {
  for (const std::unique_ptr<CKelStbStory>& story : m_stories) story->Dump(file);
}
