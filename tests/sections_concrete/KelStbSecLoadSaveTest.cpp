// Tests of the frames shared by the concrete sections: a failed child that its parent goes on after.
#include <gtest/gtest.h>

#include "ConcreteTestSupport.h"
#include "sections_concrete/KelStbSecLoadSave.h"

namespace {

// A child that reads a number of nodes into its element and then fails.
class FailingChild : public CKelStbElement {
public:
  FailingChild(CKelStbManager* pManager, int nodes) : CKelStbElement(pManager), m_nodes(nodes) {}
  bool Load(kel::XmlReader& reader) override {
    if (m_nodes < 0) reader.MoveToFirstAttribute();
    for (int i = 0; i < m_nodes; ++i) reader.Read();
    return false;
  }
  bool Save(kel::XmlWriter&) override { return false; }
  const wchar_t* GetElementName() const override { return L"Child"; }

private:
  int m_nodes;
};

// The parent's view: it hands the child over, then wants the next sibling.
class Parent : public CKelStbElement {
public:
  Parent(CKelStbManager* pManager, int nodes) : CKelStbElement(pManager), m_child(pManager, nodes) {}
  bool Load(kel::XmlReader& reader) override {
    return kel::sections::LoadChildGoingOn(m_child, reader) == ChildResult::Loaded;
  }
  bool Save(kel::XmlWriter&) override { return false; }
  const wchar_t* GetElementName() const override { return L"Parent"; }

private:
  FailingChild m_child;
};

TEST(SectionLoad, FailedChildIsFinishedWhereverItStopped) {
  struct Case {
    const char* child;
    int nodes;  // read by the child before it fails; -1: it stops on its first attribute
  };
  const Case cases[] = {
      {"<Child a=\"1\"><Child><Child/></Child><c/></Child>", -1},
      {"<Child><Child><Child/></Child><c/></Child>", 0},
      {"<Child><Child><Child/></Child><c/></Child>", 2},
      {"<Child><Child><Child/></Child><c/></Child>", 3},
      {"<Child><Child><Child/></Child><c/></Child>", 4},
      {"<Child><Child><Child/></Child><c/></Child>", 5},
      {"<Child a=\"1\"/>", -1},
      {"<Child/>", 0},
  };
  auto manager = MakeVersionManager(STB_VERSION_14);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.child);
    SCOPED_TRACE(c.nodes);
    Parent parent(manager.get(), c.nodes);
    bool loaded = false;
    EXPECT_EQ(NextElementAfterLoad(parent, c.child, loaded), L"After");
    EXPECT_TRUE(loaded);
  }
}

}  // namespace
