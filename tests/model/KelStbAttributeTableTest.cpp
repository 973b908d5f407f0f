// Tests of the attribute engine: every value type, every write rule, both name columns, the standard's names,
// 2.0 booleans, unknown and unset attributes, namespace declarations, and the standard container shapes.
#include "core/KelStbAttributeTable.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/KelStbTestSupport.h"
#include "core/KelStbManager.h"

namespace {

// An element with one field of every kind (a bool field always holds a value, so WhenSet writes it), whose table uses every write rule and both name columns.
class CSample : public CKelStbIdElement {
public:
  explicit CSample(CKelStbManager* pManager) : CKelStbIdElement(pManager) {}
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override { return L"Sample"; }

  // One table drives both directions: Load looks up each attribute's row to find the field to
  // fill, and Save walks the same rows to write them. A new field therefore needs a row here, or
  // it is neither read nor written.
  static const KelStbAttribute<CSample> kAttributes[];

  // INT_MIN marks an int as unset, and WhenSet leaves such a field out on saving. Zero can't serve
  // as the mark because it is a real value: a flag of 0 is written as FALSE.
  int m_nCount = INT_MIN;
  // DBL_MIN is the smallest positive normal double, not the most negative one. As the unset mark
  // it is a tiny number just above zero, so it prints as 0.000000 when a rule writes it anyway.
  double m_dLength = DBL_MIN;
  std::wstring m_sName;
  int m_nFlag = INT_MIN;
  bool m_bOn = false;
  double m_dOffset = DBL_MIN;
  int m_nPositive = INT_MIN;
  int m_nIndex = INT_MIN;
  std::wstring m_sOld;
  std::wstring m_sNew;
  std::wstring m_sReadOnly;
  int m_nAlways = INT_MIN;
  double m_dAlways = DBL_MIN;
};

// Row order is the order of attributes in the saved element, so moving a row changes the expected
// texts below. A nullptr name means the attribute doesn't exist in that version: it is reported as
// unknown when read and left out when written, whatever the field holds.
const KelStbAttribute<CSample> CSample::kAttributes[] = {
    // field              1.x name    2.0 name     type                write
    {&CSample::m_id,        L"id",      L"id",       ValueKind::Int,     WriteRule::WhenSet},
    {&CSample::m_nCount,    L"count",   L"number",   ValueKind::Int,     WriteRule::WhenSet},
    {&CSample::m_dLength,   L"length",  L"length",   ValueKind::Double,  WriteRule::WhenSet},
    {&CSample::m_sName,     L"name",    L"name",     ValueKind::Text,    WriteRule::WhenSet},
    {&CSample::m_nFlag,     L"flag",    L"flag",     ValueKind::Bool,    WriteRule::WhenSet},
    {&CSample::m_bOn,       L"on",      L"on",       ValueKind::Bool,    WriteRule::WhenSet},
    {&CSample::m_dOffset,   L"offset",  L"offset",   ValueKind::Double,  WriteRule::OutsideBand},
    {&CSample::m_nPositive, L"pos",     L"pos",      ValueKind::Int,     WriteRule::Positive},
    {&CSample::m_nIndex,    L"index",   L"index",    ValueKind::Int,     WriteRule::NonNegative},
    {&CSample::m_sOld,      L"old",     nullptr,     ValueKind::Text,    WriteRule::WhenSet},
    {&CSample::m_sNew,      nullptr,    L"new",      ValueKind::Text,    WriteRule::WhenSet},
    {&CSample::m_sReadOnly, L"ro",      L"ro",       ValueKind::Text,    WriteRule::Never},
    {&CSample::m_nAlways,   L"ai",      L"ai",       ValueKind::Int,     WriteRule::Always},
    {&CSample::m_dAlways,   L"ad",      L"ad",       ValueKind::Double,  WriteRule::Always},
};

// The last argument is the prefix of log lines, as in "CSample::Load 未対応の属性[new]", so the expected
// logs depend on this text.
bool CSample::Load(kel::XmlReader& reader) { return LoadLeaf<CSample>(*this, kAttributes, reader, L"CSample"); }

bool CSample::Save(kel::XmlWriter& writer) { return SaveElement<CSample>(writer, *this, kAttributes, L"CSample"); }

// A manager whose document has the given version text.
struct Fixture {
  // Loading the root element gives the manager its version, which selects the name column and the
  // boolean spelling. The log is emptied afterwards, so a test can compare it whole with just the
  // lines its own element caused.
  explicit Fixture(const char* version) : manager(&log) {
    LoadText(manager, std::string("<ST_BRIDGE version=\"") + version + "\"/>");
    log.lines.clear();
  }
  // Must stay declared before manager: members are built in declaration order and the manager is
  // given this log's address. The reverse order on destruction also keeps the log alive until the
  // manager is gone.
  RecordingLog log;
  CKelStbManager manager;
};

// Reads the first element "s" of the text with a CSample.
bool LoadSample(CSample& sample, const std::string& xml, kel::XmlReader& reader) {
  reader.OpenMemory(xml.data(), xml.size());
  kel::XmlNodeType type;
  // Load is called with the reader standing on the start tag of "s", and the search goes no
  // further than that first match. A false result can mean either that Load failed or that the
  // text ended, or broke, before an "s" was found.
  while (reader.Read(&type) == kel::XmlReadResult::Ok)
    if (std::wstring name; type == kel::XmlNodeType::Element && reader.GetLocalName(name) && name == L"s")
      return sample.Load(reader);
  return false;
}

// Returns the text from "<Sample" on, so the expected strings needn't hold the XML declaration.
// The result is empty if no start tag was written. Success of Save goes out through ok, which may
// be null when the caller only wants the text.
std::string SaveSample(CSample& sample, bool* ok = nullptr) {
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  writer.WriteStartDocument();
  const bool saved = sample.Save(writer);
  if (ok) *ok = saved;
  writer.WriteEndDocument();
  const std::string& bytes = sink.GetBytes();
  const std::size_t start = bytes.find("<Sample");
  return start == std::string::npos ? std::string() : bytes.substr(start);
}

TEST(AttributeEngine, ReadsEveryValueKindByTheVersionsNames) {
  struct Case {
    const char* version;
    const char* xml;
    int count;
    const wchar_t* old;
    const wchar_t* fresh;
    std::vector<std::wstring> log;
  };
  // Numbers are read from the front of the text: " -3xyz" gives -3 and "+12" gives 12. Attribute
  // names match in any case, as ID and LENGTH show. The same value lands in m_nCount from count in
  // 1.4 and from number in 2.0, where count is just an unknown name. Unknown names are logged in
  // document order and don't fail the load.
  const Case cases[] = {
      {"1.4", R"(<s ID="7" count=" -3xyz" LENGTH="1.5e1" name="a&amp;b" flag="true" on="TRUE" old="o" new="n"/>)",
       -3, L"o", L"", {L"CSample::Load 未対応の属性[new]\n"}},
      {"2.0", R"(<s id="7" number="+12" count="5" length="15" name="a&amp;b" flag="TrUe" on="true" old="o" new="n"/>)",
       12, L"", L"n", {L"CSample::Load 未対応の属性[count]\n", L"CSample::Load 未対応の属性[old]\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    Fixture f(c.version);
    CSample sample(&f.manager);
    kel::XmlReader reader;
    ASSERT_TRUE(LoadSample(sample, c.xml, reader));
    EXPECT_EQ(sample.GetId(), 7);
    EXPECT_EQ(sample.m_nCount, c.count);
    EXPECT_EQ(sample.m_dLength, 15.0);
    EXPECT_EQ(sample.m_sName, L"a&b");
    EXPECT_EQ(sample.m_nFlag, 1);
    EXPECT_TRUE(sample.m_bOn);
    EXPECT_EQ(sample.m_sOld, c.old);
    EXPECT_EQ(sample.m_sNew, c.fresh);
    EXPECT_EQ(f.log.lines, c.log);
  }
}

// A given but unreadable value becomes 0 or false, not the unset mark, so afterwards count="x"
// looks the same as count="0". Only an attribute that is absent leaves its field untouched.
TEST(AttributeEngine, UnsetAndUnparsableValuesReadAsTheyWould) {
  Fixture f("1.4");
  CSample sample(&f.manager);
  kel::XmlReader reader;
  ASSERT_TRUE(LoadSample(sample, R"(<s count="x" length="abc" flag="yes" on="FALSE" name=""/>)", reader));
  EXPECT_EQ(sample.m_nCount, 0);
  EXPECT_EQ(sample.m_dLength, 0.0);
  EXPECT_EQ(sample.m_nFlag, 0);
  EXPECT_FALSE(sample.m_bOn);
  EXPECT_EQ(sample.GetId(), INT_MIN);  // attributes not given keep their constructor values
  EXPECT_EQ(sample.m_dOffset, DBL_MIN);
}

TEST(AttributeEngine, LeafWithoutAttributesFailsAndLeafContentIsSkippedQuietly) {
  Fixture f("1.4");
  {
    CSample sample(&f.manager);
    kel::XmlReader reader;
    // No attributes at all makes a leaf's Load return false, even though the element is well
    // formed. Containers pass this failure on, so one such child fails its parent too.
    EXPECT_FALSE(LoadSample(sample, "<s/>", reader));
  }
  CSample sample(&f.manager);
  kel::XmlReader reader;
  // Set up ahead of the load, as skipped content is reported to the trace output and not to the
  // manager's log. The checks below need both: an empty log and some traces.
  CapturedOutput output;
  ASSERT_TRUE(LoadSample(sample, "<r><s name='a'>text<s name='inner'/><t/></s><after/></r>", reader));
  // The inner "s" carries the same attribute name; a leaf that read its children would end up with
  // "inner" here.
  EXPECT_EQ(sample.m_sName, L"a");
  EXPECT_TRUE(f.log.lines.empty());
  EXPECT_FALSE(output.traces.empty());
  kel::XmlNodeType type;
  // Load has to consume everything up to and including the leaf's own end tag. The very next node
  // must therefore be the sibling; a reader left inside the leaf would deliver one of its children
  // or its end tag instead.
  ASSERT_EQ(reader.Read(&type), kel::XmlReadResult::Ok);
  std::wstring name;
  reader.GetLocalName(name);
  EXPECT_EQ(name, L"after");
}

TEST(AttributeEngine, LoadedIdsMoveTheIdCounterOn) {
  Fixture f("1.4");
  CSample sample(&f.manager);
  kel::XmlReader reader;
  ASSERT_TRUE(LoadSample(sample, R"(<s id="41"/>)", reader));
  // Reading id 41 pushes the counter past it, so ids handed out later can't collide with those of
  // the document.
  EXPECT_EQ(f.manager.NextId(), 42);
}

TEST(AttributeEngine, WritesByRuleAndVersion) {
  struct Case {
    const char* version;
    void (*set)(CSample&);
    const char* expected;
  };
  // The first case shows what an untouched element still writes: on has no unset state, and the
  // Always rows print their marks, INT_MIN in full and DBL_MIN as 0.000000. OutsideBand drops
  // values near zero: 0.0001 is left out while 0.00011 and -0.0002 are written, and the DBL_MIN
  // mark falls inside the band too. Positive starts at 1, NonNegative at 0. A flag of INT_MIN + 1
  // is neither unset nor zero, so it is written as true, in capitals for 1.4 and small letters for
  // 2.0.
  const Case cases[] = {
      {"1.4", [](CSample&) {}, R"(<Sample on="FALSE" ai="-2147483648" ad="0.000000" />)"},
      {"1.4",
       [](CSample& s) {
         s.m_nCount = -3;
         s.m_dLength = 1.5;
         s.m_sName = L"n";
         s.m_nFlag = 0;
         s.m_bOn = true;
         s.m_sOld = L"o";
         s.m_sNew = L"x";
         s.m_sReadOnly = L"r";
         s.m_nAlways = 4;
         s.m_dAlways = -0.25;
       },
       R"(<Sample count="-3" length="1.500000" name="n" flag="FALSE" on="TRUE" old="o" ai="4" ad="-0.250000" />)"},
      {"2.0", [](CSample& s) { s.m_nCount = 5; s.m_sOld = L"o"; s.m_sNew = L"x"; },
       R"(<Sample number="5" on="false" new="x" ai="-2147483648" ad="0.000000" />)"},
      {"1.4", [](CSample& s) { s.m_dOffset = 0.0001; s.m_nPositive = 0; s.m_nIndex = -1; },
       R"(<Sample on="FALSE" ai="-2147483648" ad="0.000000" />)"},
      {"1.4", [](CSample& s) { s.m_dOffset = -0.0002; s.m_nPositive = 1; s.m_nIndex = 0; },
       R"(<Sample on="FALSE" offset="-0.000200" pos="1" index="0" ai="-2147483648" ad="0.000000" />)"},
      {"1.4", [](CSample& s) { s.m_nFlag = INT_MIN + 1; s.m_dOffset = 0.00011; },
       R"(<Sample flag="TRUE" on="FALSE" offset="0.000110" ai="-2147483648" ad="0.000000" />)"},
      {"2.0", [](CSample& s) { s.m_nFlag = INT_MIN + 1; s.m_bOn = true; },
       R"(<Sample flag="true" on="true" ai="-2147483648" ad="0.000000" />)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A new manager and element for each case, so that no field set by one lambda shows up in the
    // next expected text.
    Fixture f(c.version);
    CSample sample(&f.manager);
    c.set(sample);
    EXPECT_EQ(SaveSample(sample), c.expected);
  }
}

TEST(AttributeEngine, ValuesAreEscapedAndAFailedWriteIsReported) {
  Fixture f("1.4");
  CSample sample(&f.manager);
  sample.m_sName = L"<a & \"b\">\t\u00e9";
  // Markup characters become named entities, while the tab and the é become numeric references. A
  // bare tab in an attribute would be turned into a space by a conforming XML parser, so the
  // reference is what lets it survive a round trip.
  EXPECT_EQ(SaveSample(sample), R"(<Sample name="&lt;a &amp; &quot;b&quot;&gt;&#x9;&#xE9;" on="FALSE" ai="-2147483648" ad="0.000000" />)");

  // U+0001 isn't allowed in XML 1.0, not even as a reference, so this value can't be written. Save
  // must return false and log the attribute's name.
  sample.m_sName = L"bad\x01";
  // Starts as true so that the false checked below can only have come from SaveSample.
  bool ok = true;
  SaveSample(sample, &ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(f.log.lines, std::vector<std::wstring>{L"CSample::Save 属性[name]の書き込みに失敗\n"});
}

// A container of CSample children, for the standard container shapes.
class CSampleList : public CKelStbElement {
public:
  explicit CSampleList(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  bool Load(kel::XmlReader& reader) override {
    // LoadContainer calls this once per child element with its name. The handler either loads the
    // child into m_samples or answers Unknown, upon which the container logs the name and skips
    // the child with everything in it. The name comparison ignores case, so "sample" is accepted
    // as well.
    return LoadContainer(reader, m_pManager, L"CSampleList", [this](const std::wstring& name, kel::XmlReader& r) {
      if (IsSameName(name, L"Sample")) return LoadListChild(m_samples, m_pManager, r);
      return ChildResult::Unknown;
    });
  }
  bool Save(kel::XmlWriter& writer) override {
    // The chain stops at the first failure, so neither the remaining children nor the end tag are
    // written after one, and the caller gets false.
    return SaveStart(writer, *this, L"CSampleList") && SaveList(writer, m_samples) &&
           SaveEnd(writer, *this, L"CSampleList");
  }
  const wchar_t* GetElementName() const override { return L"Samples"; }
  std::vector<std::unique_ptr<CSample>> m_samples;
};

TEST(AttributeEngine, ContainerShapes) {
  struct Case {
    const char* xml;
    bool loads;
    std::size_t children;
    std::vector<std::wstring> log;
  };
  // An empty-element tag is logged while an open and close pair with nothing between is silent,
  // though both load with no children. Comments are logged, white space isn't. A Sample inside the
  // unknown Other is skipped with it and not added to the list. In the last case the attributeless
  // child fails the container at once: "a" stays in the list, the failed child isn't kept and "b"
  // is never reached, hence a size of 1.
  const Case cases[] = {
      {"<Samples/>", true, 0, {L"CSampleList::Load 空要素のため終了\n"}},
      {"<Samples></Samples>", true, 0, {}},
      {"<Samples>\n  <sample name='a'/>\n  <!-- note -->\n  <Sample name='b'/>\n</Samples>", true, 2,
       {L"type=8 value= note \n"}},
      {"<Samples><Other><Sample name='x'/><Deep><Other/></Deep></Other><Sample name='c'/></Samples>", true, 1,
       {L"CSampleList::Load 未対応の子要素[Other]\n"}},
      {"<Samples><Sample name='a'/><Sample/><Sample name='b'/></Samples>", false, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    Fixture f("1.4");
    CapturedOutput output;
    CSampleList list(&f.manager);
    kel::XmlReader reader;
    const std::string xml = c.xml;
    reader.OpenMemory(xml.data(), xml.size());
    // The container's Load expects the reader to be on its start tag already, so one Read goes
    // ahead of it.
    ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
    EXPECT_EQ(list.Load(reader), c.loads);
    EXPECT_EQ(list.m_samples.size(), c.children);
    EXPECT_EQ(f.log.lines, c.log);
  }
}

TEST(AttributeEngine, SkippingStopsAtTheElementsOwnEndByDepth) {
  Fixture f("1.4");
  CapturedOutput output;
  CSampleList list(&f.manager);
  kel::XmlReader reader;
  // The X inside X is what matters. A skip that stopped at the first end tag named X would return
  // after the text "t", and the container would then load "hidden" as a child of its own, making
  // two samples.
  const std::string xml = "<Samples><X><X>t</X><Sample name='hidden'/></X><Sample name='seen'/></Samples>";
  reader.OpenMemory(xml.data(), xml.size());
  ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
  ASSERT_TRUE(list.Load(reader));
  ASSERT_EQ(list.m_samples.size(), 1u);
  EXPECT_EQ(list.m_samples[0]->m_sName, L"seen");
  // The lines follow the depth: the inner X opens and closes, then Sample opens. Being an empty
  // element, Sample has no end tag and no 終了 line, so it mustn't raise the depth. The second X 終了
  // is the outer element's own end and is followed by 完了.
  const std::vector<std::wstring> traces = {
      L"ReadEndElement [X] 読み飛ばし 開始\n",
      L"ReadEndElement [X] 読み飛ばし 要素[X] 開始\n",
      L"ReadEndElement type=3 value=t\n",
      L"ReadEndElement [X] 読み飛ばし 要素[X] 終了\n",
      L"ReadEndElement [X] 読み飛ばし 要素[Sample] 開始\n",
      L"ReadEndElement [X] 読み飛ばし 要素[X] 終了\n",
      L"ReadEndElement [X] 読み飛ばし 完了\n",
  };
  EXPECT_EQ(output.traces, traces);
}

// Attributes read in every version but written in one version only.
class COneVersionSample : public CKelStbElement {
public:
  explicit COneVersionSample(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override { return L"Sample"; }

  static const KelStbAttribute<COneVersionSample> kAttributes[];

  std::wstring m_sGuid;
  double m_dLevel = DBL_MIN;
};

// Both rows have a name in both columns, so reading is the same in each version. The restriction
// sits in the write rule alone. A nullptr name would instead make the attribute unknown on
// reading.
const KelStbAttribute<COneVersionSample> COneVersionSample::kAttributes[] = {
    // field                          1.x name   2.0 name   type               write
    {&COneVersionSample::m_sGuid,     L"guid",   L"guid",   ValueKind::Text,   WriteRule::WhenSetIn20},
    {&COneVersionSample::m_dLevel,    L"level",  L"level",  ValueKind::Double, WriteRule::WhenSetIn1x},
};

bool COneVersionSample::Load(kel::XmlReader& reader) {
  return LoadLeaf<COneVersionSample>(*this, kAttributes, reader, L"COneVersionSample");
}

bool COneVersionSample::Save(kel::XmlWriter& writer) {
  return SaveElement<COneVersionSample>(writer, *this, kAttributes, L"COneVersionSample");
}

TEST(AttributeEngine, OneVersionRulesReadEverywhereAndWriteInTheirVersion) {
  struct Case {
    const char* version;
    const char* xml;
    const wchar_t* guid;
    double level;
    const char* saved;
  };
  // With both fields given, 1.4 saves only level and 2.0 only guid, so saving can drop a value
  // that was read. When nothing qualifies, the element is still written, without attributes.
  const Case cases[] = {
      {"1.4", R"(<s guid="G" level="2"/>)", L"G", 2.0, R"(<Sample level="2.000000" />)"},
      {"2.0", R"(<s guid="G" level="2"/>)", L"G", 2.0, R"(<Sample guid="G" />)"},
      {"1.4", R"(<s guid=""/>)", L"", DBL_MIN, R"(<Sample />)"},
      {"2.0", R"(<s level="2"/>)", L"", 2.0, R"(<Sample />)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.version) + c.xml);
    Fixture f(c.version);
    COneVersionSample sample(&f.manager);
    kel::XmlReader reader;
    reader.OpenMemory(c.xml, std::strlen(c.xml));
    ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
    ASSERT_TRUE(sample.Load(reader));
    // An attribute that won't be written back in this version is still a known one, so reading it
    // leaves no message.
    EXPECT_TRUE(f.log.lines.empty());
    EXPECT_EQ(sample.m_sGuid, c.guid);
    EXPECT_EQ(sample.m_dLevel, c.level);
    kel::MemorySink sink;
    kel::XmlWriter writer(sink);
    writer.WriteStartDocument();
    ASSERT_TRUE(sample.Save(writer));
    writer.WriteEndDocument();
    const std::string& bytes = sink.GetBytes();
    EXPECT_EQ(bytes.substr(bytes.find("<Sample")), c.saved);
  }
}

// A table that names one attribute twice (read into the first row, as a row written back later would be).
class CTwice : public CKelStbElement {
public:
  explicit CTwice(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  bool Load(kel::XmlReader& reader) override;
  // Writes nothing and reports success; only the reading side of this class is used here.
  bool Save(kel::XmlWriter&) override { return true; }
  const wchar_t* GetElementName() const override { return L"Twice"; }

  static const KelStbAttribute<CTwice> kAttributes[];
  int m_nA = INT_MIN;
  std::wstring m_sFirst;
  int m_nB = INT_MIN;
  std::wstring m_sSecond;
};

// In 1.x only the second row is called name. In 2.0 the fourth row has that name too, and the
// second must still win, so m_sSecond stays empty in both versions.
const KelStbAttribute<CTwice> CTwice::kAttributes[] = {
    // field              1.x name    2.0 name     type                write
    {&CTwice::m_nA,       L"a",       L"a",        ValueKind::Int,     WriteRule::WhenSet},
    {&CTwice::m_sFirst,   L"name",    L"name",     ValueKind::Text,    WriteRule::WhenSet},
    {&CTwice::m_nB,       L"b",       L"b",        ValueKind::Int,     WriteRule::WhenSet},
    {&CTwice::m_sSecond,  nullptr,    L"name",     ValueKind::Text,    WriteRule::WhenSet},
};

bool CTwice::Load(kel::XmlReader& reader) { return LoadLeaf<CTwice>(*this, kAttributes, reader, L"CTwice"); }

// The search for an attribute's row starts where the last one was found; whatever the order of the
// attributes, each still lands in the first row of its name.
TEST(AttributeEngine, AttributesInAnyOrderFindTheFirstRowOfTheirName) {
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    Fixture f(version);
    // The first text is the hard one in 2.0. After b is found in the third row, a search running
    // on from there meets the fourth row's name before the second's, yet the value has to land in
    // m_sFirst. The others cover table order with a different case, and a start from the middle.
    for (const char* xml : {R"(<s b="2" name="n" a="1"/>)", R"(<s a="1" b="2" NAME="n"/>)", R"(<s name="n" b="2" a="1"/>)"}) {
      CTwice twice(&f.manager);
      kel::XmlReader reader;
      reader.OpenMemory(xml, std::strlen(xml));
      ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
      ASSERT_TRUE(twice.Load(reader)) << xml;
      EXPECT_EQ(twice.m_nA, 1) << xml;
      EXPECT_EQ(twice.m_nB, 2) << xml;
      EXPECT_EQ(twice.m_sFirst, L"n") << xml;
      EXPECT_EQ(twice.m_sSecond, L"") << xml;
    }
    CSample sample(&f.manager);
    kel::XmlReader reader;
    // Attributes in reverse table order: each row lies before the one found last, so a search that
    // only ran forward from there would miss all but the first.
    ASSERT_TRUE(LoadSample(sample, R"(<s ad="4" ai="3" name="x" length="2" id="1"/>)", reader));
    EXPECT_EQ(sample.GetId(), 1);
    EXPECT_EQ(sample.m_dLength, 2.0);
    EXPECT_EQ(sample.m_sName, L"x");
    EXPECT_EQ(sample.m_nAlways, 3);
    EXPECT_EQ(sample.m_dAlways, 4.0);
  }
}

// 2.0 booleans are xs:boolean: "true" in any case and "1" are true, blanks around them allowed; any other text
// is false, as in 1.x, where only "true" in any case is true.
TEST(AttributeEngine, BooleansReadByTheVersion) {
  struct Case {
    const char* text;
    bool in1x;
    bool in20;
  };
  // Only blanks around the whole text are dropped, and only in 2.0: " 1 " is true there, "1 1"
  // isn't. The text isn't read as a number either, so "01" and "10" are false.
  const Case cases[] = {
      {"TRUE", true, true},   {"true", true, true},    {"tRuE", true, true},   {"1", false, true},
      {" 1 ", false, true},   {"\ttrue\n", false, true}, {"0", false, false},  {"false", false, false},
      {"FALSE", false, false}, {"yes", false, false},  {"", false, false},     {"10", false, false},
      {"01", false, false},   {"1 1", false, false},   {"truex", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const char* version : {"1.4", "2.0"}) {
      SCOPED_TRACE(version);
      Fixture f(version);
      CSample sample(&f.manager);
      // Starts at the opposite of the 2.0 result, so in the 2.0 run a Load that never touched the
      // field would be caught.
      sample.m_bOn = !c.in20;
      kel::XmlReader reader;
      ASSERT_TRUE(LoadSample(sample, std::string("<s flag=\"") + c.text + "\" on=\"" + c.text + "\"/>", reader));
      const bool expected = std::strcmp(version, "2.0") == 0 ? c.in20 : c.in1x;
      // Checked against 1 and 0 exactly: even an empty text counts as given and moves the flag
      // from INT_MIN to 0.
      EXPECT_EQ(sample.m_nFlag, expected ? 1 : 0);
      EXPECT_EQ(sample.m_bOn, expected);
    }
  }
}

// Namespace declarations are the document's, not attributes of the element they stand on, whatever the prefix
// they declare; an attribute in a namespace is still an attribute by its local name.
TEST(AttributeEngine, NamespaceDeclarationsAreNoAttributes) {
  Fixture f("2.0");
  CSample sample(&f.manager);
  kel::XmlReader reader;
  ASSERT_TRUE(LoadSample(sample, R"(<s xmlns="urn:a" xmlns:name="urn:b" xmlns:xsi="urn:c" length="2" xsi:extra="e"/>)",
                         reader));
  // The declaration xmlns:name has the local name "name", which is a row of the table. Matching by
  // local name alone would store "urn:b" here.
  EXPECT_EQ(sample.m_sName, L"");
  EXPECT_EQ(sample.m_dLength, 2.0);
  EXPECT_EQ(f.log.lines, std::vector<std::wstring>{L"CSample::Load 未対応の属性[extra]\n"});
  // An element with nothing but declarations loads, with nothing read.
  CSample bare(&f.manager);
  kel::XmlReader bareReader;
  // Unlike "<s/>", which fails, an element with only a declaration counts as having attributes
  // when Load tests for none.
  EXPECT_TRUE(LoadSample(bare, R"(<s xmlns="urn:a"/>)", bareReader));
}

// An element whose names the standard spells apart: a case-only difference, another word, one in 2.0 only.
class CSpelled : public CKelStbElement {
public:
  explicit CSpelled(CKelStbManager* pManager) : CKelStbElement(pManager) {}
  bool Load(kel::XmlReader& reader) override;
  bool Save(kel::XmlWriter& writer) override;
  const wchar_t* GetElementName() const override { return L"Spelled"; }

  static const KelStbAttribute<CSpelled> kAttributes[];

  std::wstring m_sPlain;
  std::wstring m_sHaunch;
  int m_nCover = INT_MIN;
  std::wstring m_sDir;
};

// The Standard pair gives a second spelling for 1.x and 2.0, and nullptr in it means there is none
// for that version. Rows without a pair, such as plain, have one spelling only. haunch_h and
// haunch_H differ just in case, so they can't be told apart by the usual comparison that ignores
// it.
const KelStbAttribute<CSpelled> CSpelled::kAttributes[] = {
    // field              1.x name      2.0 name      type             write
    {&CSpelled::m_sPlain,  L"plain",     L"plain",     ValueKind::Text, WriteRule::WhenSet},
    {&CSpelled::m_sHaunch, L"haunch_h",  L"haunch_h",  ValueKind::Text, WriteRule::WhenSet, Standard{L"haunch_H", L"haunch_H"}},
    {&CSpelled::m_nCover,  L"cover_eft", L"cover_eft", ValueKind::Int,  WriteRule::WhenSet, Standard{L"cover_left", L"cover_left"}},
    {&CSpelled::m_sDir,    L"dir",       L"dir",       ValueKind::Text, WriteRule::WhenSet, Standard{nullptr, L"direction"}},
};

bool CSpelled::Load(kel::XmlReader& reader) { return LoadLeaf<CSpelled>(*this, kAttributes, reader, L"CSpelled"); }

bool CSpelled::Save(kel::XmlWriter& writer) { return SaveElement<CSpelled>(writer, *this, kAttributes, L"CSpelled"); }

std::string SaveSpelled(CSpelled& spelled) {
  kel::MemorySink sink;
  kel::XmlWriter writer(sink);
  writer.WriteStartDocument();
  // EXPECT and not ASSERT, because ASSERT returns without a value and so doesn't compile in a
  // function that returns a string.
  EXPECT_TRUE(spelled.Save(writer));
  writer.WriteEndDocument();
  const std::string& bytes = sink.GetBytes();
  const std::size_t start = bytes.find("<Spelled");
  return start == std::string::npos ? std::string() : bytes.substr(start);
}

// Each attribute is read under either spelling and written back under the one read; when both are there,
// the standard's wins and the other is logged. Spellings that are neither exactly keep the row's own name.
TEST(AttributeEngine, StandardNamesAreReadAndWrittenBackAsRead) {
  struct Case {
    const char* version;
    const char* xml;
    const char* saved;
    std::vector<std::wstring> log;
  };
  const std::wstring both = L"CSpelled::Load 属性[";
  // In the mixed case text, HAUNCH_H fits both spellings when case is ignored and falls back to
  // haunch_h. Cover_Left fits only the standard's name and is saved as cover_left. For duplicates
  // the order in the document doesn't matter: cover_left="2" replaces the 1 already read from
  // cover_eft, and haunch_H="y" isn't overwritten by a later haunch_h. The log names the ignored
  // spelling first.
  const Case cases[] = {
      {"1.4", R"(<s haunch_h="a" cover_eft="1" dir="c"/>)", R"(<Spelled haunch_h="a" cover_eft="1" dir="c" />)", {}},
      {"1.4", R"(<s haunch_H="a" cover_left="1" dir="c"/>)", R"(<Spelled haunch_H="a" cover_left="1" dir="c" />)", {}},
      {"2.0", R"(<s haunch_H="a" cover_eft="1" direction="c"/>)",
       R"(<Spelled haunch_H="a" cover_eft="1" direction="c" />)", {}},
      {"2.0", R"(<s HAUNCH_H="a" Cover_Left="1" DIR="c"/>)", R"(<Spelled haunch_h="a" cover_left="1" dir="c" />)", {}},
      // 1.x has no standard spelling of dir.
      {"1.4", R"(<s direction="c" plain="p"/>)", R"(<Spelled plain="p" />)", {L"CSpelled::Load 未対応の属性[direction]\n"}},
      {"2.0", R"(<s haunch_h="x" haunch_H="y"/>)", R"(<Spelled haunch_H="y" />)",
       {both + L"haunch_h]は属性[haunch_H]と重複のため無視\n"}},
      {"2.0", R"(<s haunch_H="y" haunch_h="x" cover_left="2" cover_eft="1"/>)",
       R"(<Spelled haunch_H="y" cover_left="2" />)",
       {both + L"haunch_h]は属性[haunch_H]と重複のため無視\n", both + L"cover_eft]は属性[cover_left]と重複のため無視\n"}},
      {"1.4", R"(<s cover_eft="1" dir="d" cover_left="2"/>)", R"(<Spelled cover_left="2" dir="d" />)",
       {both + L"cover_eft]は属性[cover_left]と重複のため無視\n"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.xml);
    Fixture f(c.version);
    CSpelled spelled(&f.manager);
    kel::XmlReader reader;
    reader.OpenMemory(c.xml, std::strlen(c.xml));
    ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
    ASSERT_TRUE(spelled.Load(reader));
    // Saving comes before the log is compared, so the expected lines also show that Save adds
    // none.
    EXPECT_EQ(SaveSpelled(spelled), c.saved);
    EXPECT_EQ(f.log.lines, c.log);
  }
}

// An element the library or a caller made writes the standard's names; one read from a document keeps the
// row's own names for what it did not read under the standard's, as documents were written before.
TEST(AttributeEngine, StandardNamesForWhatTheCallerMade) {
  // Assigns the fields directly, as a caller would, so nothing records a spelling for them.
  const auto fill = [](CSpelled& spelled) {
    spelled.m_sHaunch = L"a";
    spelled.m_nCover = 1;
    spelled.m_sDir = L"c";
  };
  for (const char* version : {"1.4", "2.0"}) {
    SCOPED_TRACE(version);
    const bool is20 = std::strcmp(version, "2.0") == 0;
    Fixture f(version);
    CSpelled made(&f.manager);
    fill(made);
    EXPECT_EQ(SaveSpelled(made), is20 ? R"(<Spelled haunch_H="a" cover_left="1" direction="c" />)"
                                      : R"(<Spelled haunch_H="a" cover_left="1" dir="c" />)");
    CSpelled read(&f.manager);
    kel::XmlReader reader;
    // Only cover_left is read under the standard's name. fill then changes its value to 1, but the
    // spelling stays, as it belongs to the reading and not to the value. haunch_h and dir were
    // absent, so they take the row's own names, and 2.0 writes dir and not direction.
    const char* xml = R"(<s plain="p" cover_left="2"/>)";
    reader.OpenMemory(xml, std::strlen(xml));
    ASSERT_EQ(reader.Read(), kel::XmlReadResult::Ok);
    ASSERT_TRUE(read.Load(reader));
    fill(read);
    EXPECT_EQ(SaveSpelled(read), R"(<Spelled plain="p" haunch_h="a" cover_left="1" dir="c" />)");
  }
}

}  // namespace
