// Tests of slabs and openings: the outline in the version's spelling, self-closing slabs, the tri-state
// isFoundation and the openings that always write their six attributes.
#include "members/KelStbSlab.h"

#include <gtest/gtest.h>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"
#include "members/KelStbSlabs.h"

namespace {

// The saved slabs list on one line.
std::string SavedSlabs(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  const std::size_t begin = flat.find("<StbSlabs>");
  const std::size_t end = flat.find("</StbSlabs>");
  if (begin == std::string::npos || end == std::string::npos) return flat;
  return flat.substr(begin + 10, end - begin - 10);
}

TEST(Slab, ReadAndWrittenBack) {
  struct Case {
    const char* version;
    const char* slab;
    const char* saved;
    const wchar_t* logged;  // or null
  };
  const Case cases[] = {
      {"1.4",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" kind_slab=\"NORMAL\" level=\"-50\" "
       "dir_load=\"2WAY\" isFoundation=\"true\"><StbNodeid_List><StbNodeid id=\"1\"/><StbNodeid id=\"2\"/>"
       "</StbNodeid_List><StbOpen id_section=\"3\" position_x=\"10\" position_y=\"20\" length_x=\"100\" "
       "length_y=\"200\"/><StbOpen position_x=\"1\" rotate=\"30\"/></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" kind_slab=\"NORMAL\" "
       "level=\"-50.000000\" dir_load=\"2WAY\" isFoundation=\"TRUE\"><StbNodeid_List><StbNodeid id=\"1\" />"
       "<StbNodeid id=\"2\" /></StbNodeid_List><StbOpen id_section=\"3\" position_x=\"10.000000\" "
       "position_y=\"20.000000\" length_x=\"100.000000\" length_y=\"200.000000\" rotate=\"0.000000\" />"
       "<StbOpen id_section=\"-2147483648\" position_x=\"1.000000\" position_y=\"0.000000\" "
       "length_x=\"0.000000\" length_y=\"0.000000\" rotate=\"30.000000\" /></StbSlab>",
       nullptr},
      // A 1.x outline in a 2.0 document is not taken; a text that is no boolean reads as false.
      {"2.0",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" isFoundation=\"yes\" "
       "angle_load=\"15\"><StbNodeid_List><StbNodeid id=\"1\"/></StbNodeid_List></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" angle_load=\"15.000000\" "
       "isFoundation=\"false\" />",
       L"CKelStbSlab::Load 未対応の子要素[StbNodeid_List]\n"},
      {"2.0",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"><StbNodeIdList><StbNodeId id=\"1\"/>"
       "</StbNodeIdList><StbOpen rotate=\"1\" extra=\"x\"/></StbSlab>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\"><StbNodeIdList><StbNodeId id=\"1\" />"
       "</StbNodeIdList><StbOpen id_section=\"-2147483648\" position_x=\"0.000000\" position_y=\"0.000000\" "
       "length_x=\"0.000000\" length_y=\"0.000000\" rotate=\"1.000000\" /></StbSlab>",
       L"CKelStbOpen::Load 未対応の属性[extra]\n"},
      // A self-closing slab: no outline, no openings, no isFoundation.
      {"1.4", "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" thickness_ex_upper=\"5\"/>",
       "<StbSlab id=\"5\" name=\"S1\" id_section=\"7\" kind_structure=\"RC\" thickness_ex_upper=\"5.000000\" />",
       L"CKelStbSlab::Load 空要素のため終了\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slab);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, std::string("<StbSlabs>") + c.slab + "</StbSlabs>")));
    EXPECT_EQ(SavedSlabs(manager), c.saved);
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

TEST(Slab, FailingOpeningOrMissingAttributesFailTheDocument) {
  for (const char* slab : {"<StbSlab/>", "<StbSlab id=\"5\"><StbOpen/></StbSlab>",
                           "<StbSlab id=\"5\"><StbNodeid_List><StbNodeid/></StbNodeid_List></StbSlab>"}) {
    SCOPED_TRACE(slab);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", std::string("<StbSlabs>") + slab + "</StbSlabs>")));
  }
}

TEST(Slab, FieldsOfTheLoadedSlab) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<StbSlabs><StbSlab id=\"5\" name=\"S1\" id_section=\"7\" "
                                                      "kind_structure=\"RC\" isFoundation=\"TRUE\"><StbOpen rotate=\"2\"/>"
                                                      "<StbOpen rotate=\"3\"/></StbSlab></StbSlabs>")));
  const CKelStbSlab& slab = *manager.GetRoot()->GetModel()->GetMembers()->GetSlabs()->GetItems().at(0);
  EXPECT_EQ(slab.GetIsFoundation(), 1);
  EXPECT_EQ(slab.GetLevel(), DBL_MIN);
  EXPECT_EQ(slab.GetNodeidList(), nullptr);
  ASSERT_EQ(slab.GetOpens().size(), 2u);
  EXPECT_EQ(slab.GetOpens()[1]->GetRotate(), 3.0);
  EXPECT_EQ(slab.GetOpens()[1]->GetIdSection(), INT_MIN);
}

}  // namespace
