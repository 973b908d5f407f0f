// Tests of the piles and foundation columns: their attributes by version, their setters, the pile kinds, a
// failed write and their dump rows.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>

#include "model/KelStbModel.h"
#include "core/KelStbNodes.h"
#include "model/KelStbRoot.h"
#include "members/KelStbFoundationColumns.h"
#include "members/KelStbMembers.h"
#include "members/KelStbPiles.h"
#include "members/KelStbBeamTestSupport.h"

namespace {

CKelStbMembers& MembersOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetMembers(); }

TEST(Piles, AttributesByVersion) {
  struct Case {
    const char* version;
    const char* members;    // the members' content read
    // Only the part inside the members element; MemberDocument builds the document around it.
    const char* start;      // the start of the saved element
    // The blank at the end matters: "<StbPile " does not match the enclosing "<StbPiles>".
    const char* saved;      // the saved element
    const wchar_t* logged;  // a line the log holds, or null
  };
  // Attributes come out in a fixed order, whatever the input order: length_foot is read before
  // level_top but written after it. Lengths and offsets that were not given are left out, while a
  // missing kind_structure is written as an empty text. A name from the other version is logged
  // and not used, so idNode in a 2.0 pile leaves its id_node at -2147483648.
  const Case cases[] = {
      {"1.4",
       "<StbPiles><StbPile id=\"5\" name=\"P\" idNode=\"2\" id_section=\"3\" length_foot=\"500\" "
       "level_top=\"-2000\"/></StbPiles>",
       "<StbPile ",
       "<StbPile id=\"5\" name=\"P\" idNode=\"2\" id_section=\"3\" kind_structure=\"\" level_top=\"-2000.000000\" "
       "length_foot=\"500.000000\" />",
       nullptr},
      // The pile's own text has no blank before the Japanese words.
      {"2.0",
       "<StbPiles><StbPile id=\"5\" name=\"P\" idNode=\"2\" id_section=\"3\" kind_structure=\"PC\" "
       "length_all=\"12000\"/></StbPiles>",
       "<StbPile ",
       "<StbPile id=\"5\" name=\"P\" id_node=\"-2147483648\" id_section=\"3\" kind_structure=\"PC\" "
       "length_all=\"12000.000000\" />",
       L"CKelStbPile::Load未対応の属性[idNode]\n"},
      // A 1.x foundation column fills the FD block; its rotate is written even when unset.
      {"1.4",
       "<StbFoundationColumns><StbFoundationColumn id=\"4\" name=\"FC\" idNode=\"2\" id_section=\"6\" "
       "kind_structure=\"RC\" offset_Z=\"3\" Length=\"900\" offset_X=\"1\" offset_Y=\"2\" "
       "thickness_ex_start_x=\"4\" thickness_ex_end_y=\"5\" length_FD=\"9\"/></StbFoundationColumns>",
       "<StbFoundationColumn ",
       "<StbFoundationColumn id=\"4\" name=\"FC\" idNode=\"2\" rotate=\"0.000000\" id_section=\"6\" "
       "kind_structure=\"RC\" Length=\"900.000000\" offset_X=\"1.000000\" offset_Y=\"2.000000\" "
       "offset_Z=\"3.000000\" thickness_ex_start_x=\"4.000000\" thickness_ex_end_y=\"5.000000\" />",
       L"CKelStbFoundationColumn::Load13 未対応の属性[length_FD]\n"},
      {"2.0",
       "<StbFoundationColumns><StbFoundationColumn id=\"4\" name=\"FC\" id_node=\"2\" id_section_WR=\"7\" "
       "thickness_add_WR_start_X=\"9\" offset_WR_Y=\"8\" length_WR=\"300\" kind_structure=\"RC\" "
       "id_section_FD=\"6\" length_FD=\"900\" offset_FD_X=\"1\" thickness_add_FD_end_Y=\"5\" rotate=\"45\" "
       "offset_Z=\"3\"/></StbFoundationColumns>",
       "<StbFoundationColumn ",
       "<StbFoundationColumn id=\"4\" name=\"FC\" id_node=\"2\" rotate=\"45.000000\" offset_Z=\"3.000000\" "
       "kind_structure=\"RC\" id_section_FD=\"6\" length_FD=\"900.000000\" offset_FD_X=\"1.000000\" "
       "thickness_add_FD_end_Y=\"5.000000\" id_section_WR=\"7\" length_WR=\"300.000000\" "
       "offset_WR_Y=\"8.000000\" thickness_add_WR_start_X=\"9.000000\" />",
       nullptr},
      // A 2.0 foundation column always writes its WR section; the 1.x names are not known.
      {"2.0",
       "<StbFoundationColumns><StbFoundationColumn id=\"4\" name=\"FC\" id_node=\"2\" kind_structure=\"RC\" "
       "id_section_FD=\"6\" Length=\"900\"/></StbFoundationColumns>",
       "<StbFoundationColumn ",
       "<StbFoundationColumn id=\"4\" name=\"FC\" id_node=\"2\" kind_structure=\"RC\" id_section_FD=\"6\" "
       "id_section_WR=\"-2147483648\" />",
       L"CKelStbFoundationColumn::Load20 未対応の属性[Length]\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.members);
    RecordingLog log;
    CKelStbManager manager(&log);
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, c.members)));
    EXPECT_EQ(SavedElement(manager, c.start), c.saved);
    // Null only means that no line is looked for; it does not claim that the log is empty.
    if (c.logged) {
      EXPECT_TRUE(log.Holds(c.logged));
    }
  }
}

TEST(Piles, AddedValuesFollowTheSetterRules) {
  // In these setters DBL_MIN means "not given". It is the smallest positive normal double, not a
  // large negative number, so a real 0.0 stays distinct: the pile's offset_X of 0.0 is written,
  // and its other unset values are not.
  CKelStbManager manager;
  // A pile answers 0, not its id, but takes an id from the counter all the same.
  EXPECT_EQ(manager.AddPile(nullptr, 1, 2, nullptr, 0.0, DBL_MIN, DBL_MIN, 8000.0, DBL_MIN, DBL_MIN), 0);
  // The column's id is 2 because the pile before it took 1. One call carries values for both
  // parts: 6, 900.0 and 5.0 go to the FD part, INT_MIN and 300.0 to the WR part.
  EXPECT_EQ(manager.AddFoundationColumn(L"FC", 1, L"RC", 6, INT_MIN, DBL_MIN, DBL_MIN, 900.0, DBL_MIN, DBL_MIN,
                                        DBL_MIN, DBL_MIN, DBL_MIN, 5.0, 300.0),
            2);
  // Foundation columns are written before the piles, although the pile was added first. The 1.x
  // text has no WR values, so the 300.0 is missing here, but the object still holds it, as the
  // checks below show.
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbMembers><StbFoundationColumns>"
            "<StbFoundationColumn id=\"2\" name=\"FC\" idNode=\"1\" rotate=\"0.000000\" id_section=\"6\" "
            "kind_structure=\"RC\" Length=\"900.000000\" thickness_ex_end_y=\"5.000000\" />"
            "</StbFoundationColumns><StbPiles>"
            "<StbPile id=\"1\" name=\"\" idNode=\"1\" id_section=\"2\" kind_structure=\"\" offset_X=\"0.000000\" "
            "length_all=\"8000.000000\" />"
            "</StbPiles></StbMembers></StbModel>");
  const CKelStbFoundationColumn& column = *MembersOf(manager).GetFoundationColumns()->GetItems()[0];
  EXPECT_EQ(column.GetFD().thicknessEndX, DBL_MIN);
  EXPECT_EQ(column.GetWR().length, 300.0);
  // The 5.0 went to the FD part alone; the same field of the WR part stays unset.
  EXPECT_EQ(column.GetWR().thicknessEndY, DBL_MIN);
}

TEST(Piles, AddedFoundationColumnIn20) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", "")));
  // The same setter under 2.0: 1.0 becomes offset_FD_X, 300.0 becomes length_WR and both sections
  // are written. A null name and kind are written as empty texts. The unset rotate is left out
  // here, whereas 1.x writes it as zero.
  manager.AddFoundationColumn(nullptr, 2, nullptr, 6, 7, DBL_MIN, 3.0, DBL_MIN, 1.0, DBL_MIN, DBL_MIN, DBL_MIN,
                              DBL_MIN, DBL_MIN, 300.0);
  EXPECT_EQ(SavedElement(manager, "<StbFoundationColumn "),
            "<StbFoundationColumn id=\"3\" name=\"\" id_node=\"2\" offset_Z=\"3.000000\" kind_structure=\"\" "
            "id_section_FD=\"6\" offset_FD_X=\"1.000000\" id_section_WR=\"7\" length_WR=\"300.000000\" />");
}

TEST(Piles, Kinds) {
  struct Case {
    const wchar_t* kind;
    int index;
  };
  // The lookup is exact, so "pc" is unknown. Unknown, empty and null kinds all give -1.
  const Case cases[] = {{L"RC", 0}, {L"S", 1}, {L"PC", 2}, {L"pc", -1}, {L"", -1}, {nullptr, -1}};
  for (const Case& c : cases) {
    // Null must not be streamed as text, so the message replaces it.
    EXPECT_EQ(PileKindToIndex(c.kind), c.index) << (c.kind ? c.kind : L"(null)");
    // The way back is checked only for real kinds, since -1 stands for several inputs and has no
    // single text. An index outside the table gives an empty text, as the last two checks show.
    if (c.index >= 0) {
      EXPECT_EQ(PileKindFromIndex(c.index), c.kind);
    }
  }
  EXPECT_EQ(PileKindFromIndex(3), L"");
  EXPECT_EQ(PileKindFromIndex(-1), L"");
}

// A member without attributes fails the whole document, the same rule that holds for nodes.
TEST(Piles, ElementWithoutAttributesFailsTheDocument) {
  for (const char* members : {"<StbPiles><StbPile/></StbPiles>",
                              "<StbFoundationColumns><StbFoundationColumn/></StbFoundationColumns>"}) {
    SCOPED_TRACE(members);
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, MemberDocument("2.0", members)));
  }
}

TEST(Piles, FailedAttributeWriteFailsTheSave) {
  struct Case {
    const char* version;
    // Chooses the element that gets the unwritable kind: true for a pile, false for a foundation
    // column.
    bool pile;
    const wchar_t* logged;
  };
  const Case cases[] = {
      {"1.4", true, L"CKelStbPile::Save 属性[kind_structure]の書き込みに失敗\n"},
      {"1.4", false, L"CKelStbFoundationColumn::Save13 属性[kind_structure]の書き込みに失敗\n"},
      {"2.0", false, L"CKelStbFoundationColumn::Save20 属性[kind_structure]の書き込みに失敗\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged);
    RecordingLog log;
    CKelStbManager manager(&log);
    // The document has no members and is loaded only to set the version that the save will use.
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "")));
    // A control character cannot be written to an XML document.
    if (c.pile)
      manager.AddPile(L"P", 1, 2, L"\x02", DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
    else
      manager.AddFoundationColumn(L"FC", 1, L"\x02", 6, 7, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                                  DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
    // One attribute that cannot be written must fail the entire save, not just leave a gap. The
    // log names the attribute and the writing method: a column has one per version, Save13 and
    // Save20.
    EXPECT_EQ(SaveText(manager), "<failed>");
    EXPECT_TRUE(log.Holds(c.logged));
  }
}

TEST(Piles, DumpRows) {
  struct Case {
    const char* version;
    const wchar_t* rows;
  };
  // The same rows are expected for both versions, as the pile's dump uses the name id_node even
  // under 1.4, where the file says idNode. Data rows start with an empty cell because the header's
  // first cell holds the element name. Values that were not given show as (省略), the others with
  // one decimal.
  const wchar_t* const pileRows =
      L"StbPile,id,name,id_node,X,Y,Z,種類,ﾘﾝｸ部材,id_section,kind_structure,offset_X,offset_Y,level_top,"
      L"length_all,length_head,length_foot\n"
      L",3,P,2,1000.0,0.0,0.0,,(省略),8,PC,(省略),(省略),-2000.0,12000.0,(省略),(省略)\n";
  const Case cases[] = {
      {"1.4",
       L"StbFoundationColumn,id,name,idNode,X,Y,Z,種類,ﾘﾝｸ部材,rotate,id_section,kind_structure,Length,offset_X,"
       L"offset_Y,offset_Z,thickness_ex_start_x,thickness_ex_end_x,thickness_ex_start_y,thickness_ex_end_y\n"
       L",4,FC,1,0.0,0.0,0.0,,(省略),(省略),6,RC,900.0,1.0,(省略),3.0,(省略),(省略),(省略),5.0\n"},
      {"2.0",
       L"StbFoundationColumn,id,name,id_node,X,Y,Z,種類,ﾘﾝｸ部材,rotate,offset_Z,kind_structure,id_section_FD,"
       L"length_FD,offset_FD_X,offset_FD_Y,thickness_add_FD_start_X,thickness_add_FD_end_X,"
       L"thickness_add_FD_start_Y,thickness_add_FD_end_Y,id_section_WR,length_WR,offset_WR_X,offset_WR_Y,"
       L"thickness_add_WR_start_X,thickness_add_WR_end_X,thickness_add_WR_start_Y,thickness_add_WR_end_Y\n"
       L",4,FC,1,0.0,0.0,0.0,,(省略),(省略),3.0,RC,6,900.0,1.0,(省略),(省略),(省略),(省略),5.0,7,300.0,"
       L"(省略),(省略),(省略),(省略),(省略),(省略)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    CKelStbManager manager;
    ASSERT_TRUE(LoadText(manager, MemberDocument(c.version, "")));
    // The pile names node 2, so its row shows that node's coordinates, 1000.0, 0.0, 0.0. The
    // column names node 1 at the origin.
    manager.AddPile(L"P", 2, 8, L"PC", DBL_MIN, DBL_MIN, -2000.0, 12000.0, DBL_MIN, DBL_MIN);
    manager.AddFoundationColumn(L"FC", 1, L"RC", 6, 7, DBL_MIN, 3.0, 900.0, 1.0, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                                5.0, 300.0);
    CKelStbMembers& members = MembersOf(manager);
    // The pile rows come first only because the piles are dumped first. The column's rows depend
    // on the version: 1.4 has no cells for the WR part, so the 7 and the 300.0 appear only under
    // 2.0.
    EXPECT_EQ(DumpRows([&members](std::FILE* file) {
                members.GetPiles()->Dump(file);
                members.GetFoundationColumns()->Dump(file);
              }),
              std::wstring(pileRows) + c.rows);
  }
}

TEST(Piles, NodeCleanUpSparesTheirNodes) {
  CKelStbManager manager;
  // All three are uncounted grid nodes, which the clean-up would delete if no element named them.
  for (int i = 0; i < 3; ++i) manager.AddNode(i * 1000.0, 0.0, 0.0, false, L"ON_GRID", INT_MIN);
  manager.AddPile(L"P", 1, 9, nullptr, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  manager.AddFoundationColumn(L"FC", 2, nullptr, 9, 9, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN,
                              DBL_MIN, DBL_MIN, DBL_MIN, DBL_MIN);
  // The pile's node 1 and the column's node 2 must survive. Node 3 has no user and goes, which
  // proves that the clean-up really ran. Being named by a member therefore protects a node,
  // whereas an entry in the list of an axis or a story does not.
  manager.RemoveUnReferenceNode();
  const CKelStbNodes& nodes = *manager.GetRoot()->GetModel()->GetNodes();
  EXPECT_NE(nodes.GetNode(1), nullptr);
  EXPECT_NE(nodes.GetNode(2), nullptr);
  EXPECT_EQ(nodes.GetNode(3), nullptr);
}

}  // namespace
