// Tests of the coordinate: an unknown attribute, a missing point, an element without attributes.
#include "joints/KelStbCoord.h"

#include <gtest/gtest.h>

#include "members/KelStbBeamTestSupport.h"

namespace {

TEST(Coord, UnknownAttributeIsLoggedAndTheKnownSixAreWritten) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // Attribute names are matched ignoring case: pos_x is read as 1.5 and saved as pos_X. Values not
  // given are still written, as zeros.
  ASSERT_TRUE(LoadText(manager, MemberDocument("1.4", "<KelStbCoords><KelStbCoord id=\"8\" pos_x=\"1.5\" "
                                                      "colour=\"red\" cuttype=\"2\"/></KelStbCoords>")));
  EXPECT_TRUE(log.Holds(L"CKelStbCoord::Load 未対応の属性[colour]\n"));
  EXPECT_EQ(SavedElement(manager, "<KelStbCoord "),
            "<KelStbCoord id=\"8\" pos_X=\"1.500000\" pos_Y=\"0.000000\" pos_Z=\"0.000000\" cuttype=\"2\" "
            "cutlen=\"0.000000\" />");
}

// An element with only an id does load, so it is the total lack of attributes that fails.
TEST(Coord, ElementWithoutAttributesFailsToLoad) {
  CKelStbManager manager;
  EXPECT_FALSE(LoadText(manager, MemberDocument("1.4", "<KelStbCoords><KelStbCoord/></KelStbCoords>")));
}

TEST(Coord, SetWithoutPointKeepsThePoint) {
  CKelStbManager manager;
  const double pos[3] = {1, 2, 3};
  const int id = manager.AddCoord(pos, 1, 20.0);
  // Ids start at 1 in an empty document.
  ASSERT_EQ(id, 1);
  CKelStbCoord coord(&manager);
  coord.Set(5, pos, 1, 2.0);
  // A null point leaves x, y and z as they were, while id, cut type and cut length are still
  // replaced: the id goes from 5 to 6, and z stays 3.
  coord.Set(6, nullptr, 3, 4.0);
  EXPECT_EQ(coord.GetId(), 6);
  EXPECT_EQ(coord.GetPosZ(), 3);
  EXPECT_EQ(coord.GetCutType(), 3);
  EXPECT_EQ(coord.GetCutLen(), 4.0);
}

}  // namespace
