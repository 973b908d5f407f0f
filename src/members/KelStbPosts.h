// CKelStbPosts: the posts StbPosts of the model, in document order, then in the order of addition.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "members/KelStbPost.h"
#include "core/KelStbMemberList.h"

class CKelStbPosts : public CKelStbMemberList<CKelStbPost> {
public:
  explicit CKelStbPosts(CKelStbManager* pManager);
  ~CKelStbPosts() override;
  // The list's element names and rule.
  static const KelStbMemberListNames Names;

  // A new member with the manager's next id, set with the values (see CKelStbPost::Set). Returns the id, or
  // -1 when Set fails.
  template <class... Args>
  int AddPost(Args&&... args) {
    return AddItem(std::forward<Args>(args)...);
  }
  // The first member whose key (the last argument of AddPost) equals nKey, or null.
  CKelStbPost* FindPostByUserKey(int nKey) const;
  // The members in order, for the views; owned by the list.
  const std::vector<std::unique_ptr<CKelStbPost>>& GetPosts() const { return m_items; }
};
