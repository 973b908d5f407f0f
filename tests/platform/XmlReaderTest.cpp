// Tests of the XML reader: node sequence, attributes, code pages, and refusal of unsafe or broken input.
#include "platform/XmlReader.h"

#include <gtest/gtest.h>
#include <libxml/globals.h>
#include <libxml/xmlerror.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Codec.h"
#include "platform/Files.h"

namespace kel {
namespace {

// Feeds documents to an XmlReader and compares the nodes, attributes, line numbers and final
// result it gives with expectations written out by hand. A document goes in through OpenMemory or
// OpenFile, Read steps from node to node, and the getters answer for the node or attribute the
// reader then stands on. ReadAll flattens such a walk into a vector of these records and hands
// back the result that stopped it, so that a clean end can be told from an error. ReadToEnd keeps
// just that result and the error text. Two parameterized suites run their inputs both from memory
// and from a file, since both ways in must behave alike.
struct Node {
  XmlNodeType type;
  std::wstring name;
  std::wstring value;
  int depth;
  bool empty;
  // Compares all five members, so comparing two vectors also catches a wrong depth or empty flag,
  // not just wrong text.
  bool operator==(const Node&) const = default;
};

// googletest finds this by argument-dependent lookup and prints a differing node with it; an end
// tag at depth 0 shows as "15 depth 0". Name and value stay out because a narrow stream takes no
// std::wstring.
std::ostream& operator<<(std::ostream& os, const Node& node) {
  return os << static_cast<int>(node.type) << " depth " << node.depth << (node.empty ? " empty" : "");
}

// Reads every node; `last` receives the result that ended the walk.
std::vector<Node> ReadAll(XmlReader& reader, XmlReadResult& last) {
  std::vector<Node> nodes;
  XmlNodeType type;
  // The result is stored before it is compared, so `last` also holds the EndOfInput or Error that
  // ends the loop.
  while ((last = reader.Read(&type)) == XmlReadResult::Ok) {
    Node node{type, L"", L"", reader.GetDepth(), reader.IsEmptyElement()};
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. Both
    // getters must succeed on every node, with an empty string where the node has no name or
    // value.
    EXPECT_TRUE(reader.GetLocalName(node.name));
    EXPECT_TRUE(reader.GetValue(node.value));
    EXPECT_EQ(reader.GetNodeType(), type);
    nodes.push_back(node);
  }
  return nodes;
}

// Opens the bytes from memory, or from a file holding them (a file's bytes are taken over, not copied).
void Open(XmlReader& reader, const std::string& bytes, bool viaFile) {
  if (!viaFile) {
    // A failed assertion returns from this helper alone; the calling test goes on with a reader
    // that was not opened.
    ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size()));
    return;
  }
  // One file per process: test cases may run in parallel processes.
  const std::string path = ::testing::TempDir() + "kel_reader_input_" + std::to_string(getpid()) + ".xml";
  {
    // The inner block closes the stream, and so flushes the bytes to disk, before OpenFile looks
    // at the file.
    std::ofstream file(path, std::ios::binary);
    file << bytes;
  }
  // The path is widened one char at a time, which holds for ASCII paths.
  ASSERT_TRUE(reader.OpenFile(std::wstring(path.begin(), path.end())));
  // The name is gone before the first Read, so the walk that follows depends on what OpenFile
  // already holds and not on opening the path again.
  std::remove(path.c_str());
}

// Walks a whole document and drops its nodes. The error text is copied out before the reader is
// destroyed; callers that care only about the result leave `error` null.
XmlReadResult ReadToEnd(const std::string& bytes, std::wstring* error = nullptr, bool viaFile = false) {
  XmlReader reader;
  Open(reader, bytes, viaFile);
  XmlReadResult last;
  ReadAll(reader, last);
  if (error != nullptr) *error = reader.GetErrorText();
  return last;
}

TEST(XmlReader, ReportsNodesInDocumentOrderWithXmlLiteNumbers) {
  // The input sets `<a/>` beside `<b></b>`: the first gives one node flagged empty, the second an
  // Element and an EndElement at the same depth. The line break between them is a node of its own.
  const std::string xml = "<r><a x=\"1\"/>\n<b></b><!--c--></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  XmlReadResult last;
  std::vector<Node> nodes = ReadAll(reader, last);
  const std::vector<Node> expected = {
      {XmlNodeType::Element, L"r", L"", 0, false},    {XmlNodeType::Element, L"a", L"", 1, true},
      {XmlNodeType::Whitespace, L"", L"\n", 1, false}, {XmlNodeType::Element, L"b", L"", 1, false},
      {XmlNodeType::EndElement, L"b", L"", 1, false}, {XmlNodeType::Comment, L"", L"c", 1, false},
      {XmlNodeType::EndElement, L"r", L"", 0, false},
  };
  EXPECT_EQ(nodes, expected);
  EXPECT_EQ(last, XmlReadResult::EndOfInput);
  // The gap is XmlLite's own: its enumeration has no 14 between these two values.
  EXPECT_EQ(static_cast<int>(XmlNodeType::Whitespace), 13);
  EXPECT_EQ(static_cast<int>(XmlNodeType::EndElement), 15);
  EXPECT_EQ(reader.Read(), XmlReadResult::EndOfInput) << "the end repeats";
}

TEST(XmlReader, StepsAttributesAndAnswersEmptinessForTheirElement) {
  // One tag with a namespace declaration, a prefixed attribute and a value holding references. The
  // declaration is stepped through like an attribute, under its prefix `p`, and `a&amp;b&#x41;`
  // must come back as `a&bA`.
  const std::string xml = "<p:r xmlns:p=\"urn:x\" p:id=\"7\" name='a&amp;b&#x41;'/>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  std::wstring name;
  ASSERT_TRUE(reader.GetLocalName(name));
  EXPECT_EQ(name, L"r");
  EXPECT_FALSE(reader.MoveToElement()) << "not on an attribute";

  std::vector<std::pair<std::wstring, std::wstring>> attributes;
  for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
    std::wstring value;
    ASSERT_TRUE(reader.GetLocalName(name));
    ASSERT_TRUE(reader.GetValue(value));
    EXPECT_EQ(reader.GetNodeType(), XmlNodeType::Attribute);
    // An attribute lies one level below its element: the root is at depth 0, so its attributes
    // answer 1.
    EXPECT_EQ(reader.GetDepth(), 1);
    EXPECT_TRUE(reader.IsEmptyElement()) << "answers for the element while on an attribute";
    attributes.emplace_back(name, value);
  }
  const std::vector<std::pair<std::wstring, std::wstring>> expected = {
      {L"p", L"urn:x"}, {L"id", L"7"}, {L"name", L"a&bA"}};
  EXPECT_EQ(attributes, expected);
  // True because the reader left an attribute, although the loop had already run past the last
  // one; the same call made on the element itself answered false above.
  EXPECT_TRUE(reader.MoveToElement());
  EXPECT_EQ(reader.GetNodeType(), XmlNodeType::Element);
  EXPECT_TRUE(reader.IsEmptyElement());
  // An empty element has no EndElement node, so the next step is already the end.
  EXPECT_EQ(reader.Read(), XmlReadResult::EndOfInput);
}

// Declarations of the default namespace and of prefixes are told apart from attributes, whose local names they
// share ("xmlns", the prefix); the element itself is no declaration.
TEST(XmlReader, TellsNamespaceDeclarationsApart) {
  // `xmlns:id` and `id` both have the local name "id", and `q:xmlns` is an ordinary attribute
  // called "xmlns", so the name alone cannot decide the question.
  const std::string xml = "<r xmlns=\"urn:d\" xmlns:id=\"urn:x\" id=\"7\" xmlns:q=\"urn:q\" q:xmlns=\"v\"><c/></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  EXPECT_FALSE(reader.IsNamespaceDeclaration()) << "before the first node";
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  EXPECT_FALSE(reader.IsNamespaceDeclaration());
  std::vector<std::pair<std::wstring, bool>> attributes;
  for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
    std::wstring name;
    ASSERT_TRUE(reader.GetLocalName(name));
    attributes.emplace_back(name, reader.IsNamespaceDeclaration());
  }
  // The declarations come first, in document order.
  const std::vector<std::pair<std::wstring, bool>> expected = {
      {L"xmlns", true}, {L"id", true}, {L"q", true}, {L"id", false}, {L"xmlns", false}};
  EXPECT_EQ(attributes, expected);
  ASSERT_TRUE(reader.MoveToElement());
  EXPECT_FALSE(reader.IsNamespaceDeclaration());
  // Moving on to the child must not carry over an answer from the attributes of its parent.
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  EXPECT_FALSE(reader.IsNamespaceDeclaration());
}

TEST(XmlReader, ReportsDeclarationProcessingInstructionCdataAndText) {
  // The line break after the declaration lies outside the document element and gives no node.
  // Inside, the text and the CDATA section touch but stay two nodes of different types.
  const std::string xml = "<?xml version=\"1.0\"?>\r\n<?pi data?><r>t<![CDATA[<x>]]></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  XmlReadResult last;
  std::vector<Node> nodes = ReadAll(reader, last);
  const std::vector<Node> expected = {
      {XmlNodeType::XmlDeclaration, L"xml", L"", 0, false},
      {XmlNodeType::ProcessingInstruction, L"pi", L"data", 0, false},
      {XmlNodeType::Element, L"r", L"", 0, false},
      {XmlNodeType::Text, L"", L"t", 1, false},
      {XmlNodeType::CDATA, L"", L"<x>", 1, false},
      {XmlNodeType::EndElement, L"r", L"", 0, false},
  };
  EXPECT_EQ(nodes, expected);
  EXPECT_EQ(last, XmlReadResult::EndOfInput);
}

// Long runs reach the parser in many pieces, and references split text: each run is still one node.
TEST(XmlReader, JoinsTextCdataAndCommentsThatSpanManyPieces) {
  std::string text, textXml;
  for (int i = 0; i < 700; ++i) {
    // With UTF-8 as the literal encoding, the escape here gives the same two bytes that the next
    // line spells out. Each round adds 7 bytes to the expected text and 15 to the document, so the
    // text run takes 10500 bytes and is broken by 1400 references.
    text += "abc&<\u00e9";
    textXml += "abc&amp;&#60;\xc3\xa9";
  }
  // This run and the two below are each longer than one 512-byte piece, so none of them can arrive
  // whole.
  const std::string cdata(3000, 'c');
  const std::string comment(2000, 'm');
  const std::string blanks(1500, ' ');
  const std::string xml = "<r>" + textXml + "<![CDATA[" + cdata + "]]><!--" + comment + "-->" + blanks + "<e/></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  XmlReadResult last;
  const std::vector<Node> nodes = ReadAll(reader, last);
  std::wstring wideText;
  // The text holds characters beyond ASCII and has to be decoded; the other runs are plain ASCII
  // and can be widened char by char.
  ASSERT_TRUE(FromUtf8(text, wideText));
  const std::vector<Node> expected = {
      {XmlNodeType::Element, L"r", L"", 0, false},
      {XmlNodeType::Text, L"", wideText, 1, false},
      {XmlNodeType::CDATA, L"", std::wstring(cdata.begin(), cdata.end()), 1, false},
      {XmlNodeType::Comment, L"", std::wstring(comment.begin(), comment.end()), 1, false},
      {XmlNodeType::Whitespace, L"", std::wstring(blanks.begin(), blanks.end()), 1, false},
      {XmlNodeType::Element, L"e", L"", 1, true},
      {XmlNodeType::EndElement, L"r", L"", 0, false},
  };
  EXPECT_EQ(nodes, expected);
  EXPECT_EQ(last, XmlReadResult::EndOfInput);
}

// An empty tag is told apart from an element with an end tag wherever it falls among the pieces.
TEST(XmlReader, TellsEmptyTagsAtEveryOffset) {
  for (int pad = 480; pad < 1100; ++pad) {
    // Only paddings 480 to 559 and 1000 to 1099 are run. The first tag starts at padding + 10, so
    // the three short elements slide across offsets 516 and 1028, where the first and the second
    // piece end.
    if (pad == 560) pad = 1000;
    SCOPED_TRACE(pad);
    const std::string xml = "<r><!--" + std::string(pad, 'x') + "--><e a='1'/><f></f><g\n/></r>";
    XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    XmlReadResult last;
    const std::vector<Node> nodes = ReadAll(reader, last);
    // The seven nodes are r, the comment, e, f, /f, g and /r. Stopping here on another count keeps
    // the indexes below in range.
    ASSERT_EQ(nodes.size(), 7u);
    EXPECT_EQ(nodes[2], (Node{XmlNodeType::Element, L"e", L"", 1, true}));
    EXPECT_EQ(nodes[3], (Node{XmlNodeType::Element, L"f", L"", 1, false}));
    EXPECT_EQ(nodes[4], (Node{XmlNodeType::EndElement, L"f", L"", 1, false}));
    // A line break before the slash leaves the tag an empty one.
    EXPECT_EQ(nodes[5], (Node{XmlNodeType::Element, L"g", L"", 1, true}));
    EXPECT_EQ(last, XmlReadResult::EndOfInput);
  }
}

// Element and attribute names, thousands of them and not only ASCII, come back as written; so do values
// and text of characters in every UTF-8 length.
TEST(XmlReader, ReadsManyDistinctNamesAndCharactersOfEveryLength) {
  std::string xml = "<r>";
  for (int i = 0; i < 3000; ++i) {
    const std::string n = std::to_string(i);
    xml += "<e" + n + " \xe6\x9f\xb1" + n + "='v" + n + "'/>";
  }
  // The value holds characters of one, two, three and four bytes in turn. The text gives the
  // four-byte character once directly and once as a numeric reference, and both must read the same
  // within a single node.
  xml += "<t v='a\xc3\xa9\xe6\x9f\xb1\xf0\x9f\x98\x80'>\xf0\x9f\x98\x80&#x1F600;\xe6\x9f\xb1</t></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  for (int i = 0; i < 3000; ++i) {
    const std::wstring n = std::to_wstring(i);
    // The reader may still stand on the attribute of the element before; Read goes on to the next
    // node from there, with no MoveToElement needed.
    ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
    std::wstring name, value;
    ASSERT_TRUE(reader.GetLocalName(name));
    ASSERT_EQ(name, L"e" + n);
    ASSERT_TRUE(reader.MoveToFirstAttribute());
    ASSERT_TRUE(reader.GetLocalName(name));
    ASSERT_TRUE(reader.GetValue(value));
    ASSERT_EQ(name, L"\u67f1" + n);
    ASSERT_EQ(value, L"v" + n);
  }
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  ASSERT_TRUE(reader.MoveToFirstAttribute());
  std::wstring value;
  ASSERT_TRUE(reader.GetValue(value));
  EXPECT_EQ(value, L"a\u00e9\u67f1\U0001F600");
  ASSERT_EQ(reader.Read(), XmlReadResult::Ok);
  ASSERT_TRUE(reader.GetValue(value));
  EXPECT_EQ(value, L"\U0001F600\U0001F600\u67f1");
}

// A fault far into a document ends the reading there: every node well before it is read first.
TEST(XmlReader, ReadsTheNodesBeforeAFaultFarIntoTheDocument) {
  constexpr int kElements = 5000;
  std::string xml = "<r>";
  // Starting at 10000 keeps the number at five digits, so every element has the same length and a
  // distance in bytes can be turned into a number of nodes.
  for (int i = 0; i < kElements; ++i) xml += "<e i='" + std::to_string(10000 + i) + "'/>";
  const std::size_t fault = xml.size();
  // The missing quotes around the value are the fault; everything before this tag is well formed.
  xml += "<e i=1/></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  XmlReadResult last;
  const std::vector<Node> nodes = ReadAll(reader, last);
  EXPECT_EQ(last, XmlReadResult::Error);
  EXPECT_FALSE(reader.GetErrorText().empty());
  // Each element takes 15 bytes; the reader may stop up to a kilobyte before the fault.
  EXPECT_GE(nodes.size(), static_cast<std::size_t>(kElements - 1024 / 15));
  // At most the root and all 5000 good elements; the broken tag must not be handed over.
  EXPECT_LE(nodes.size(), static_cast<std::size_t>(kElements + 1));
  // A check on the input rather than the reader: the broken tag does start at the noted offset.
  EXPECT_EQ(xml.compare(fault, 5, "<e i="), 0);
}

// How many nodes a damaged document yields before the fault is reported, as with libxml2's xmlTextReader: it
// parses 516 bytes first and then 512 at a time, up to a piece in which an element starts, and hands over
// nothing before the parser stands inside the document element.
TEST(XmlReader, YieldsTheNodesBeforeAFaultAsXmlTextReaderDoes) {
  const struct {
    const char* what;
    std::string xml;
    // How many nodes come before the error. In the case with the long comment, the first piece
    // ends inside the comment, so r is handed over. The comment closes at byte 1510, in the third
    // piece, which also holds the unquoted `i=2`; that piece fails and the comment is lost with
    // it, which leaves 1.
    std::size_t nodes;
  } cases[] = {
      {"fault in the first piece", "<r><a></b></r>", 0},
      {"fault at the end only", "<r>", 1},
      {"four bytes", "<r><", 0},
      {"document element closed before the fault", "<r/><!--&e;", 0},
      {"one text in a closed element", std::string("<r>\n\t<a>text</a>\n?/r>\0", 21), 3},
      {"undeclared entity", "<r><a>t</a><b/>&e;</r>", 0},
      {"fault in a later piece", "<r><a></a><b>x</b>" + std::string(600, ' ') + "<c>", 8},
      {"fault in the piece after blanks", "<r>" + std::string(1200, ' ') + "<a/><b>&#0;</b></r>", 1},
      {"fault after a long comment", "<r><!--" + std::string(1500, 'x') + "--><a/><b i='1'/><c i=2/></r>", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(c.xml.data(), c.xml.size()));
    XmlReadResult last;
    // Only the count is compared, as the cases are about when the reader stops and not about what
    // the nodes hold.
    EXPECT_EQ(ReadAll(reader, last).size(), c.nodes);
    EXPECT_EQ(last, XmlReadResult::Error);
  }
}

// Each node answers the line libxml2's tree gives it: an element where its start tag ends, also on its
// attributes and end tag; text where its run ends; a CDATA section its element's.
TEST(XmlReader, AnswersTheLineOfEachNode) {
  const std::string xml = "<r>\n<a\nx=\"1\">\n<![CDATA[c]]>t\n<!--c-->\n</a>\n<b/><c></c></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  std::vector<int> lines;
  while (reader.Read() == XmlReadResult::Ok) {
    lines.push_back(reader.GetLineNumber());
    // Negated so that an attribute's line stands out in the list. Only `a` has an attribute, which
    // gives the single -3.
    if (reader.MoveToFirstAttribute()) lines.push_back(-reader.GetLineNumber());
  }
  // r, blank, a, a's x (negative), blank, CDATA, text, comment, blank, /a, blank, b, c, /c, /r
  const std::vector<int> expected = {1, 2, 3, -3, 4, 3, 5, 5, 6, 3, 7, 7, 7, 7, 1};
  EXPECT_EQ(lines, expected);
}

TEST(XmlReader, ReadsShiftJisBackslashTildeAndCircledDigitFromFile) {
  XmlReader reader;
  // The macro must expand to a string literal, because it is joined to the file name by literal
  // concatenation.
  ASSERT_TRUE(reader.OpenFile(KEL_FIXTURE_DIR L"/sjis_backslash_tilde_circled.xml"));
  XmlNodeType type;
  do {
    // Skips whatever comes before the first element. The assertion leaves the test on any other
    // result, so `type` is set by Read whenever the loop condition looks at it.
    ASSERT_EQ(reader.Read(&type), XmlReadResult::Ok);
  } while (type != XmlNodeType::Element);
  ASSERT_TRUE(reader.MoveToFirstAttribute());
  std::wstring value;
  ASSERT_TRUE(reader.GetValue(value));
  // The JIS standard gives bytes 0x5C and 0x7E to the yen sign and the overline, and has no
  // circled digit in Shift_JIS; code page 932 yields the three characters expected here.
  EXPECT_EQ(value, L"C:\\x~y\u2460");
}

// The same characters reach the reader whatever the code page: declared labels, byte-order marks.
struct EncodingCase {
  // Serves as failure text and, with other characters replaced, as the name of the test.
  const char* label;
  std::string bytes;
  // googletest prefers this over its own printing, so a failure shows the label and not the raw
  // bytes of the document.
  friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.label; }
};

// Has no members of its own; it exists so that TEST_P can hand each case to the test through
// GetParam.
class XmlReaderEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(XmlReaderEncoding, DecodesToTheSameText) {
  for (bool viaFile : {false, true}) {
    XmlReader reader;
    Open(reader, GetParam().bytes, viaFile);
    XmlNodeType type;
    do {
      ASSERT_EQ(reader.Read(&type), XmlReadResult::Ok) << viaFile;
    } while (type != XmlNodeType::Element);
    ASSERT_TRUE(reader.MoveToFirstAttribute());
    std::wstring value;
    ASSERT_TRUE(reader.GetValue(value));
    EXPECT_EQ(value, L"\u67f1\\~") << viaFile;
    // Runs through the rest of the document, where a decoding fault could still turn up.
    while (reader.Read() == XmlReadResult::Ok) {
    }
    // Both the end and an error repeat, so one more Read tells which of them ended the loop.
    EXPECT_EQ(reader.Read(), XmlReadResult::EndOfInput) << viaFile;
  }
}

// Writes the low byte of each unit first, whatever the byte order of the machine: U+67F1 becomes
// F1 67. The mark is optional so that input without one can be made as well.
std::string Utf16Le(const std::u16string& text, bool bom) {
  std::string bytes = bom ? std::string("\xFF\xFE", 2) : std::string();
  for (char16_t c : text) bytes += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
  return bytes;
}

// The same with the high byte first, so U+67F1 becomes 67 F1, and with the mark FE FF always in
// front.
std::string Utf16Be(const std::u16string& text) {
  std::string bytes("\xFE\xFF", 2);
  for (char16_t c : text) bytes += {static_cast<char>(c >> 8), static_cast<char>(c & 0xFF)};
  return bytes;
}

// The declaration says just UTF-16 and leaves the byte order open, so the reader has to take it
// from the mark or, without one, from the first bytes.
const std::u16string kUtf16Doc = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?><r a=\"\u67f1\\~\"/>";

// The first six labels carry identical value bytes, 92 8C for U+67F1, so each alias must lead to
// the same decoder. EUC-JP spells that character C3 EC and UTF-8 spells it E6 9F B1.
INSTANTIATE_TEST_SUITE_P(
    Labels, XmlReaderEncoding,
    ::testing::Values(
        EncodingCase{"Shift_JIS", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"sjis", "<?xml version='1.0' encoding='sjis'?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"MS_Kanji", "<?xml version=\"1.0\" encoding=\"MS_Kanji\"?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"csShiftJIS", "<?xml version=\"1.0\" encoding=\"csShiftJIS\"?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"Windows-31J", "<?xml version=\"1.0\" encoding=\"Windows-31J\"?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"x-sjis", "<?xml version=\"1.0\" encoding=\"x-sjis\"?><r a=\"\x92\x8c\\~\"/>"},
        EncodingCase{"EUC-JP", "<?xml version=\"1.0\" encoding=\"EUC-JP\"?><r a=\"\xc3\xec\\~\"/>"},
        EncodingCase{"UTF-8 default", "<r a=\"\xe6\x9f\xb1\\~\"/>"},
        EncodingCase{"UTF-8 BOM", "\xEF\xBB\xBF<?xml version=\"1.0\"?><r a=\"\xe6\x9f\xb1\\~\"/>"},
        EncodingCase{"UTF-16LE BOM", Utf16Le(kUtf16Doc, true)},
        EncodingCase{"UTF-16LE no BOM", Utf16Le(kUtf16Doc, false)},
        EncodingCase{"UTF-16BE BOM", Utf16Be(kUtf16Doc)}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) {
      std::string name;
      // Test names may hold letters, digits and underscores, so "UTF-16LE no BOM" becomes
      // UTF_16LE_no_BOM; two labels must not turn into the same name. The cast is needed because
      // isalnum is undefined for negative values.
      for (const char* p = info.param.label; *p != '\0'; ++p) name.push_back(isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
      return name;
    });

// Input that must end with Error, never with a quiet end of input.
struct BadCase {
  const char* what;
  std::string bytes;
  friend void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }
};

class XmlReaderRefuses : public ::testing::TestWithParam<BadCase> {};

TEST_P(XmlReaderRefuses, EndsWithError) {
  for (bool viaFile : {false, true}) {
    // Declared inside the loop, so the text left by the memory run cannot satisfy the check of the
    // file run.
    std::wstring error;
    // Open asserts success even for the empty input, so the refusal has to come from Read.
    EXPECT_EQ(ReadToEnd(GetParam().bytes, &error, viaFile), XmlReadResult::Error) << viaFile;
    EXPECT_FALSE(error.empty()) << viaFile;
  }
}

// Entities are refused whatever their size: `&c;` would expand to only 10 x 10 x 10 = 1000
// characters, and an entity that stands for a single "x" must fail as well. In the first code page
// case, 0x81 needs a second byte but is followed by the closing quote.
INSTANTIATE_TEST_SUITE_P(
    Input, XmlReaderRefuses,
    ::testing::Values(
        BadCase{"empty", ""},
        BadCase{"declaration only", "<?xml version=\"1.0\"?>"},
        BadCase{"truncated in an element", "<r><a x=\"1\"/><b>"},
        BadCase{"truncated in a tag", "<r><a x=\"1"},
        BadCase{"mismatched end tag", "<r><a></b></r>"},
        BadCase{"invalid CP932 lead byte", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r a=\"\x81\"/>"},
        BadCase{"invalid CP932 byte 0xFD", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r a=\"\xfd\"/>"},
        BadCase{"invalid UTF-8", "<r a=\"\xc3\x28\"/>"},
        BadCase{"unknown code page", "<?xml version=\"1.0\" encoding=\"no-such-code-page\"?><r/>"},
        BadCase{"UTF-16 declared over single bytes", "<?xml version=\"1.0\" encoding=\"UTF-16\"?><r/>"},
        BadCase{"undeclared prefix", "<p:r/>"},
        BadCase{"internal entity", "<!DOCTYPE r [<!ENTITY e \"x\">]><r>&e;</r>"},
        BadCase{"entity in attribute", "<!DOCTYPE r [<!ENTITY e \"x\">]><r a=\"&e;\"/>"},
        BadCase{"undeclared entity", "<r>&e;</r>"},
        BadCase{"undeclared entity with external DTD", "<!DOCTYPE r SYSTEM \"none.dtd\"><r>&e;</r>"},
        BadCase{"nested entity expansion",
                "<!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]><r>&c;</r>"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
      std::string name;
      // Replaces characters just as the encoding labels do, so these descriptions must also stay
      // distinct afterwards.
      for (const char* p = info.param.what; *p != '\0'; ++p) name.push_back(isalnum(static_cast<unsigned char>(*p)) ? *p : '_');
      return name;
    });

// A document that points at a file never gets that file's content, neither through an external DTD nor
// through an external entity.
TEST(XmlReader, NeverLoadsExternalFiles) {
  const std::string secretPath = ::testing::TempDir() + "kel_reader_secret.txt";
  {
    std::ofstream secret(secretPath);
    secret << "SECRET";
  }
  const std::string dtdPath = ::testing::TempDir() + "kel_reader_secret.dtd";
  {
    std::ofstream dtd(dtdPath);
    // Plants the marker in two ways, as an entity that points at the other file and as a default
    // attribute on `r`, so loading this DTD would show either in text or in an attribute.
    dtd << "<!ENTITY leak SYSTEM \"file://" << secretPath << "\"><!ATTLIST r extra CDATA \"SECRET\">";
  }
  // The routes in turn: an entity from an external DTD, an attribute default from it, a system
  // file used as DTD, an external entity declared in the document, and a parameter entity that
  // pulls the DTD in.
  const std::string documents[] = {
      "<!DOCTYPE r SYSTEM \"file://" + dtdPath + "\"><r>&leak;</r>",
      "<!DOCTYPE r SYSTEM \"file://" + dtdPath + "\"><r/>",
      "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r/>",
      "<!DOCTYPE r [<!ENTITY leak SYSTEM \"file://" + secretPath + "\">]><r>&leak;</r>",
      "<!DOCTYPE r [<!ENTITY % p SYSTEM \"file://" + dtdPath + "\"> %p;]><r>&leak;</r>",
  };
  for (const std::string& xml : documents) {
    XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
    std::wstring seen;
    XmlNodeType type;
    // How the walk ends is left open, since a document may be refused or read; what counts is that
    // nothing from the files shows up in what was read.
    while (reader.Read(&type) == XmlReadResult::Ok) {
      std::wstring value;
      reader.GetValue(value);
      seen += value;
      // Attribute defaults of an external DTD are not applied either.
      for (bool more = reader.MoveToFirstAttribute(); more; more = reader.MoveToNextAttribute()) {
        reader.GetValue(value);
        seen += value;
      }
    }
    EXPECT_EQ(seen.find(L"SECRET"), std::wstring::npos) << xml;
    // "root:" is how the password file usually begins, so it marks content taken from the third
    // document's target.
    EXPECT_EQ(seen.find(L"root:"), std::wstring::npos) << xml;
  }
  std::remove(secretPath.c_str());
  std::remove(dtdPath.c_str());
}

TEST(XmlReader, DocumentTypeWithoutEntitiesIsReported) {
  // Naming an external DTD is no error in itself; this document uses no entity and must read
  // through to its end.
  const std::string xml = "<!DOCTYPE r SYSTEM \"file:///etc/passwd\"><r a=\"1\"/>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  XmlReadResult last;
  std::vector<Node> nodes = ReadAll(reader, last);
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0].type, XmlNodeType::DocumentType);
  EXPECT_EQ(nodes[0].name, L"r");
  EXPECT_EQ(last, XmlReadResult::EndOfInput);
}

TEST(XmlReader, ErrorIsStickyAndPositionsNothing) {
  const std::string xml = "<r><a></r>";
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(xml.data(), xml.size()));
  while (reader.Read() == XmlReadResult::Ok) {
  }
  EXPECT_EQ(reader.Read(), XmlReadResult::Error);
  EXPECT_EQ(reader.GetNodeType(), XmlNodeType::None);
  // Set beforehand to show that a getter that fails leaves its output argument alone.
  std::wstring name = L"unchanged";
  EXPECT_FALSE(reader.GetLocalName(name));
  EXPECT_EQ(name, L"unchanged");
  EXPECT_FALSE(reader.MoveToFirstAttribute());
  // The position outlives the error, so a message can still name a line.
  EXPECT_GT(reader.GetLineNumber(), 0);
}

TEST(XmlReader, OpenFileFailsForMissingFileAndDirectory) {
  XmlReader reader;
  EXPECT_FALSE(reader.OpenFile(L"/nonexistent/kel/file.xml"));
  // Appending an empty wide literal names the fixture directory itself. POSIX lets a directory be
  // opened for reading and fails only on the read, so this is a case apart from the missing file.
  EXPECT_FALSE(reader.OpenFile(KEL_FIXTURE_DIR L""));
  // After a failed open the answer is Error and not EndOfInput, so a caller that ignored the
  // result cannot take it for a finished document.
  EXPECT_EQ(reader.Read(), XmlReadResult::Error);
}

// Gives every attribute its own name, so a refusal cannot come from a duplicate; a count of 2
// yields ` a0="1" a1="1"`.
std::string Attributes(int count, const std::string& value = "1") {
  std::string text;
  for (int i = 0; i < count; ++i) text += " a" + std::to_string(i) + "=\"" + value + "\"";
  return text;
}

// libxml2 compares each attribute of a tag with every one before it; a crowded tag is refused before that.
TEST(XmlReader, RefusesATagWithTooManyAttributesQuickly) {
  const std::string crowded = "<r>\n<e" + Attributes(100000) + "/></r>";
  const auto start = std::chrono::steady_clock::now();
  XmlReader reader;
  ASSERT_TRUE(reader.OpenMemory(crowded.data(), crowded.size()));
  XmlReadResult last;
  ReadAll(reader, last);
  EXPECT_EQ(last, XmlReadResult::Error);
  EXPECT_EQ(reader.GetErrorText(), L"an element has more than 1000 attributes");
  EXPECT_EQ(reader.GetLineNumber(), 2);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

  // The bound itself is fine, and '=' in values, comments, CDATA, instructions and the document type is no
  // attribute.
  const std::string busy = std::string(20, '=');
  // The tag holds exactly 1000 attributes, each with 20 more equals signs in its value, while the
  // comment and the CDATA section each contain text that looks like 1001 attributes. Counting any
  // of these would refuse the document.
  const std::string full = "<!DOCTYPE r [<!ELEMENT r ANY>]><?p " + busy + busy + "?><r" + Attributes(1000, busy) +
                           "><!--" + Attributes(1001) + "--><![CDATA[" + Attributes(1001) + "]]></r>";
  XmlReader fine;
  ASSERT_TRUE(fine.OpenMemory(full.data(), full.size()));
  std::vector<Node> nodes = ReadAll(fine, last);
  EXPECT_EQ(last, XmlReadResult::EndOfInput) << ToUtf8(fine.GetErrorText());
  // Document type, instruction, r, comment, CDATA section and the end tag of r.
  EXPECT_EQ(nodes.size(), 6u);
}

// Counts calls to either handler below; the test sets it to zero before use.
int g_hostErrors = 0;
void HostGenericError(void*, const char*, ...) { ++g_hostErrors; }
void HostStructuredError(void*, xmlErrorPtr) { ++g_hostErrors; }

// Bytes that libxml2 takes for UCS-4 make it report through the thread's handlers; nothing reaches the host's
// standard error or its handlers, which it has back when the reader ends.
TEST(XmlReader, KeepsLibxmlQuietAndGivesTheHostItsHandlersBack) {
  // Only the address matters: it shows that the context pointer comes back together with the
  // handler.
  int hostContext = 0;
  xmlSetGenericErrorFunc(&hostContext, &HostGenericError);
  g_hostErrors = 0;
  testing::internal::CaptureStderr();
  // The first two inputs hold zero bytes, so their length is given explicitly; they show "<" as a
  // four-byte unit in little-endian and big-endian order.
  for (const std::string& bytes : {std::string("<\0\0\0<r/>", 8), std::string("\0\0\0<<r/>", 8),
                                   std::string("<?xml version=\"1.0\" encoding=\"UCS-4\"?><r/>")}) {
    // Lives for one round, so every reader has been destroyed before the handlers are compared
    // below.
    XmlReader reader;
    ASSERT_TRUE(reader.OpenMemory(bytes.data(), bytes.size()));
    XmlReadResult last;
    ReadAll(reader, last);
    EXPECT_EQ(last, XmlReadResult::Error);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(g_hostErrors, 0);
  EXPECT_EQ(xmlGenericError, &HostGenericError);
  EXPECT_EQ(xmlGenericErrorContext, &hostContext);
  xmlSetStructuredErrorFunc(&hostContext, &HostStructuredError);
  {
    XmlReader outer;
    // Destroyed before `outer`, so the two hand the handlers back in reverse order; the host's
    // handler has to survive that nesting.
    XmlReader inner;
  }
  EXPECT_EQ(xmlStructuredError, &HostStructuredError);
  EXPECT_EQ(xmlStructuredErrorContext, &hostContext);
  // Null brings back libxml2's defaults. Otherwise later tests in this process would report
  // through a pointer to a local variable that no longer exists.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  xmlSetGenericErrorFunc(nullptr, nullptr);
}

}  // namespace
}  // namespace kel
