// Tests of the extension properties: adding, looking up, and their elements under the root.
#include "core/KelStbExtensions.h"

#include <gtest/gtest.h>

#include "core/KelStbGridTestSupport.h"
#include "core/KelStbNodes.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"

namespace {

// Runs from the extensions to the end tag of the root, so anything saved after them would show up
// in the comparison. The element must be present: without it the start is npos and substr throws.
std::string SavedExtensions(CKelStbManager& manager) {
  const std::string flat = Flat(SaveText(manager));
  return flat.substr(flat.find("<StbExtensions"), flat.find("</ST_BRIDGE>") - flat.find("<StbExtensions"));
}

TEST(Extensions, TypedValuesAreFoundIgnoringCase) {
  CKelStbManager manager;
  // The C++ type of the value selects the overload and with it the stored type: bool, int, double
  // and wide text become boolean, integer, double and string. Text needs an overload of its own,
  // since a pointer would otherwise convert to bool.
  EXPECT_TRUE(manager.AddExtPropValue(L"App", L"StbColumn", 5, L"FireRating", true, nullptr));
  EXPECT_TRUE(manager.AddExtPropValue(L"App", L"StbColumn", 5, L"Count", -3, nullptr));
  EXPECT_TRUE(manager.AddExtPropValue(L"App", L"StbColumn", 5, L"Ratio", 1.5, nullptr));
  EXPECT_TRUE(manager.AddExtPropValue(L"App", L"StbColumn", 5, L"Note", L"", nullptr));
  struct Case {
    const wchar_t* key;
    const wchar_t* type;
    const wchar_t* value;
  };
  // Values are kept as text whatever their type: true as TRUE, and 1.5 with six decimals as
  // 1.500000.
  const Case cases[] = {
      {L"firerating", L"boolean", L"TRUE"},
      {L"COUNT", L"integer", L"-3"},
      {L"ratio", L"double", L"1.500000"},
      {L"note", L"string", L""},
  };
  for (const Case& c : cases) {
    // Object name, key and identifier all differ in case from what was added, so each of the three
    // comparisons is covered.
    const CKelStbExtProperty* property = manager.GetExtProperty(L"stbcolumn", 5, c.key, L"APP");
    ASSERT_NE(property, nullptr);
    EXPECT_EQ(property->GetType(), c.type);
    EXPECT_EQ(property->GetValue(), c.value);
  }
  EXPECT_TRUE(manager.GetExtProperty(L"StbColumn", 5, L"FireRating", L"App")->GetBoolValue());
  EXPECT_EQ(manager.GetExtProperty(L"StbColumn", 6, L"FireRating", L"App"), nullptr);
  // A null identifier is not a wildcard: it doesn't find the property stored under App.
  EXPECT_EQ(manager.GetExtProperty(L"StbColumn", 5, L"FireRating", nullptr), nullptr);
}

// Adding a key again does not overwrite the value. Both calls land in the same extension and
// object, and the null description of the second call leaves "about" in place.
TEST(Extensions, RepeatedKeyAnswersTheFirstAndSavesBoth) {
  CKelStbManager manager;
  EXPECT_TRUE(manager.AddExtProp(L"App", L"StbNode", 1, L"K", L"string", L"first", L"about"));
  EXPECT_TRUE(manager.AddExtProp(L"App", L"StbNode", 1, L"K", L"string", L"second", nullptr));
  EXPECT_EQ(manager.GetExtProperty(L"StbNode", 1, L"k", L"app")->GetValue(), L"first");
  EXPECT_EQ(SavedExtensions(manager),
            "<StbExtensions><StbExtension identifier=\"App\" description=\"about\">"
            "<StbExtObject objectName=\"StbNode\" objectID=\"1\">"
            "<StbExtProperty key=\"K\" type=\"string\" value=\"first\" />"
            "<StbExtProperty key=\"K\" type=\"string\" value=\"second\" />"
            "</StbExtObject></StbExtension></StbExtensions>");
}

TEST(Extensions, IdentifierMustBeGiven) {
  CKelStbManager manager;
  EXPECT_FALSE(manager.AddExtPropValue(L"", L"StbNode", 1, L"K", 1, nullptr));
  EXPECT_FALSE(manager.AddExtPropValue(nullptr, L"StbNode", 1, L"K", 1, nullptr));
  EXPECT_FALSE(manager.AddExtension(nullptr, L"StbNode", 1, nullptr, nullptr));
  // The refused adds leave no extension behind, only the empty container.
  EXPECT_EQ(SavedExtensions(manager), "<StbExtensions />");
  // Null names and keys read as empty texts.
  EXPECT_TRUE(manager.AddExtProp(L"App", nullptr, 2, nullptr, nullptr, nullptr, nullptr));
  // The entry added with nulls is found by null and by empty text alike, because both stand for
  // the same name.
  EXPECT_NE(manager.GetExtProperty(nullptr, 2, nullptr, L"App"), nullptr);
  EXPECT_NE(manager.GetExtProperty(L"", 2, L"", L"App"), nullptr);
  // An object can be added without any property, and FindExtObject still finds it.
  EXPECT_TRUE(manager.AddExtension(L"App", L"StbNode", 3, nullptr, nullptr));
  EXPECT_NE(manager.FindExtObject(L"StbNode", 3, L"App"), nullptr);
}

TEST(Extensions, LoadedExtensionsAreFoundByElements) {
  RecordingLog log;
  CKelStbManager manager(&log);
  // The object id is read as a number, so "007" belongs to node 7 and is saved as 7. The object
  // name "stbnode" matches StbNode ignoring case but keeps its spelling on saving.
  ASSERT_TRUE(LoadText(manager, GridDocument("1.4", "<StbNodes><StbNode id=\"7\" x=\"0\" y=\"0\" z=\"0\"/></StbNodes>",
                                             "<StbExtensions><StbExtension description=\"no identifier\">"
                                             "<StbExtObject objectName=\"stbnode\" objectID=\"007\">"
                                             "<StbExtProperty key=\"Color\" type=\"string\" value=\"red\"/>"
                                             "</StbExtObject><StbExtObject objectName=\"StbNode\" objectID=\"8\"/>"
                                             "</StbExtension><StbExtension identifier=\"X\"/></StbExtensions>")));
  // This line comes from the object with id 8, which has no properties. It is logged without
  // failing the load.
  EXPECT_TRUE(log.Holds(L"CKelStbExtObject::Load 空要素のため終了\n"));
  // The reader takes "identifier" as well as "identifer", so neither may be reported as unknown.
  EXPECT_FALSE(log.Holds(L"CKelStbExtension::Load 未対応の属性[identifier]\n"));
  // A null identifier stands for the default one, which is empty: the extension read without an identifier
  // is written with an empty "identifer", as before; the one read under "identifier" keeps that name.
  CKelStbNode* node = manager.GetNode(7);
  ASSERT_NE(node, nullptr);
  // The node supplies its own element name and id; the caller gives only the key and the
  // identifier.
  const CKelStbExtProperty* color = node->GetExtProperty(L"color", nullptr);
  ASSERT_NE(color, nullptr);
  EXPECT_EQ(color->GetValue(), L"red");
  EXPECT_EQ(node->GetExtProperty(L"color", L"App"), nullptr);
  EXPECT_NE(SavedExtensions(manager).find("<StbExtension identifer=\"\" description=\"no identifier\">"
                                          "<StbExtObject objectName=\"stbnode\" objectID=\"7\">"),
            std::string::npos);
  EXPECT_NE(SavedExtensions(manager).find("<StbExtension identifier=\"X\" />"), std::string::npos);
}

TEST(Extensions, PropertyWithoutAttributesFailsTheDocument) {
  CKelStbManager manager;
  // The failure passes up from the property through object and extension to the load of the
  // document.
  EXPECT_FALSE(LoadText(manager, GridDocument("1.4", "",
                                              "<StbExtensions><StbExtension identifer=\"A\"><StbExtObject "
                                              "objectName=\"StbNode\" objectID=\"1\"><StbExtProperty/></StbExtObject>"
                                              "</StbExtension></StbExtensions>")));
}

TEST(Extensions, RecordsForACallersVector) {
  // The records go into a plain vector through static calls, so no manager is involved.
  std::vector<stStbExtProperty> records;
  CKelStbManager::AddExtPropRecord(records, L"Name", L"text");
  CKelStbManager::AddExtPropRecord(records, L"Count", 4);
  CKelStbManager::AddExtPropRecord(records, L"Flag", false);
  // Three numbers make three records, with X, Y and Z in place of %s in the key.
  CKelStbManager::AddExtPropRecord(records, L"Offset%s", 1.0, 2.0, 3.0);
  // Only %s and %% are replaced: for the first number, "%d%s%%" becomes "%dX%". The key must not
  // reach a printf-style call as it stands, since %d would then look for an argument that isn't
  // there.
  CKelStbManager::AddExtPropRecord(records, L"%d%s%%", 0.5, 0.0, 0.0);  // a stray conversion stays text
  // Three single records and two groups of three make nine. The Offset group holds indexes 3 to 5,
  // and the last group starts at 6.
  ASSERT_EQ(records.size(), 9u);
  EXPECT_EQ(records[1].value, L"4");
  EXPECT_EQ(records[2].value, L"FALSE");
  EXPECT_EQ(records[3].key, L"OffsetX");
  EXPECT_EQ(records[5].key, L"OffsetZ");
  EXPECT_EQ(records[5].value, L"3.000000");
  EXPECT_EQ(records[6].key, L"%dX%");
}

}  // namespace
