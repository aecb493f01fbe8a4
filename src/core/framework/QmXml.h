// Reading values out of XML elements. Every reader accepts a null element, returns whether it found a value,
// and leaves its target alone when it did not, so optional elements and attributes need no tests.
#pragma once

#include "core/framework/Types.h"

#include <tinyxml.h>

#include <string>
#include <string_view>
#include <vector>

namespace QmXml
{
/// The first child element of that name, or null.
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

/// Reads the element's own text.
template <class T>
bool Read(const TiXmlElement* pkElement, T& value)
{
    return pkElement && pkElement->GetText() && Convert(pkElement->GetText(), value);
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
    const char* pszText = pkElement ? pkElement->Attribute(pszName) : nullptr;
    return pszText && Convert(pszText, value);
}
} // namespace QmXml
