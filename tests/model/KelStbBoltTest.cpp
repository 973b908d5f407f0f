// Tests of the bolt group: every attribute written always, names in any case, Set without points.
#include "joints/KelStbBolt.h"

#include <gtest/gtest.h>

#include "members/KelStbBeamTestSupport.h"

namespace {

// The two attributes given keep their values, and the other fifteen are still written: an unset
// integer as INT_MIN, an unset text as empty, an unset number as 0.000000.
TEST(Bolt, ReadWithTwoAttributesWritesAllSeventeen) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, MemberDocument("2.0", "<KelStbBolts><KelStbBolt id=\"4\" kind=\"2\" TIP_z=\"7.25\"/>"
                                                      "</KelStbBolts>")));
  // TIP_z differs in case from the saved tip_Z, so a line with this text would mean the name was
  // matched by its exact case.
  for (const std::wstring& line : log.lines) EXPECT_EQ(line.find(L"未対応"), std::wstring::npos);
  EXPECT_EQ(SavedElement(manager, "<KelStbBolt "),
            "<KelStbBolt id=\"4\" kind=\"2\" anc_kind=\"-2147483648\" kei=\"0.000000\" length=\"0.000000\" "
            "count=\"-2147483648\" strength=\"\" start_X=\"0.000000\" start_Y=\"0.000000\" start_Z=\"0.000000\" "
            "end_X=\"0.000000\" end_Y=\"0.000000\" end_Z=\"0.000000\" tip_X=\"0.000000\" tip_Y=\"0.000000\" "
            "tip_Z=\"7.250000\" weight=\"0.000000\" />");
}

TEST(Bolt, AddStoresEveryFieldAndMissingPointsAreKept) {
  CKelStbManager manager;
  const double start[3] = {1, 2, 3}, end[3] = {4, 5, 6};
  ASSERT_EQ(manager.AddBolt(1, 0, 20.0, 60.0, 4, L"F10T", start, end, nullptr, 0.5), 1);
  // This bolt is built on its own and is not the one AddBolt stored, so the two Set calls below
  // leave the saved element with id 1 as it was.
  CKelStbBolt bolt(&manager);
  bolt.Set(9, INT_MIN, 3, DBL_MIN, 70.0, 2, nullptr, start, end, start, 1.5);
  // Null points leave the earlier ones in place, so end Z stays 6 and tip X stays 1, the start
  // point passed as tip above.
  bolt.Set(9, INT_MIN, 3, DBL_MIN, 70.0, 2, nullptr, nullptr, nullptr, nullptr, 1.5);
  EXPECT_EQ(bolt.GetKind(), INT_MIN);
  EXPECT_EQ(bolt.GetKei(), DBL_MIN);
  EXPECT_EQ(bolt.GetStrength(), L"");
  EXPECT_EQ(bolt.GetEndZ(), 6);
  EXPECT_EQ(bolt.GetTipX(), 1);
  EXPECT_EQ(SavedElement(manager, "<KelStbBolt "),
            "<KelStbBolt id=\"1\" kind=\"1\" anc_kind=\"0\" kei=\"20.000000\" length=\"60.000000\" count=\"4\" "
            "strength=\"F10T\" start_X=\"1.000000\" start_Y=\"2.000000\" start_Z=\"3.000000\" end_X=\"4.000000\" "
            "end_Y=\"5.000000\" end_Z=\"6.000000\" tip_X=\"0.000000\" tip_Y=\"0.000000\" tip_Z=\"0.000000\" "
            "weight=\"0.500000\" />");
}

}  // namespace
