// Tests that what the library saves loads again: entries read without their key attribute, elements of one
// version read into a document of another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KelStbManager.h"
#include "core/KelStbTestSupport.h"
#include "platform/XmlReader.h"

namespace {

// The element names of a document in document order; empty when it cannot be read to its end.
std::vector<std::string> ElementNames(const std::string& bytes) {
  kel::XmlReader reader;
  reader.OpenMemory(bytes.data(), bytes.size());
  std::vector<std::string> names;
  kel::XmlNodeType type;
  kel::XmlReadResult result;
  // Read gives one node for each Ok, so another result ends the loop, and the value left in result
  // then tells the end of the input from a failure part way through.
  while ((result = reader.Read(&type)) == kel::XmlReadResult::Ok) {
    if (type != kel::XmlNodeType::Element) continue;
    std::wstring name;
    reader.GetLocalName(name);
    // Narrowing letter by letter keeps a name intact as long as it is ASCII, as the element names
    // compared in this test are.
    names.emplace_back(name.begin(), name.end());
  }
  // A partial list is thrown away because it could compare equal to another one cut at the same
  // place. The test below relies on an empty result meaning that the saved text is unreadable.
  if (result != kel::XmlReadResult::EndOfInput) names.clear();
  return names;
}

// Compares whole names, so StbSecSteelColumn_S does not match an entry
// StbSecSteelColumn_S_NotSame, which a text search of the saved document would accept.
bool Holds(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

// Builds one SRC column with a single steel part. The attributes go straight after the element
// name, so they need their own leading space: NotSame, " pos=\"TOP\"" and H give
// StbSecSteelColumn_SRC_NotSame pos="TOP" around a StbSecColumn_SRC_NotSameShapeH.
std::string Src(const std::string& variant, const std::string& attributes, const std::string& arrangement) {
  const std::string part = "StbSecSteelColumn_SRC_" + variant;
  return "<StbSecColumn_SRC id=\"1\" name=\"SRC1\"><StbSecSteelFigureColumn_SRC><" + part + attributes + ">"
         "<StbSecColumn_SRC_" + variant + "Shape" + arrangement + " shape=\"H-400x200\"/></" + part + ">"
         "</StbSecSteelFigureColumn_SRC></StbSecColumn_SRC>";
}

TEST(SavedDocument, LoadsAgainWithTheSameElements) {
  struct Case {
    const char* label;
    const char* root;      // the root's attributes as read
    std::string sections;  // what was read inside StbSections
    const char* element;   // an element of the case
    bool kept;             // whether the saved document holds it
  };
  // The two rows with d_ expect their element to be gone: a pile outline without its diameter is
  // not saved, while a steel part or beam entry without its pos is. The last row spells D as the
  // reader expects and keeps its outline.
  const Case cases[] = {
      {"SRC NotSame part, pos misspelt, 2.0", "version=\"2.0\"", Src("NotSame", " Pos_=\"TOP\"", "H"),
       "StbSecSteelColumn_SRC_NotSame", true},
      {"SRC ThreeTypes part, pos misspelt, 2.0", "version=\"2.0\"", Src("ThreeTypes", " pox=\"TOP\"", "Cross"),
       "StbSecSteelColumn_SRC_ThreeTypes", true},
      {"SRC ThreeTypes part, pos misspelt, 1.4", "version=\"1.4\"", Src("ThreeTypes", " pox=\"TOP\"", "T"),
       "StbSecSteelColumn_SRC_ThreeTypes", true},
      {"SRC NotSame part of a 2.0 file, version misspelt", "verison=\"2.0\"", Src("NotSame", " pox=\"TOP\"", "Box"),
       "StbSecSteelColumn_SRC_NotSame", true},
      {"SRC NotSame part of a 2.0 file, version empty", "version=\"\"", Src("NotSame", " pos=\"TOP\"", "Pipe"),
       "StbSecColumn_SRC_NotSameShapePipe", true},
      {"SRC Same part, pos dropped, 1.3", "version=\"1.3\"", Src("Same", " pos=\"ALL\"", "H"),
       "StbSecSteelColumn_SRC_Same", true},
      {"S column part, pos misspelt, 2.0", "version=\"2.0\"",
       "<StbSecColumn_S id=\"1\" name=\"C1\"><StbSecSteelFigureColumn_S>"
       "<StbSecSteelColumn_S_NotSame pox=\"TOP\" shape=\"H-300\" strength_main=\"SN490B\"/>"
       "</StbSecSteelFigureColumn_S></StbSecColumn_S>",
       "StbSecSteelColumn_S_NotSame", true},
      {"CFT column part, pos misspelt, 2.0", "version=\"2.0\"",
       "<StbSecColumn_CFT id=\"1\" name=\"C1\"><StbSecSteelFigureColumn_CFT>"
       "<StbSecSteelColumn_CFT_ThreeTypes pox=\"TOP\" shape=\"P-300\"/>"
       "</StbSecSteelFigureColumn_CFT></StbSecColumn_CFT>",
       "StbSecSteelColumn_CFT_ThreeTypes", true},
      {"S beam entry, pos misspelt, 1.4", "version=\"1.4\"",
       "<StbSecBeam_S id=\"1\" name=\"G1\"><StbSecSteelBeam pox=\"START\" shape=\"H-600\"/></StbSecBeam_S>",
       "StbSecSteelBeam", true},
      {"RC pile outline, diameter misspelt, 2.0", "version=\"2.0\"",
       "<StbSecPile_RC id=\"1\" name=\"P1\"><StbSecFigurePile_RC><StbSecPile_RC_Straight d_=\"1000\"/>"
       "</StbSecFigurePile_RC></StbSecPile_RC>",
       "StbSecPile_RC_Straight", false},
      {"RC pile outline, diameter misspelt, 1.4", "version=\"1.4\"",
       "<StbSecPile_RC id=\"1\" name=\"P1\"><StbSecFigure><StbSecStraight d_=\"1000\"/></StbSecFigure>"
       "</StbSecPile_RC>",
       "StbSecStraight", false},
      {"RC pile outline of a 2.0 file read as 1.3", "version=\"1.3\"",
       "<StbSecPile_RC id=\"1\" name=\"P1\"><StbSecFigure><StbSecStraight D=\"1000\"/></StbSecFigure>"
       "</StbSecPile_RC>",
       "StbSecStraight", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    CKelStbManager manager;
    CapturedOutput output;
    const std::string read = std::string("<ST_BRIDGE ") + c.root + "><StbModel><StbSections>" + c.sections +
                             "</StbSections></StbModel></ST_BRIDGE>";
    // A document that does not load ends the whole test, unlike a failed reload below, which is
    // reported and lets the remaining cases run.
    ASSERT_TRUE(LoadText(manager, read));
    const std::string saved = SaveText(manager);
    const std::vector<std::string> names = ElementNames(saved);
    ASSERT_FALSE(names.empty()) << saved;
    // This check is needed beside the comparison at the end, because an element dropped by the
    // first load is missing from both saved documents and they would still agree.
    EXPECT_EQ(Holds(names, c.element), c.kept) << saved;

    CKelStbManager again;
    if (!LoadText(again, saved)) {
      ADD_FAILURE() << "the saved document does not load:\n" << saved;
      continue;
    }
    // Just the element names, their number and their order are compared; attribute values may
    // differ between the two saves without failing here.
    EXPECT_EQ(ElementNames(SaveText(again)), names);
  }
}

}  // namespace
