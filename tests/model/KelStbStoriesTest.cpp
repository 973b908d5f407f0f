// Tests of the stories: the rules of their attributes by version, their node id lists and their list element.
#include "core/KelStbStories.h"

#include <gtest/gtest.h>

#include "core/KelStbGridTestSupport.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"

namespace {

// Stories enter a manager here either through AddStory or by loading a small document marked as
// version 1.4 or 2.0. Saving the model then shows what was kept, mostly by comparing the complete
// text, so attribute order and number format count as well. The version given on loading decides
// which attributes are accepted and how they are spelled. Load problems are observed through a
// RecordingLog, which is handed to the manager before the document is read.
TEST(Stories, AddedStoryIsWrittenWithItsNodes) {
  CKelStbManager manager;
  EXPECT_EQ(manager.AddStory(3500.0, L"GENERAL", {1, 2, 3}, L"2F", nullptr), 1);
  // A null name or strength leaves its attribute out, while a null kind is still written as
  // kind="". The empty id list likewise gives an empty StbNodeid_List element.
  EXPECT_EQ(manager.AddStory(0.0, nullptr, {}, nullptr, L"Fc21"), 2);
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbStories>"
            "<StbStory id=\"1\" name=\"2F\" height=\"3500.000000\" kind=\"GENERAL\"><StbNodeid_List>"
            "<StbNodeid id=\"1\" /><StbNodeid id=\"2\" /><StbNodeid id=\"3\" /></StbNodeid_List></StbStory>"
            "<StbStory id=\"2\" height=\"0.000000\" kind=\"\" concrete_strength=\"Fc21\"><StbNodeid_List />"
            "</StbStory></StbStories></StbModel>");
}

TEST(Stories, VersionRulesOfTheAttributes) {
  struct Case {
    const char* version;
    const char* story;
    const char* saved;
    const wchar_t* unsupported;  // logged as not supported, or null
  };
  // The strength is spelled strength_concrete in the 2.0 cases and concrete_strength in the 1.4
  // ones. In 2.0 an id_dependence of 2 survives the round trip, but 0 is left out on saving. Under
  // 1.4, guid and id_dependence are logged and dropped.
  const Case cases[] = {
      {"2.0",
       "<StbStory id=\"3\" name=\"2F\" height=\"3500\" kind=\"GENERAL\" id_dependence=\"0\" strength_concrete=\"Fc24\"/>",
       "<StbStory id=\"3\" name=\"2F\" height=\"3500.000000\" kind=\"GENERAL\" strength_concrete=\"Fc24\" />", nullptr},
      {"2.0", "<StbStory guid=\"G\" id=\"3\" height=\"1\" kind=\"ROOF\" id_dependence=\"2\"/>",
       "<StbStory guid=\"G\" id=\"3\" height=\"1.000000\" kind=\"ROOF\" id_dependence=\"2\" />", nullptr},
      {"1.4", "<StbStory guid=\"G\" id=\"3\" height=\"1\" kind=\"ROOF\" concrete_strength=\"Fc24\"/>",
       "<StbStory id=\"3\" height=\"1.000000\" kind=\"ROOF\" concrete_strength=\"Fc24\" />",
       L"CKelStbStory::Load 未対応の属性[guid]\n"},
      {"1.4", "<StbStory id=\"3\" height=\"1\" kind=\"ROOF\" id_dependence=\"2\"/>",
       "<StbStory id=\"3\" height=\"1.000000\" kind=\"ROOF\" />", L"CKelStbStory::Load 未対応の属性[id_dependence]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.story);
    RecordingLog log;
    CKelStbManager manager(&log);
    // The load must succeed in the unsupported cases too: an unknown attribute costs a log line,
    // not the document.
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, std::string("<StbStories>") + c.story + "</StbStories>")));
    EXPECT_EQ(SavedModel(manager), std::string("<StbModel><StbStories>") + c.saved + "</StbStories></StbModel>");
    if (c.unsupported) {
      EXPECT_TRUE(log.Holds(c.unsupported));
    }
  }
}

TEST(Stories, EmptyListIsWrittenIn1xOnly) {
  for (const char* version : {"1.4", "2.0"}) {
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, GridDocument(version, "")));
    // The result is ignored on purpose. The document held no stories, so this asks for the list
    // before saving, and only the version then decides whether an empty StbStories appears.
    manager.GetRoot()->GetModel()->GetStories();
    EXPECT_EQ(SavedModel(manager), std::string(version) == "2.0" ? "<StbModel />" : "<StbModel><StbStories /></StbModel>");
  }
}

TEST(Stories, NodeListsMergeAndLoseRemovedIds) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // Story 1 has two node lists with an unknown element between them. Both must end up in one list,
  // in document order. Story 4 has attributes but no children, which is logged and accepted.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbStories><StbStory id=\"1\" height=\"0\" kind=\"\"><StbNodeid_List>"
                                             "<StbNodeid id=\"1\"/><StbNodeid id=\"2\"/></StbNodeid_List><Other/>"
                                             "<StbNodeid_List><StbNodeid id=\"3\"/><StbNodeid id=\"2\"/>"
                                             "</StbNodeid_List></StbStory><StbStory id=\"4\" height=\"0\" kind=\"\"/>"
                                             "</StbStories>")));
  EXPECT_TRUE(log.Holds(L"CKelStbStory::Load 未対応の子要素[Other]\n"));
  EXPECT_TRUE(log.Holds(L"CKelStbStory::Load 空要素のため終了\n"));
  CKelStbStories& stories = *manager.GetRoot()->GetModel()->GetStories();
  EXPECT_EQ(stories.GetStories()[0]->GetNodeidList()->ToString(), L"1,2,3,2");
  // The merged list keeps the duplicate 2, and removing id 2 must take out both occurrences:
  // 1,2,3,2 becomes 1,3.
  stories.RemoveUnReference({2});
  EXPECT_EQ(stories.GetStories()[0]->GetNodeidList()->ToString(), L"1,3");
  // A story read without a list has an empty one after the clean-up, and writes it.
  EXPECT_NE(SavedModel(manager).find("<StbStory id=\"4\" height=\"0.000000\" kind=\"\"><StbNodeid_List /></StbStory>"),
            std::string::npos);
}

TEST(Stories, StoryWithoutAttributesFailsTheDocument) {
  CKelStbManager manager;
  // Unlike a story without children, one without attributes makes the whole load return false.
  EXPECT_FALSE(LoadText(manager, GridDocument("1.4", "<StbStories><StbStory/></StbStories>")));
}

}  // namespace
