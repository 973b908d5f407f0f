// Reading and writing helpers shared by every element: names, values, attributes and skipping.
#pragma once

#include <string>

#include "platform/XmlReader.h"
#include "platform/XmlWriter.h"

// The local name (no prefix) of the node or attribute the reader stands on. False when the reader stands on
// no node; name is then left unchanged.
bool GetLocalName(kel::XmlReader& reader, std::wstring& name);
// The value of the current node or attribute. False when the reader stands on no node; value unchanged.
bool GetValue(kel::XmlReader& reader, std::wstring& value);
// GetLocalName into name, then, only if that succeeded, GetValue into value. True only when both succeed.
bool ReadAttribute(kel::XmlReader& reader, std::wstring& name, std::wstring& value);

// Finishes the element the reader is in (moving back from an attribute first). For an element closed in its
// own start tag only its remaining attributes are stepped over; otherwise every node up to and including the
// element's own end tag is read and discarded. The end is found by depth, so an inner element of the same
// name does not end the skip. Each skipped node is traced to the trace sink (platform/Notify.h), not to the
// model's log. A reader error or the end of input simply stops the skip.
void ReadEndElement(kel::XmlReader& reader);

// True for the four characters that XML counts as white space.
inline bool IsXmlBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r'; }

// True when the name equals the expected one ignoring ASCII case (element and attribute names).
bool IsSameName(const std::wstring& name, const wchar_t* expected);

// Writing helpers; each is true when the writer accepts the write (see kel::XmlWriter for what it refuses).
bool WriteStartElement(kel::XmlWriter& writer, const wchar_t* name);
// A null text writes an empty value.
bool WriteAttributeString(kel::XmlWriter& writer, const wchar_t* name, const wchar_t* text);
bool WriteAttributeString(kel::XmlWriter& writer, const wchar_t* name, const std::wstring& text);
// The value formatted "%d".
bool WriteAttributeInt(kel::XmlWriter& writer, const wchar_t* name, int value);
// The value formatted "%f" in the "C" locale (1.5 is written 1.500000; DBL_MIN 0.000000).
bool WriteAttributeDouble(kel::XmlWriter& writer, const wchar_t* name, double value);
bool WriteEndElement(kel::XmlWriter& writer);
