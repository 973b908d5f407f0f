// Tests of the column base plate: what Set keeps, the attributes written only when set, corner access.
#include "joints/KelStbBase.h"

#include <gtest/gtest.h>

#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "joints/KelStbBases.h"
#include "members/KelStbBeamTestSupport.h"
#include "members/KelStbMembers.h"

namespace {

std::string BaseDocument(const std::string& base) { return MemberDocument("1.4", "<KelStbBases>" + base + "</KelStbBases>"); }

TEST(Base, SetWithNothingOptionalWritesTheFourAlwaysAttributes) {
  CKelStbManager manager;
  const double length[2] = {500, 600};
  ASSERT_EQ(manager.AddBase(25.0, length, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN), 1);
  EXPECT_EQ(SavedElement(manager, "<KelStbBase "),
            "<KelStbBase id=\"1\" thick=\"25.000000\" length_X=\"500.000000\" length_Y=\"600.000000\" />");
}

TEST(Base, SetStoresUnsetThickAndKeepsWhatIsNotGiven) {
  CKelStbManager manager;
  CKelStbBase base(&manager);
  const double length[2] = {1, 2};
  const double corners[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  const double henshin[2] = {9, 10};
  base.Set(4, 12.0, length, corners, henshin, L"SN490B", 30, 2, 5);
  // A second Set with nothing optional keeps the corners, offsets, strength and the three integers; a missing
  // size pair is taken as not given.
  base.Set(4, DBL_MIN, nullptr, nullptr, nullptr, nullptr, INT_MIN, INT_MIN, INT_MIN);
  EXPECT_EQ(base.GetThick(), DBL_MIN);
  EXPECT_EQ(base.GetLengthX(), 1);
  EXPECT_EQ(base.GetLengthY(), 2);
  EXPECT_EQ(base.GetCornerX(0), 1);
  EXPECT_EQ(base.GetCornerY(3), 8);
  EXPECT_EQ(base.GetHenshinY(), 10);
  EXPECT_EQ(base.GetStrength(), L"SN490B");
  EXPECT_EQ(base.GetIdBolt(), 30);
  EXPECT_EQ(base.GetIdBoltNum(), 2);
  EXPECT_EQ(base.GetTemp(), 5);
  // An empty strength empties it.
  base.Set(4, 1.0, length, nullptr, nullptr, L"", INT_MIN, INT_MIN, INT_MIN);
  EXPECT_EQ(base.GetStrength(), L"");
}

TEST(Base, CornersOutsideTheFourAreUnsetAndUntouched) {
  CKelStbManager manager;
  CKelStbBase base(&manager);
  const double pair[2] = {3, 4};
  base.SetCorner(4, pair);
  base.SetCorner(-1, pair);
  base.SetCorner(1, nullptr);
  for (int pos : {-1, 0, 1, 2, 3, 4}) {
    EXPECT_EQ(base.GetCornerX(pos), DBL_MIN) << pos;
    EXPECT_EQ(base.GetCornerY(pos), DBL_MIN) << pos;
  }
  base.SetCorner(2, pair);
  EXPECT_EQ(base.GetCornerX(2), 3);
  EXPECT_EQ(base.GetCornerY(2), 4);
}

TEST(Base, ReadValuesAreWrittenBackOnlyWhenSet) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, BaseDocument("<KelStbBase id=\"3\" THICK=\"19\" corner2_Y=\"7.5\" id_bolt=\"0\"/>")));
  // Names are matched ignoring case and written in their own spelling; the unread thick sizes stay unset.
  EXPECT_EQ(SavedElement(manager, "<KelStbBase "),
            "<KelStbBase id=\"3\" thick=\"19.000000\" length_X=\"0.000000\" length_Y=\"0.000000\" "
            "corner2_Y=\"7.500000\" id_bolt=\"0\" />");
  for (const std::wstring& line : log.lines) EXPECT_EQ(line.find(L"未対応"), std::wstring::npos);
}

}  // namespace
