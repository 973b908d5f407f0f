// Tests of the model's text dump: the walk over the root, common data, nodes, axes and stories, and the labels.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/KelStbGridTestSupport.h"
#include "core/KelStbDumpRows.h"
#include "platform/Codec.h"

namespace {

// Dumps the manager to a file of its own and gives the text back.
std::wstring DumpText(CKelStbManager& manager) {
  // The process id keeps test processes that run at the same time from sharing a file. Calls
  // within one process reuse the name, which works because each call removes its file.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kel_grid_dump_" + std::to_string(::getpid()) + ".csv");
  EXPECT_TRUE(manager.Dump(path.wstring().c_str()));
  // Binary mode keeps the bytes as written, so line ends are compared exactly.
  std::ifstream in(path, std::ios::binary);
  // The extra parentheses stop this from being parsed as a function declaration; the empty braces
  // make the end iterator.
  const std::string bytes((std::istreambuf_iterator<char>(in)), {});
  std::filesystem::remove(path);
  std::wstring text;
  // The dump is written in code page 932, so it has to be decoded before its Japanese headings can
  // be compared.
  EXPECT_TRUE(kel::DecodeCp932(bytes, text));
  return text;
}

TEST(ModelDump, RowsOfA1xModel) {
  CKelStbManager manager;
  // Node 2 comes before node 1 here, and each lacks a different optional attribute, to show row
  // order and how gaps are printed.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4",
                                             "<StbNodes><StbNode id=\"2\" x=\"1.25\" y=\"0\" z=\"0\" kind=\"ON_GRID\"/>"
                                             "<StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\" id_member=\"9\"/></StbNodes>"
                                             "<StbAxes><StbX_Axis id=\"3\" name=\"X1\" distance=\"0\"><StbNodeid_List>"
                                             "<StbNodeid id=\"1\"/><StbNodeid id=\"2\"/></StbNodeid_List></StbX_Axis>"
                                             "<StbDrawingAxis name=\"D\" start_x=\"0\" start_y=\"0\" end_x=\"1\" "
                                             "end_y=\"0\"/></StbAxes><StbStories><StbStory id=\"4\" name=\"1F\" "
                                             "height=\"0\" kind=\"GENERAL\"/></StbStories>")));
  // Nodes are listed by id. Numbers have one decimal, and 1.25, a tie that binary holds exactly,
  // rounds to the even digit as 1.2. A missing node kind leaves an empty field but a missing
  // id_member gives the placeholder. Node ids of an axis spread over further columns, and a story
  // without nodes ends in an empty one.
  const std::wstring expected =
      L"ST_BRIDGE,version\n,1.4\n"
      L"StbCommon,globalID,project_name,app_name,concrete_strength,steel_standard_code\n,,P,A,,\n"
      L"StbNode,id,x,y,z,kind,id_member\n,1,0.0,0.0,0.0,,9\n,2,1.2,0.0,0.0,ON_GRID,(省略)\n"
      L"StbX_Axis,id,name,distance,節点IDリスト\n,3,X1,0.0,1,2\n"
      L"StbDrawingAxis,name,start_x,start_y,end_x,end_y\n,D,0.0,0.0,1.0,0.0\n"
      L"StbStory,id,name,height,kind,concrete_strength,節点IDリスト\n,4,1F,0.0,GENERAL,,\n";
  EXPECT_EQ(DumpText(manager), expected);
  // A dump starts with its own header rows, whatever header was written last before it.
  std::FILE* other = std::tmpfile();
  ASSERT_NE(other, nullptr);
  // These are the same two names as the dump's first header, so a header remembered across files
  // would make the next dump leave that row out.
  WriteCsvLine(other, 2, L"ST_BRIDGE", L"version");
  std::fclose(other);
  EXPECT_EQ(DumpText(manager), expected);
}

TEST(ModelDump, AxisGroupsWriteTheirAxesFirst) {
  CKelStbManager manager;
  // The radial group stands before the arc group and the drawing arc before the drawing line; the
  // dump turns both pairs round.
  ASSERT_TRUE(LoadText(manager, GridDocument("2.0",
                                             "<StbAxes><StbParallelAxes group_name=\"G\" X=\"0\" Y=\"0\" angle=\"90\">"
                                             "<StbParallelAxis id=\"1\" distance=\"0\"/><StbParallelAxis id=\"2\" "
                                             "distance=\"6000\"/></StbParallelAxes><StbRadialAxes group_name=\"\" "
                                             "X=\"0\" Y=\"0\"><StbRadialAxis id=\"3\" angle=\"45\"/></StbRadialAxes>"
                                             "<StbArcAxes group_name=\"A\" X=\"1\" Y=\"2\" start_angle=\"0\" "
                                             "end_angle=\"90\"><StbArcAxis id=\"5\" guid=\"g\" name=\"a\" "
                                             "radius=\"500\"><StbNodeIdList><StbNodeId id=\"1\"/><StbNodeId id=\"2\"/>"
                                             "</StbNodeIdList></StbArcAxis></StbArcAxes><StbDrawingAxes>"
                                             "<StbDrawingArcAxis X=\"0\" Y=\"0\" radius=\"1\" start_angle=\"0\" "
                                             "end_angle=\"1\"/><StbDrawingLineAxis group_name=\"L\" name=\"d\" "
                                             "start_X=\"0\" start_Y=\"0\" end_X=\"1\" end_Y=\"2\"/></StbDrawingAxes>"
                                             "</StbAxes>")));
  const std::wstring text = DumpText(manager);
  // Both parallel axes share one header row, and the row of their group follows them. An empty
  // group_name prints the same placeholder as a missing one. A missing name is empty for a
  // parallel axis but a placeholder for a radial one.
  const std::wstring expected =
      L"StbParallelAxis,id,name,distance,節点IDリスト\n,1,,0.0,\n,2,,6000.0,\n"
      L"StbParallelAxes,group_name,X,Y,angle\n,G,0.0,0.0,90.0\n"
      L"StbArcAxis,id,guid,name,radius,節点IDリスト\n,5,g,a,500.0,1,2\n"
      L"StbArcAxes,group_name,X,Y,start_angle,end_angle\n,A,1.0,2.0,0.0,90.0\n"
      L"StbRadialAxis,id,guid,name,angle,節点IDリスト\n,3,(省略),(省略),45.0,\n"
      L"StbRadialAxes,group_name,X,Y\n,(省略),0.0,0.0\n"
      L"StbDrawingLineAxis,group_name,name,start_X,start_Y,end_X,end_Y\n,L,d,0.0,0.0,1.0,2.0\n"
      L"StbDrawingArcAxis,group_name,name,X,Y,radius,start_angle,end_angle\n,(省略),(省略),0.0,0.0,1.0,0.0,1.0\n";
  // The common data has other column names in 2.0: guid and strength_concrete instead of globalID
  // and concrete_strength. The text is streamed as UTF-8 so that a failure message is readable.
  EXPECT_NE(text.find(L"StbCommon,guid,project_name,app_name,strength_concrete\n"), std::wstring::npos) << kel::ToUtf8(text);
  EXPECT_NE(text.find(expected), std::wstring::npos) << kel::ToUtf8(text);
}

TEST(ModelDump, NodeLabelsAndColumns) {
  CKelStbManager manager;
  manager.AddNode(1.0, 2.25, -3.0, false, L"ON_GRID", 7);
  // A null kind and INT_MIN as member id mean that neither is given, so the label of node 2 has no
  // bracket part.
  manager.AddNode(0.0, 0.0, 0.0, false, nullptr, INT_MIN);
  std::wstring label;
  manager.GetNodeLabel(label, 1);
  // The label carries its own quotes, so its commas stay inside one CSV field. 2.25 rounds to 2.2,
  // again to the even digit.
  EXPECT_EQ(label, L"\"1(1.0, 2.2, -3.0[ON_GRID-7])\"");
  manager.GetNodeLabel(label, 2);
  EXPECT_EQ(label, L"\"2(0.0, 0.0, 0.0)\"");
  // An unknown id replaces the earlier label with the bare placeholder, without quotes.
  manager.GetNodeLabel(label, 99);
  EXPECT_EQ(label, L"(省略)");
  // The vector starts with an entry to show that columns are appended, not replaced.
  std::vector<std::wstring> columns{L"first"};
  manager.GetNodeColumns(columns, 1);
  // An unknown node still adds five placeholders, as many as a real node has columns, so the
  // fields after it stay aligned.
  manager.GetNodeColumns(columns, 99);
  EXPECT_EQ(columns, (std::vector<std::wstring>{L"first", L"1.0", L"2.2", L"-3.0", L"ON_GRID", L"7", L"(省略)",
                                                L"(省略)", L"(省略)", L"(省略)", L"(省略)"}));
}

TEST(ModelDump, UnopenableFileFails) {
  CKelStbManager manager;
  // The folder does not exist, so the file cannot be created. Like the null path below, this is
  // reported through the return value.
  EXPECT_FALSE(manager.Dump(L"/no_such_folder_for_kel/dump.csv"));
  EXPECT_FALSE(manager.Dump(nullptr));
}

}  // namespace
