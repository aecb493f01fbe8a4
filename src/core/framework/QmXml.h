// Reading values out of XML elements. Every reader accepts a null element, returns whether it found a value,
// and leaves its target alone when it did not, so optional elements and attributes need no tests.
#pragma once

#include "core/framework/QmDebugSystem.h"
#include "core/framework/Types.h"

#include <tinyxml.h>

#include <string>
#include <string_view>
#include <vector>

namespace QmXml
{
/// The first child element of that name, or null (which is noted as the place of a complaint).
const TiXmlElement* Child(const TiXmlElement* pkParent, const char* pszName);

/// The child elements of that name (all of them without a name), in document order.
std::vector<const TiXmlElement*> Children(const TiXmlElement* pkParent, const char* pszName = nullptr);

/// The element's text; empty when it has none.
std::string_view Text(const TiXmlElement* pkElement);

/// The attribute's text; empty when it is absent.
std::string_view Attribute(const TiXmlElement* pkElement, const char* pszName);

/// Converts text: numbers as "1.5", "1, 2" or "1, 2, 3"; booleans as "TRUE" or "FALSE" in any case.
bool Convert(std::string_view kText, float& fValue);
bool Convert(std::string_view kText, int& iValue);
bool Convert(std::string_view kText, bool& bValue);
bool Convert(std::string_view kText, Vec2& kValue);
bool Convert(std::string_view kText, Vec3& kValue);
bool Convert(std::string_view kText, std::string& kValue);

/// What a text that fails to convert should have been: "a number", "TRUE or FALSE"...
const char* Expectation(const float&);
const char* Expectation(const int&);
const char* Expectation(const bool&);
const char* Expectation(const Vec2&);
const char* Expectation(const Vec3&);
const char* Expectation(const std::string&);

/// Notes where a value is read from, so that a complaint about it can say where it was written.
void NoteText(const TiXmlElement& kElement);
void NoteAttribute(const TiXmlElement& kElement, const char* pszName);
void NoteMissingChild(const TiXmlElement& kParent, const char* pszName);

/// Where an attribute of the element was written, for a complaint made when its value is used.
QmDebugSystem::Place PlaceOf(const TiXmlElement& kElement, const char* pszAttribute);

/// For a name that names nothing: the first time in the run that the place is complained of, notes it for
/// the next report and answers true. Every character of a folder shares its files, and would otherwise
/// repeat the complaint. A name that no file gave (an empty place) is always complained of.
bool NoteFirstComplaint(const QmDebugSystem::Place& kPlace);

/// Reports that the noted value is not what the reader expected.
void ReportUnreadable(const char* pszExpectation);

/// Between these, the mistakes in the file that the document was read from are reported once each in the
/// run, however often the file is read.
void BeginDocument(const TiXmlDocument& kDocument, const std::string& kPath);
void EndDocument(const TiXmlDocument& kDocument);

/// The Probe readers note the place and leave the complaint to the caller, whose next report names the
/// place on its second line. The Read readers make the complaint themselves when a text is there and
/// does not convert; an absent value is no mistake to them.
template <class T>
bool Probe(const TiXmlElement* pkElement, T& value)
{
    if (!pkElement)
        return false;
    NoteText(*pkElement);
    return pkElement->GetText() && Convert(pkElement->GetText(), value);
}

template <class T>
bool ProbeChild(const TiXmlElement* pkParent, const char* pszName, T& value)
{
    return Probe(Child(pkParent, pszName), value);
}

template <class T>
bool ProbeAttribute(const TiXmlElement* pkElement, const char* pszName, T& value)
{
    if (!pkElement)
        return false;
    NoteAttribute(*pkElement, pszName);
    const char* pszText = pkElement->Attribute(pszName);
    return pszText && Convert(pszText, value);
}

/// Reads the element's own text.
template <class T>
bool Read(const TiXmlElement* pkElement, T& value)
{
    if (Probe(pkElement, value))
        return true;
    if (pkElement && pkElement->GetText())
        ReportUnreadable(Expectation(value));
    return false;
}

/// Reads the text of the first child of that name.
template <class T>
bool ReadChild(const TiXmlElement* pkParent, const char* pszName, T& value)
{
    return Read(Child(pkParent, pszName), value);
}

template <class T>
bool ReadAttribute(const TiXmlElement* pkElement, const char* pszName, T& value)
{
    if (ProbeAttribute(pkElement, pszName, value))
        return true;
    if (pkElement && pkElement->Attribute(pszName))
        ReportUnreadable(Expectation(value));
    return false;
}
} // namespace QmXml
