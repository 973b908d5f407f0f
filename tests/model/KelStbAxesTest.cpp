// Tests of the grid: the families read and written by version, the axis groups and drawing axes, and the adds.
#include "core/KelStbAxes.h"

#include <gtest/gtest.h>

#include "core/KelStbGridTestSupport.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "platform/Codec.h"

namespace {

// Follows the pointers without checking them, so call it only once a document with an StbAxes
// element has loaded.
CKelStbAxes& AxesOf(CKelStbManager& manager) { return *manager.GetRoot()->GetModel()->GetAxes(); }

// Read and written back: each case's axes in, the saved StbAxes out.
TEST(Axes, ReadAndWrittenBack) {
  struct Case {
    const char* name;
    const char* version;
    const char* input;
    const char* saved;
  };
  // Saving goes family by family: the Y axis comes first in the input but is saved after both X
  // axes, which keep their own order, 1 then 3. An empty name is dropped on a 1.x X axis but
  // written as name="" on the 2.0 radial and drawing axes. An angle missing from a parallel group
  // comes back as 0.000000. Several StbDrawingAxes are merged into one, and the unknown Inner is
  // lost.
  const Case cases[] = {
      {"1.x families in fixed order", "1.4",
       "<StbY_Axis id=\"2\" name=\"A\" distance=\"0\"/><stbx_axis id=\"1\" distance=\"12.5\"/>"
       "<StbDrawingAxis name=\"D\" start_x=\"0\" start_y=\"0\" end_x=\"1\" end_y=\"1\"/>"
       "<StbX_Axis id=\"3\" guid=\"\" name=\"\" distance=\"7\"/>",
       "<StbAxes><StbX_Axis id=\"1\" distance=\"12.500000\" /><StbX_Axis id=\"3\" distance=\"7.000000\" />"
       "<StbY_Axis id=\"2\" name=\"A\" distance=\"0.000000\" />"
       "<StbDrawingAxis name=\"D\" start_x=\"0.000000\" start_y=\"0.000000\" end_x=\"1.000000\" end_y=\"1.000000\" />"
       "</StbAxes>"},
      {"the other generation is skipped", "1.4",
       "<StbParallelAxes group_name=\"G\" X=\"0\" Y=\"0\" angle=\"0\"><StbParallelAxis id=\"5\" distance=\"1\"/>"
       "</StbParallelAxes><StbX_Axis id=\"1\" distance=\"1\"/>",
       "<StbAxes><StbX_Axis id=\"1\" distance=\"1.000000\" /></StbAxes>"},
      {"1.x axes in 2.0 are skipped", "2.0",
       "<StbX_Axis id=\"1\" distance=\"1\"><StbNodeIdList><StbNodeId id=\"1\"/></StbNodeIdList></StbX_Axis>"
       "<StbRadialAxes group_name=\"R\" X=\"1\" Y=\"2\"><StbRadialAxis id=\"4\" angle=\"90\"/></StbRadialAxes>",
       "<StbAxes><StbRadialAxes group_name=\"R\" X=\"1.000000\" Y=\"2.000000\">"
       "<StbRadialAxis id=\"4\" name=\"\" angle=\"90.000000\" /></StbRadialAxes></StbAxes>"},
      {"empty 2.0 group keeps its siblings", "2.0",
       "<StbParallelAxes group_name=\"G\" X=\"0\" Y=\"0\"/><StbParallelAxes group_name=\"H\" X=\"1\" Y=\"1\" angle=\"5\">"
       "</StbParallelAxes><StbArcAxes group_name=\"A\" X=\"0\" Y=\"0\" start_angle=\"0\" end_angle=\"90\">"
       "<StbArcAxis id=\"6\" guid=\"g\" name=\"a1\" radius=\"5000\"><StbNodeIdList><StbNodeId id=\"2\"/>"
       "</StbNodeIdList></StbArcAxis></StbArcAxes>",
       "<StbAxes><StbParallelAxes group_name=\"G\" X=\"0.000000\" Y=\"0.000000\" angle=\"0.000000\" />"
       "<StbParallelAxes group_name=\"H\" X=\"1.000000\" Y=\"1.000000\" angle=\"5.000000\" />"
       "<StbArcAxes group_name=\"A\" X=\"0.000000\" Y=\"0.000000\" start_angle=\"0.000000\" end_angle=\"90.000000\">"
       "<StbArcAxis id=\"6\" guid=\"g\" name=\"a1\" radius=\"5000.000000\"><StbNodeIdList><StbNodeId id=\"2\" />"
       "</StbNodeIdList></StbArcAxis></StbArcAxes></StbAxes>"},
      {"2.0 drawing axes: lines before arcs", "2.0",
       "<StbDrawingAxes><StbDrawingArcAxis group_name=\"g\" X=\"1\" Y=\"2\" radius=\"3\" start_angle=\"0\" "
       "end_angle=\"45\"><Inner/></StbDrawingArcAxis><StbDrawingLineAxis start_X=\"0\" start_Y=\"0\" end_X=\"1\" "
       "end_Y=\"0\"/></StbDrawingAxes><StbDrawingAxes><StbDrawingLineAxis name=\"L2\" group_name=\"h\" "
       "start_X=\"0\" start_Y=\"1\" end_X=\"1\" end_Y=\"1\"/></StbDrawingAxes>",
       "<StbAxes><StbDrawingAxes><StbDrawingLineAxis name=\"\" start_X=\"0.000000\" start_Y=\"0.000000\" "
       "end_X=\"1.000000\" end_Y=\"0.000000\" /><StbDrawingLineAxis group_name=\"h\" name=\"L2\" start_X=\"0.000000\" "
       "start_Y=\"1.000000\" end_X=\"1.000000\" end_Y=\"1.000000\" /><StbDrawingArcAxis group_name=\"g\" name=\"\" "
       "X=\"1.000000\" Y=\"2.000000\" radius=\"3.000000\" start_angle=\"0.000000\" end_angle=\"45.000000\" />"
       "</StbDrawingAxes></StbAxes>"},
      {"oblique drawing axis keeps its list", "1.4",
       "<StbDrawingAxis name=\"N\" start_x=\"0\" start_y=\"0\" end_x=\"1\" end_y=\"1\"><StbNodeid_List/>"
       "</StbDrawingAxis>",
       "<StbAxes><StbDrawingAxis name=\"N\" start_x=\"0.000000\" start_y=\"0.000000\" end_x=\"1.000000\" "
       "end_y=\"1.000000\"><StbNodeid_List /></StbDrawingAxis></StbAxes>"},
      {"empty container", "1.4", "", "<StbAxes />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CKelStbManager manager;
    // Each input is only the inside of StbAxes; the wrapper is added here, so the last case with
    // its empty input tests a container without children.
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, std::string("<StbAxes>") + c.input + "</StbAxes>")));
    EXPECT_EQ(SavedModel(manager), std::string("<StbModel>") + c.saved + "</StbModel>");
  }
}

TEST(Axes, MessagesOfSkippedAndOddContent) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // In 2.0 the 1.x axis is an unknown child, and so is the 1.x spelling StbNodeid_List inside an
  // arc axis. The second, empty StbAxes is there for its own message: it is still loaded although
  // the model has had one already.
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0",
                                             "<StbAxes><StbX_Axis id=\"1\" distance=\"1\"/><StbParallelAxes "
                                             "group_name=\"G\" X=\"0\" Y=\"0\" angle=\"0\"/><StbArcAxes group_name=\"A\" "
                                             "X=\"0\" Y=\"0\" start_angle=\"0\" end_angle=\"1\"><!--c--><StbArcAxis "
                                             "id=\"2\" radius=\"1\"><StbNodeid_List/></StbArcAxis></StbArcAxes>"
                                             "</StbAxes><StbAxes/>")));
  // Every line is looked up by itself, so neither the order of the messages nor additional ones
  // would fail the test.
  for (const wchar_t* line : {L"CKelStbAxes::Load 未対応の子要素[StbX_Axis]\n",
                              L"CKelStbParallelAxes::Load 空要素のため終了\n", L"type =8 value =c\n",
                              L"CKelStbArcAxis::Load 未対応の子要素[StbNodeid_List]\n",
                              L"CKelStbAxes::Load 空要素のため終了\n"})
    EXPECT_TRUE(log.Holds(line)) << kel::ToUtf8(line);
}

// A failing leaf makes every container above it fail, up to LoadText, so a single bare axis
// rejects the whole document. Groups follow the same rule: StbParallelAxes without attributes
// fails here, while one with attributes and no children loads.
TEST(Axes, ElementWithoutAttributesFailsTheDocument) {
  for (const char* axes : {"<StbX_Axis/>", "<StbDrawingAxis/>"}) {
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, GridDocument("1.4", std::string("<StbAxes>") + axes + "</StbAxes>"))) << axes;
  }
  // The nested texts put the bare element one level deeper, to show that the groups pass the
  // failure on and don't skip the child.
  for (const char* axes : {"<StbParallelAxes/>", "<StbDrawingAxes><StbDrawingArcAxis/></StbDrawingAxes>",
                           "<StbRadialAxes group_name=\"R\" X=\"0\" Y=\"0\"><StbRadialAxis/></StbRadialAxes>"}) {
    CKelStbManager manager;
    EXPECT_FALSE(LoadText(manager, GridDocument("2.0", std::string("<StbAxes>") + axes + "</StbAxes>"))) << axes;
  }
}

TEST(Axes, AddsTakeIdsAndAreWrittenBehindTheLoadedAxes) {
  CKelStbManager manager;
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4", "<StbAxes><StbX_Axis id=\"4\" distance=\"0\"/></StbAxes>")));
  CKelStbAxes& axes = AxesOf(manager);
  // The loaded axis has id 4, so the adds continue with 5 and 6. The returned number is the new
  // axis's id, whereas the drawing axes below take none and only report success.
  EXPECT_EQ(manager.AddXAxis(12.5, {1, 2}, nullptr), 5);
  EXPECT_EQ(manager.AddYAxis(3.0, {}, L"Y1"), 6);
  EXPECT_TRUE(manager.AddDrawingAxis(L"D", 0, 0, 1, 0));
  EXPECT_TRUE(manager.AddNanameAxis(nullptr, 0, 0, 1, 1, {1}));
  // A null name is stored as an empty string. On saving, the X axis then has no name attribute at
  // all, while the drawing axis writes name="".
  EXPECT_EQ(axes.GetXAxes()[1]->GetName(), L"");
  EXPECT_EQ(axes.GetXAxes()[1]->GetDistance(), 12.5);
  // The two adds feed the same list and differ by the node list: AddNanameAxis gives its axis one,
  // AddDrawingAxis doesn't.
  EXPECT_FALSE(axes.GetDrawingAxis()[0]->GetNaname());
  EXPECT_TRUE(axes.GetDrawingAxis()[1]->GetNaname());
  // An added X or Y axis has a node list even when no nodes were given, so Y1 is saved with an
  // empty StbNodeid_List. The loaded axis had no list and gets none.
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbAxes><StbX_Axis id=\"4\" distance=\"0.000000\" />"
            "<StbX_Axis id=\"5\" distance=\"12.500000\"><StbNodeid_List><StbNodeid id=\"1\" /><StbNodeid id=\"2\" />"
            "</StbNodeid_List></StbX_Axis><StbY_Axis id=\"6\" name=\"Y1\" distance=\"3.000000\"><StbNodeid_List />"
            "</StbY_Axis><StbDrawingAxis name=\"D\" start_x=\"0.000000\" start_y=\"0.000000\" end_x=\"1.000000\" "
            "end_y=\"0.000000\" /><StbDrawingAxis name=\"\" start_x=\"0.000000\" start_y=\"0.000000\" "
            "end_x=\"1.000000\" end_y=\"1.000000\"><StbNodeid_List><StbNodeid id=\"1\" /></StbNodeid_List>"
            "</StbDrawingAxis></StbAxes></StbModel>");
}

TEST(Axes, ParallelGroupGivesEachAxisAnId) {
  CKelStbManager manager;
  // The document has no StbAxes, so the add has to work without a loaded one, and ids start at 1.
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0", "")));
  std::vector<stStbParallelAxis> records(2);
  records[0].name = L"X1";
  records[0].distance = 0.0;
  records[0].nodeIds = {3};
  records[1].name = L"X2";
  records[1].distance = 6000.0;
  EXPECT_TRUE(manager.AddParallelAxes(L"X", 0.0, 0.0, 0.0, records));
  // records is also an output: the call writes each new axis's id back into its record, in order.
  // The group itself uses up no id, so the first axis gets 1.
  EXPECT_EQ(records[0].id, 1);
  EXPECT_EQ(records[1].id, 2);
  // An X axis added to a 2.0 document stays in memory but is not written.
  manager.AddXAxis(1.0, {}, L"lost");
  EXPECT_EQ(SavedModel(manager),
            "<StbModel><StbAxes><StbParallelAxes group_name=\"X\" X=\"0.000000\" Y=\"0.000000\" angle=\"0.000000\">"
            "<StbParallelAxis id=\"1\" name=\"X1\" distance=\"0.000000\"><StbNodeIdList><StbNodeId id=\"3\" />"
            "</StbNodeIdList></StbParallelAxis><StbParallelAxis id=\"2\" name=\"X2\" distance=\"6000.000000\">"
            "<StbNodeIdList /></StbParallelAxis></StbParallelAxes></StbAxes></StbModel>");
}

TEST(Axes, RemoveNodeVisitsXAndYAxesOnly) {
  CKelStbManager manager;
  // Node 7 is listed twice on the X axis, so removing only the first match would leave "8,7" or
  // the like and not just 8. The Y axis has no list at all, which checks that the walk copes with
  // a null one.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbAxes><StbX_Axis id=\"1\" distance=\"0\"><StbNodeid_List>"
                                             "<StbNodeid id=\"7\"/><StbNodeid id=\"8\"/><StbNodeid id=\"7\"/>"
                                             "</StbNodeid_List></StbX_Axis><StbY_Axis id=\"2\" distance=\"0\"/>"
                                             "</StbAxes>")));
  CKelStbAxes& axes = AxesOf(manager);
  axes.RemoveNode({7});
  EXPECT_EQ(axes.GetXAxes()[0]->GetNodeidList()->ToString(), L"8");
  // Still null: removing a node doesn't create a list for an axis that had none.
  EXPECT_EQ(axes.GetYAxes()[0]->GetNodeidList(), nullptr);
}

}  // namespace
