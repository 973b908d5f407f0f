// Documents of other ST-Bridge tools: a 2.0 document of the public schema's kind keeps, through a load and a
// save, what a schema-based reader needs (the namespace, xs:boolean values, the slab's outline, the standard's
// attribute names); documents in the older forms are read and written back in those forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "core/KelStbCommon.h"
#include "core/KelStbExtProperty.h"
#include "core/KelStbExtensions.h"
#include "core/KelStbGridTestSupport.h"
#include "core/KelStbTestSupport.h"
#include "members/KelStbGirder.h"
#include "members/KelStbGirders.h"
#include "members/KelStbMembers.h"
#include "members/KelStbSlab.h"
#include "members/KelStbSlabs.h"
#include "model/KelStbModel.h"
#include "model/KelStbRoot.h"
#include "platform/XmlReader.h"
#include "sections_concrete/KelStbSecBeamRC.h"
#include "sections_concrete/KelStbSections.h"

namespace {

// Kept as narrow ASCII text, which the schema check widens character by character. It has to stay
// equal to the default namespace on the root of the document below.
constexpr const char* kNamespace = "https://www.building-smart.or.jp/dl";

// A small 2.0.2 document as schema-based tools write it: namespace declarations on the root, lower-case and
// numeric booleans, slab outlines as StbNodeIdOrder, and the schema's attribute names.
const char* const kSchemaDocument = R"(<?xml version="1.0" encoding="UTF-8"?>
<ST_BRIDGE xmlns="https://www.building-smart.or.jp/dl" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" version="2.0.2">
  <StbCommon project_name="P" app_name="Tool" app_version="4.2.0">
    <StbReinforcementStrengthList><StbReinforcementStrength D="D13" strength="SD345"/></StbReinforcementStrengthList>
  </StbCommon>
  <StbModel>
    <StbNodes>
      <StbNode id="1" X="0" Y="0" Z="0" kind="ON_COLUMN"/>
      <StbNode id="2" X="6000" Y="0" Z="0" kind="ON_COLUMN"/>
      <StbNode id="5" X="0" Y="0" Z="4000" kind="ON_GIRDER"/>
      <StbNode id="6" X="6000" Y="0" Z="4000" kind="ON_GIRDER"/>
      <StbNode id="7" X="0" Y="8000" Z="4000" kind="ON_GIRDER"/>
      <StbNode id="8" X="6000" Y="8000" Z="4000" kind="ON_GIRDER"/>
    </StbNodes>
    <StbAxes>
      <StbParallelAxes group_name="X" X="0" Y="0" angle="90">
        <StbParallelAxis id="20" name="X1" distance="0"><StbNodeIdList><StbNodeId id="1"/><StbNodeId id="5"/></StbNodeIdList></StbParallelAxis>
        <StbParallelAxis id="21" name="X2" distance="6000"><StbNodeIdList><StbNodeId id="2"/><StbNodeId id="6"/></StbNodeIdList></StbParallelAxis>
      </StbParallelAxes>
    </StbAxes>
    <StbMembers>
      <StbColumns>
        <StbColumn id="30" name="C1" id_node_bottom="1" id_node_top="5" rotate="0" id_section="100" kind_structure="S"/>
      </StbColumns>
      <StbGirders>
        <StbGirder id="31" name="G1" id_node_start="5" id_node_end="6" rotate="0" id_section="101" kind_structure="RC" isFoundation="false" type_haunch_H="BOTH" type_haunch_V="TOP"/>
      </StbGirders>
      <StbBeams>
        <StbBeam id="32" name="B1" id_node_start="7" id_node_end="8" rotate="0" id_section="102" kind_structure="S" isFoundation="0" type_haunch_H="BOTH"/>
      </StbBeams>
      <StbBraces>
        <StbBrace id="33" name="V1" id_node_start="1" id_node_end="6" rotate="0" id_section="104" kind_structure="S"/>
      </StbBraces>
      <StbSlabs>
        <StbSlab id="34" name="S1" id_section="105" kind_structure="RC" kind_slab="NORMAL" thickness_add_top="20" thickness_add_bottom="10" direction_load="2WAY" isFoundation="false">
          <StbNodeIdOrder>5 6 8 7</StbNodeIdOrder>
        </StbSlab>
      </StbSlabs>
    </StbMembers>
    <StbSections>
      <StbSecColumn_S id="100" name="C1" kind_column="COLUMN" isReferenceDirection="1">
        <StbSecSteelFigureColumn_S><StbSecSteelColumn_S_Same pos="ALL" shape="H-200" strength_main="SN400B"/></StbSecSteelFigureColumn_S>
      </StbSecColumn_S>
      <StbSecBeam_RC id="101" name="G1" kind_beam="GIRDER" isFoundation="false" isCanti="false" isOutin="true" strength_concrete="Fc24">
        <StbSecFigureBeam_RC><StbSecBeam_RC_Straight width="400" depth="800"/></StbSecFigureBeam_RC>
      </StbSecBeam_RC>
      <StbSecBeam_S id="102" name="B1" kind_beam="BEAM" isCanti="false" isOutin="0">
        <StbSecSteelFigureBeam_S><StbSecSteelBeam_S_Straight pos="ALL" shape="H-200" strength_main="SN400B"/></StbSecSteelFigureBeam_S>
      </StbSecBeam_S>
      <StbSecBeam_SRC id="103" name="G2" kind_beam="GIRDER" isFoundation="false" isCanti="true" isOutin="false"></StbSecBeam_SRC>
      <StbSecBrace_S id="104" name="V1" kind_brace="VERTICAL">
        <StbSecSteelFigureBrace_S><StbSecSteelBrace_S_Same pos="ALL" shape="P-114" strength_main="STK400"/></StbSecSteelFigureBrace_S>
      </StbSecBrace_S>
      <StbSecSteel>
        <StbSecRoll-H name="H-200" type="H" A="200" B="100" t1="5.5" t2="8" r="8"/>
        <StbSecPipe name="P-114" D="114.3" t="4.5"/>
        <StbSecFlatBar name="FB-9x50" B="50" t="9"/>
      </StbSecSteel>
    </StbSections>
  </StbModel>
  <StbExtensions>
    <StbExtension identifier="Tool">
      <StbExtObject object_name="StbColumn" id_object="30"><StbExtProperty key="fire" type="boolean" value="TRUE"/></StbExtObject>
    </StbExtension>
  </StbExtensions>
</ST_BRIDGE>
)";

// One element of a saved document as a schema-based reader sees it.
struct SavedElement {
  std::wstring name;
  // Empty for the root element, as nothing is open when it is read.
  std::wstring parent;
  std::map<std::wstring, std::wstring> attributes;  // by local name, declarations left out
  std::map<std::wstring, std::wstring> namespaces;  // declared namespaces by local name ("xmlns" for the default)
  // Names of direct children only, in document order and with repeats kept, so that position and
  // number can both be checked.
  std::vector<std::wstring> children;
  // The element's own text, joined from all its text nodes; text inside a child belongs to the
  // child.
  std::wstring text;
};

// Every element of the document in document order.
std::vector<SavedElement> ReadElements(const std::string& xml) {
  // The tree is returned flat. Parent and child names are recorded on the way, so later checks
  // need no walk through the tree.
  std::vector<SavedElement> elements;
  // A stack of the elements still open, held as indices because push_back may move the elements
  // and leave pointers dangling. The last entry is the parent of whatever comes next.
  std::vector<std::size_t> open;
  kel::XmlReader reader;
  reader.OpenMemory(xml.data(), xml.size());
  kel::XmlNodeType type = kel::XmlNodeType::None;
  // The loop ends at the first result other than Ok, so the end of the text and a parse error both
  // return the elements gathered so far.
  while (reader.Read(&type) == kel::XmlReadResult::Ok) {
    // This pop pairs with the push at the bottom of the loop. For <StbNodeIdOrder>5 6 8
    // 7</StbNodeIdOrder> the element is pushed, the text is added to it, and the end tag removes
    // it again.
    if (type == kel::XmlNodeType::EndElement) {
      open.pop_back();
      continue;
    }
    // Text outside any element has no owner, and open.back() on an empty stack would be undefined,
    // hence the check.
    if (type == kel::XmlNodeType::Text && !open.empty()) {
      std::wstring value;
      reader.GetValue(value);
      elements[open.back()].text += value;
      continue;
    }
    if (type != kel::XmlNodeType::Element) continue;
    SavedElement element;
    reader.GetLocalName(element.name);
    if (!open.empty()) {
      element.parent = elements[open.back()].name;
      elements[open.back()].children.push_back(element.name);
    }
    // Asked while the reader still stands on the element, before the attribute walk moves it to
    // other nodes.
    const bool empty = reader.IsEmptyElement();
    // Local names carry no prefix. The root's xmlns is filed under "xmlns" and xmlns:xsi under
    // "xsi", both in the namespace map, so they do not mix with ordinary attributes.
    for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
      std::wstring name;
      std::wstring value;
      reader.GetLocalName(name);
      reader.GetValue(value);
      (reader.IsNamespaceDeclaration() ? element.namespaces : element.attributes)[name] = value;
    }
    // Brings the reader back from the last attribute to its element before the next Read.
    reader.MoveToElement();
    elements.push_back(element);
    // Only elements with a separate end tag go on the stack. If an empty element were pushed, no
    // end tag would remove it and the following siblings would be recorded as its children.
    if (!empty) open.push_back(elements.size() - 1);
  }
  return elements;
}

// Returns the first match in document order, or null. The pointer leads into the vector, so the
// vector must outlive it and must not grow meanwhile.
const SavedElement* FindElement(const std::vector<SavedElement>& elements, const wchar_t* name) {
  for (const SavedElement& element : elements)
    if (element.name == name) return &element;
  return nullptr;
}

// The attribute's value, or "(none)".
std::wstring AttributeOf(const SavedElement* element, const wchar_t* name) {
  // Accepting null lets the result of FindElement be passed straight in. A missing element then
  // shows up as a readable mismatch and not as a crash.
  if (!element) return L"(no element)";
  const auto found = element->attributes.find(name);
  return found == element->attributes.end() ? L"(none)" : found->second;
}

// A non-empty list of positive integers separated by white space, as the schema's StbNodeIdOrder holds.
bool IsPositiveIntegerList(const std::wstring& text) {
  // Counts the words found, so that empty text or text of white space alone is rejected at the
  // end.
  std::size_t words = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (std::wstring(L" \t\r\n").find(text[at]) != std::wstring::npos) {
      ++at;
      continue;
    }
    // The character at this position is not white space, so the word holds at least one character
    // and the outer loop moves forward each time.
    std::size_t end = at;
    while (end < text.size() && std::wstring(L" \t\r\n").find(text[end]) == std::wstring::npos) ++end;
    const std::wstring word = text.substr(at, end - at);
    // Two tests on one word: any character that is not a digit rejects it, as in "-5" or "5,6",
    // and so does a word made of zeros alone. "05" passes. The word is never converted to a
    // number, so its length cannot cause an overflow.
    if (word.find_first_not_of(L"0123456789") != std::wstring::npos || word.find_first_not_of(L'0') == std::wstring::npos)
      return false;
    ++words;
    at = end;
  }
  return words > 0;
}

// The schema's rules that the saved 2.0 document must keep for its elements.
void ExpectSchemaForm(const std::string& saved) {
  // The ASSERT macros need a function that returns void, and a fatal failure leaves this function
  // only; the calling test carries on. The saved text is examined as parsed elements first and as
  // raw text at the end.
  const std::vector<SavedElement> elements = ReadElements(saved);
  ASSERT_FALSE(elements.empty());
  const SavedElement& root = elements.front();
  EXPECT_EQ(root.name, L"ST_BRIDGE");
  EXPECT_EQ(root.namespaces.count(L"xmlns"), 1u);
  // at() would throw if the declaration were missing, so the count is checked first and an empty
  // string is compared instead. Widening through the pointer range is enough because the text is
  // plain ASCII.
  EXPECT_EQ(root.namespaces.count(L"xmlns") ? root.namespaces.at(L"xmlns") : L"",
            std::wstring(kNamespace, kNamespace + std::strlen(kNamespace)));
  // xs:boolean: every boolean attribute holds true, false, 1 or 0 exactly.
  const std::vector<std::wstring> booleans = {L"isFoundation", L"isCanti", L"isOutin", L"isReferenceDirection"};
  // Guards against a loop that checks nothing: if the names were lost in the save, every element
  // would pass unnoticed.
  std::size_t booleansSeen = 0;
  for (const SavedElement& element : elements)
    for (const auto& [name, value] : element.attributes) {
      // The match is exact. The extension property's value="TRUE" is not on the list and so is not
      // held to this rule, and the spelling isOutIn would be passed over here but is caught by the
      // search for older names below.
      if (std::find(booleans.begin(), booleans.end(), name) == booleans.end()) continue;
      ++booleansSeen;
      EXPECT_TRUE(value == L"true" || value == L"false" || value == L"1" || value == L"0")
          << "boolean attribute of " << element.name.size() << "-letter element";
    }
  // The source document has twelve such attributes: one each on the girder, the beam, the slab and
  // the column section, three on each of the RC and SRC beam sections and two on the S beam
  // section. The bound leaves some room.
  EXPECT_GE(booleansSeen, 8u);
  // The slab: its outline is one StbNodeIdOrder, first, of positive integers.
  const SavedElement* slab = FindElement(elements, L"StbSlab");
  ASSERT_NE(slab, nullptr);
  ASSERT_FALSE(slab->children.empty());
  EXPECT_EQ(slab->children.front(), L"StbNodeIdOrder");
  EXPECT_EQ(std::count(slab->children.begin(), slab->children.end(), L"StbNodeIdOrder"), 1);
  // Only the slab's own children are counted. StbNodeIdList remains correct under the axes of this
  // same document, so a search of the whole text would fail wrongly.
  EXPECT_EQ(std::count(slab->children.begin(), slab->children.end(), L"StbNodeIdList"), 0);
  // Finds the first outline in the document; the slab is the only element of the source that has
  // one, so this is the slab's.
  const SavedElement* order = FindElement(elements, L"StbNodeIdOrder");
  ASSERT_NE(order, nullptr);
  EXPECT_TRUE(IsPositiveIntegerList(order->text));
  // The standard's names, none of the older spellings.
  EXPECT_EQ(AttributeOf(slab, L"direction_load"), L"2WAY");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbExtension"), L"identifier"), L"Tool");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbSecBeam_RC"), L"isOutin"), L"true");
  // The source says isOutin="0" here. The save writes the word form, so the numeric form does not
  // survive even though the schema allows both.
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbSecBeam_S"), L"isOutin"), L"false");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbGirder"), L"type_haunch_H"), L"BOTH");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbGirder"), L"type_haunch_V"), L"TOP");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbBeam"), L"type_haunch_H"), L"BOTH");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbCommon"), L"app_version"), L"4.2.0");
  // Written with six decimals although the source says "20", so the text changes while the value
  // stays the same.
  EXPECT_EQ(AttributeOf(slab, L"thickness_add_top"), L"20.000000");
  EXPECT_EQ(AttributeOf(slab, L"thickness_add_bottom"), L"10.000000");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbExtObject"), L"object_name"), L"StbColumn");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbExtObject"), L"id_object"), L"30");
  EXPECT_EQ(AttributeOf(FindElement(elements, L"StbReinforcementStrength"), L"strength"), L"SD345");
  ASSERT_NE(FindElement(elements, L"StbReinforcementStrengthList"), nullptr);
  // Position matters as well as presence: the list has to stay directly under StbCommon.
  EXPECT_EQ(FindElement(elements, L"StbReinforcementStrengthList")->parent, L"StbCommon");
  ASSERT_NE(FindElement(elements, L"StbSecFlatBar"), nullptr);
  // These are case-sensitive searches in the raw text. The equals sign ties most of them to
  // attribute names: "SD=" does not match the value "SD345", and "type_haunch_h=" does not match
  // type_haunch_H.
  for (const char* older : {"identifer=", "dir_load=", "isOutIn=", "type_haunch_h=", "type_haunch_v=",
                            "StbNodeIdList><StbNodeId id=\"5\"", "thickness_ex_", "objectName=", "objectID=",
                            "StbReinforcement_Strength", "SD=", "StbSecRoll-FB"}) {
    EXPECT_EQ(saved.find(older), std::string::npos) << older;
  }
}

// The path is load, check the log, check the model, save, check the saved form, then load and save
// once more. Checking the model in between tells a reading error from a writing error.
TEST(Interop, SchemaDocumentKeepsTheSchemasFormThroughLoadAndSave) {
  RecordingLog log;
  CKelStbManager manager(&log);
  ASSERT_TRUE(LoadText(manager, kSchemaDocument));
  // Nothing of this document is unknown to the vocabulary, the namespace declarations included.
  for (const std::wstring& line : log.lines) {
    // The shorter word is searched here, not the phrase for attributes alone, so any kind of
    // message that contains it fails the test.
    EXPECT_EQ(line.find(L"未対応"), std::wstring::npos);
  }

  // The model holds what was read under the standard's names.
  CKelStbModel& model = *manager.GetRoot()->GetModel();
  const CKelStbSlab& slab = *model.GetMembers()->GetSlabs()->GetItems().at(0);
  ASSERT_NE(slab.GetNodeidList(), nullptr);
  // The outline is separated by spaces in the document but by commas in ToString; the order of the
  // ids is kept, since it describes the outline.
  EXPECT_EQ(slab.GetNodeidList()->ToString(), L"5,6,8,7");
  EXPECT_EQ(slab.GetDirLoad(), L"2WAY");
  // The flag getters return int: "false" reads as 0, and the beam section's isOutin="true" below
  // reads as 1.
  EXPECT_EQ(slab.GetIsFoundation(), 0);
  EXPECT_EQ(model.GetMembers()->GetGirders()->GetItems().at(0)->GetTypeHaunchH(), L"BOTH");
  EXPECT_EQ(model.GetSections()->GetSecBeamRC(101)->GetIsOutIn(), 1);
  EXPECT_EQ(manager.GetRoot()->GetCommon()->GetAppVersion(), L"4.2.0");
  // The arguments are the object's name, its id, the property key and the extension's identifier;
  // all four come from the single StbExtObject of the source.
  const CKelStbExtProperty* fire = manager.GetExtProperty(L"StbColumn", 30, L"fire", L"Tool");
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(fire->GetBoolValue());

  const std::string saved = SaveText(manager);
  // Attaches the whole saved text to each later failure in this test, including those raised
  // inside ExpectSchemaForm.
  SCOPED_TRACE(saved);
  ExpectSchemaForm(saved);
  // The extension property's own boolean text is data, kept as it was.
  EXPECT_NE(saved.find("value=\"TRUE\""), std::string::npos);

  // What was written reads back to the same bytes.
  CKelStbManager again;
  // The comparison is with the first save, not with the source. The first save already turned "0"
  // into "false" and "20" into "20.000000", so only from then on can the bytes be expected to
  // repeat.
  ASSERT_TRUE(LoadText(again, saved));
  EXPECT_EQ(SaveText(again), saved);
}

// Documents in the older forms: each name is written back as it was read, 2.0 booleans in the schema's form,
// 1.x booleans as they were.
TEST(Interop, OlderFormsAreWrittenBackInTheirForm) {
  struct Case {
    const char* version;
    const char* members;
    const char* extension;
    std::vector<const char*> saved;  // pieces of the saved document
  };
  // Spelling is remembered per name and per element. The 1.4 girder mixes type_haunch_h with
  // type_haunch_V and gets both back, and its two extensions keep identifer and identifier side by
  // side. The same TRUE becomes true in 2.0 and stays TRUE in 1.4. Pieces that span two attributes
  // also fix their order, and the one with a line break fixes the indentation.
  const Case cases[] = {
      {"2.0",
       "<StbGirders><StbGirder id=\"31\" name=\"G1\" id_node_start=\"1\" id_node_end=\"2\" id_section=\"3\" "
       "kind_structure=\"RC\" isFoundation=\"TRUE\" type_haunch_h=\"BOTH\"/></StbGirders>"
       "<StbSlabs><StbSlab id=\"34\" name=\"S1\" id_section=\"5\" kind_structure=\"RC\" thickness_ex_upper=\"20\" "
       "dir_load=\"1WAY\">"
       "<StbNodeIdList><StbNodeId id=\"1\"/><StbNodeId id=\"2\"/></StbNodeIdList></StbSlab></StbSlabs>",
       "<StbExtension identifer=\"Old\"><StbExtObject objectName=\"StbGirder\" objectID=\"31\"/></StbExtension>",
       {"isFoundation=\"true\" type_haunch_h=\"BOTH\"", "thickness_ex_upper=\"20.000000\" dir_load=\"1WAY\"",
        "<StbExtObject objectName=\"StbGirder\" objectID=\"31\" />",
        "<StbNodeIdList>\r\n            <StbNodeId id=\"1\" />", "<StbExtension identifer=\"Old\">"}},
      {"1.4",
       "<StbGirders><StbGirder id=\"31\" name=\"G1\" idNode_start=\"1\" idNode_end=\"2\" id_section=\"3\" "
       "kind_structure=\"RC\" isFoundation=\"TRUE\" type_haunch_h=\"BOTH\" type_haunch_V=\"TOP\"/></StbGirders>",
       "<StbExtension identifer=\"Old\"/><StbExtension identifier=\"New\"/>",
       {"isFoundation=\"TRUE\" type_haunch_h=\"BOTH\" type_haunch_V=\"TOP\"", "<StbExtension identifer=\"Old\" />",
        "<StbExtension identifier=\"New\" />"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    RecordingLog log;
    CKelStbManager manager(&log);
    const bool is20 = std::strcmp(c.version, "2.0") == 0;
    // The coordinate attributes differ by version: capital X, Y, Z in 2.0 and small letters in
    // 1.x.
    const std::string nodes = is20 ? "<StbNode id=\"1\" X=\"0\" Y=\"0\" Z=\"0\"/><StbNode id=\"2\" X=\"1\" Y=\"0\" Z=\"0\"/>"
                                   : "<StbNode id=\"1\" x=\"0\" y=\"0\" z=\"0\"/><StbNode id=\"2\" x=\"1\" y=\"0\" z=\"0\"/>";
    ASSERT_TRUE(LoadText(manager, GridDocument(c.version, "<StbNodes>" + nodes + "</StbNodes><StbMembers>" + c.members +
                                                              "</StbMembers>",
                                               std::string("<StbExtensions>") + c.extension + "</StbExtensions>")));
    // Only messages about unknown attributes are ruled out here; other log lines are allowed.
    for (const std::wstring& line : log.lines) {
      EXPECT_EQ(line.find(L"未対応の属性"), std::wstring::npos);
    }
    const CKelStbExtensions& extensions = *manager.GetRoot()->GetExtensions();
    ASSERT_NE(extensions.FindExtension(L"Old"), nullptr);
    // Only the 1.4 case has a second extension, so in the 2.0 case the lookup must return null.
    EXPECT_EQ(extensions.FindExtension(L"New") != nullptr, std::strcmp(c.version, "1.4") == 0);
    const std::string saved = SaveText(manager);
    for (const char* piece : c.saved) {
      EXPECT_NE(saved.find(piece), std::string::npos) << piece << "\n" << saved;
    }
    // The whole text is searched: a 2.0 save must declare a namespace somewhere, and a 1.4 save
    // must not contain one at all.
    EXPECT_EQ(saved.find("xmlns") != std::string::npos, is20);
  }
}

}  // namespace
