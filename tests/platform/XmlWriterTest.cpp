// Tests of the XML writer: the frozen output form, escaping, refusals, failure propagation, round trips.
#include "platform/XmlWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Files.h"
#include "platform/XmlReader.h"

namespace kel {
namespace {

// Drives an XmlWriter into a sink in memory and compares the resulting bytes with fixture files
// that hold the expected form exactly. Write calls are chained with &&, since each returns false
// on failure, and a writer that has failed once stays failed. Rewrite joins reader and writer,
// pumping the nodes of a document into a new one so that a fixture must come back unchanged.
// Further tests check what the writer refuses, how a failing sink reaches the caller, and that a
// long document arrives whole.
std::string Fixture(const wchar_t* name) {
  std::string bytes;
  EXPECT_TRUE(ReadFileBytes(std::wstring(KEL_FIXTURE_DIR L"/") + name, bytes)) << "missing fixture";
  return bytes;
}

// Writes a small tree with every construct of the output form.
bool WriteSmallTree(XmlWriter& writer) {
  // The order of the calls is the structure of the document, and the first false stops the chain.
  // Seven elements are started but only six ended: ST_BRIDGE is left open for WriteEndDocument to
  // close.
  return writer.WriteStartDocument() && writer.WriteStartElement(L"ST_BRIDGE") &&
         writer.WriteAttributeString(L"version", L"2.0") && writer.WriteStartElement(L"StbCommon") &&
         writer.WriteAttributeString(L"project_name", L"\u67f1 & <\u6881> \"q\"\t\n\r'") &&
         writer.WriteAttributeString(L"app_name", L"\u00a5\u2212\U0001F600\u2460") &&
         writer.WriteAttributeString(L"empty", nullptr) && writer.WriteEndElement() &&
         writer.WriteStartElement(L"StbModel") && writer.WriteStartElement(L"StbNodes") &&
         writer.WriteStartElement(L"StbNode") && writer.WriteAttributeString(L"id", L"1") &&
         writer.WriteAttributeString(L"path", L"C:\\x~y") && writer.WriteEndElement() &&
         writer.WriteStartElement(L"StbNode") && writer.WriteEndElement() && writer.WriteEndElement() &&
         writer.WriteEndElement() && writer.WriteStartElement(L"Note") && writer.WriteString(L"a & b < c > d\r") &&
         writer.WriteEndElement() && writer.WriteEndDocument() && writer.Flush();
}

TEST(XmlWriter, SmallTreeMatchesGoldenFile) {
  MemorySink sink;
  XmlWriter writer(sink);
  ASSERT_TRUE(WriteSmallTree(writer));
  EXPECT_EQ(sink.GetBytes(), Fixture(L"writer_small_tree.xml"));
}

// Reads a document and writes it again with the writer, dropping whitespace between elements.
bool Rewrite(const std::string& input, std::string& output) {
  XmlReader reader;
  reader.OpenMemory(input.data(), input.size());
  MemorySink sink;
  XmlWriter writer(sink);
  XmlNodeType type;
  XmlReadResult result;
  while ((result = reader.Read(&type)) == XmlReadResult::Ok) {
    std::wstring name;
    std::wstring value;
    switch (type) {
      case XmlNodeType::XmlDeclaration:
        if (!writer.WriteStartDocument()) return false;
        break;
      case XmlNodeType::Element: {
        // Noted while the reader stands on the element, before `name` and the position move on to
        // the attributes.
        bool empty = reader.IsEmptyElement();
        reader.GetLocalName(name);
        if (!writer.WriteStartElement(name.c_str())) return false;
        for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
          // Only local names are carried over, so this suits documents without prefixes; a prefix
          // would be lost here.
          reader.GetLocalName(name);
          reader.GetValue(value);
          if (!writer.WriteAttributeString(name.c_str(), value.c_str())) return false;
        }
        // The reader gives no EndElement for an empty tag, so the element is closed here. Without
        // this, its next sibling would be written as its child.
        if (empty && !writer.WriteEndElement()) return false;
        break;
      }
      case XmlNodeType::EndElement:
        if (!writer.WriteEndElement()) return false;
        break;
      case XmlNodeType::Text:
        reader.GetValue(value);
        if (!writer.WriteString(value.c_str())) return false;
        break;
      // Comments, CDATA sections and instructions end up here too, so a document with any of them
      // would not come back whole.
      default:
        break;
    }
  }
  // A reader error also counts as failure, and `output` is then left as it was.
  if (result != XmlReadResult::EndOfInput || !writer.WriteEndDocument()) return false;
  // Taken without a Flush, so WriteEndDocument must already have passed every buffered byte to the
  // sink.
  output = sink.GetBytes();
  return true;
}

TEST(XmlWriter, FixturesRoundTripByteForByte) {
  // Works only for fixtures already in the writer's own layout, because the spacing between
  // elements is made anew and not copied.
  for (const wchar_t* name : {L"sjis_backslash_tilde_circled.xml", L"writer_small_tree.xml"}) {
    std::string original = Fixture(name);
    std::string rewritten;
    ASSERT_TRUE(Rewrite(original, rewritten)) << name;
    EXPECT_EQ(rewritten, original) << name;
  }
}

TEST(XmlWriter, WritesShiftJisBytesOfBackslashTildeAndCircledDigit) {
  MemorySink sink;
  XmlWriter writer(sink);
  ASSERT_TRUE(writer.WriteStartDocument() && writer.WriteStartElement(L"r") &&
              writer.WriteAttributeString(L"a", L"C:\\x~y\u2460") && writer.WriteEndDocument());
  EXPECT_EQ(sink.GetBytes(), Fixture(L"sjis_backslash_tilde_circled.xml"));
  // Pins the bytes independently of the fixture: the circled digit is 87 40, while backslash and
  // tilde stay single ASCII bytes.
  EXPECT_NE(sink.GetBytes().find("C:\\x~y\x87\x40\""), std::string::npos);
}

// Each sequence must fail at its last step and leave the writer failed.
struct Refusal {
  const char* what;
  // The lambdas in the table capture nothing and so convert to this plain function pointer; each
  // returns the result of its chain.
  bool (*steps)(XmlWriter&);
};

// The character U+1F600 is refused in a name though WriteSmallTree puts it in a value: a value can
// fall back on a numeric reference for what code page 932 lacks, a name cannot.
const Refusal kRefusals[] = {
    {"control character in a value",
     [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteAttributeString(L"a", L"x\x01y"); }},
    {"surrogate in a value",
     [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteAttributeString(L"a", L"\xD800"); }},
    {"U+FFFE in text", [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteString(L"\xFFFE"); }},
    {"empty element name", [](XmlWriter& w) { return w.WriteStartElement(L""); }},
    {"null element name", [](XmlWriter& w) { return w.WriteStartElement(nullptr); }},
    {"blank in a name", [](XmlWriter& w) { return w.WriteStartElement(L"a b"); }},
    {"markup in an attribute name",
     [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteAttributeString(L"a\"=", L"1"); }},
    {"name outside code page 932", [](XmlWriter& w) { return w.WriteStartElement(L"\U0001F600"); }},
    {"name starting with a digit", [](XmlWriter& w) { return w.WriteStartElement(L"1a"); }},
    {"attribute after content",
     [](XmlWriter& w) {
       // Once the child `c` is written, the start tag of `r` is complete and can take no more
       // attributes.
       return w.WriteStartElement(L"r") && w.WriteStartElement(L"c") && w.WriteEndElement() &&
              w.WriteAttributeString(L"a", L"1");
     }},
    {"end without an open element", [](XmlWriter& w) { return w.WriteEndElement(); }},
    {"second document element",
     [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteEndElement() && w.WriteStartElement(L"s"); }},
    {"declaration after content",
     [](XmlWriter& w) { return w.WriteStartElement(L"r") && w.WriteStartDocument(); }},
    {"end of a document without element", [](XmlWriter& w) { return w.WriteStartDocument() && w.WriteEndDocument(); }},
};

TEST(XmlWriter, RefusesWhatXmlCannotHoldAndStaysFailed) {
  for (const Refusal& refusal : kRefusals) {
    MemorySink sink;
    XmlWriter writer(sink);
    EXPECT_FALSE(refusal.steps(writer)) << refusal.what;
    EXPECT_TRUE(writer.HasFailed()) << refusal.what;
    // A call that would be valid on a fresh writer is refused too, and so is the flush, so one
    // check at the end is enough to notice an earlier failure.
    EXPECT_FALSE(writer.WriteStartElement(L"later")) << refusal.what;
    EXPECT_FALSE(writer.Flush()) << refusal.what;
  }
}

// Rejects every write, standing for a target that can take no bytes.
class FailingSink : public ByteSink {
 public:
  bool Write(const char*, std::size_t) override { return false; }
};

TEST(XmlWriter, SinkFailureFailsTheDocument) {
  FailingSink sink;
  XmlWriter writer(sink);
  // Both calls succeed although the sink accepts nothing, because their output is still held in
  // the writer's buffer; the failure shows when WriteEndDocument passes it on.
  ASSERT_TRUE(writer.WriteStartDocument() && writer.WriteStartElement(L"r"));
  EXPECT_FALSE(writer.WriteEndDocument());
  EXPECT_FALSE(writer.Flush());
}

TEST(XmlWriter, LargeDocumentReachesTheSinkWhole) {
  MemorySink sink;
  XmlWriter writer(sink);
  ASSERT_TRUE(writer.WriteStartElement(L"r"));
  // Enough output that the tail check below depends on everything having been passed on in order;
  // the last id is 19999.
  for (int i = 0; i < 20000; ++i) {
    ASSERT_TRUE(writer.WriteStartElement(L"n") && writer.WriteAttributeString(L"id", std::to_wstring(i).c_str()) &&
                writer.WriteEndElement());
  }
  ASSERT_TRUE(writer.WriteEndDocument());
  const std::string& bytes = sink.GetBytes();
  // The expected tail is 26 bytes long: 2 for the line break, 2 for the indent, 16 for the
  // element, 2 for the next break and 4 for the end tag. Finding it at size - 26 proves that
  // nothing follows it.
  EXPECT_EQ(bytes.rfind("\r\n  <n id=\"19999\" />\r\n</r>"), bytes.size() - 26);
}

}  // namespace
}  // namespace kel
