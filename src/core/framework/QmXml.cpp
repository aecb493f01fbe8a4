#include "core/framework/QmXml.h"

#include "core/framework/QmText.h"

namespace QmXml
{
const TiXmlElement* Child(const TiXmlElement* pkParent, const char* pszName)
{
    return pkParent ? pkParent->FirstChildElement(pszName) : nullptr;
}

std::vector<const TiXmlElement*> Children(const TiXmlElement* pkParent, const char* pszName)
{
    std::vector<const TiXmlElement*> kChildren;
    const TiXmlElement* pkChild = pkParent ? pkParent->FirstChildElement() : nullptr;
    for (; pkChild; pkChild = pkChild->NextSiblingElement())
    {
        if (!pszName || std::string_view(pkChild->Value()) == pszName)
            kChildren.push_back(pkChild);
    }
    return kChildren;
}

std::string_view Text(const TiXmlElement* pkElement)
{
    return pkElement && pkElement->GetText() ? pkElement->GetText() : "";
}

std::string_view Attribute(const TiXmlElement* pkElement, const char* pszName)
{
    const char* pszText = pkElement ? pkElement->Attribute(pszName) : nullptr;
    return pszText ? pszText : "";
}

bool Convert(std::string_view kText, float& fValue)
{
    return QmParseFloats(kText, {&fValue, 1});
}

bool Convert(std::string_view kText, int& iValue)
{
    const std::optional<int> iParsed = engine::ParseInt(kText);
    iValue = iParsed.value_or(iValue);
    return iParsed.has_value();
}

bool Convert(std::string_view kText, bool& bValue)
{
    const bool bTrue = engine::EqualsNoCase(kText, "TRUE");
    if (!bTrue && !engine::EqualsNoCase(kText, "FALSE"))
        return false;
    bValue = bTrue;
    return true;
}

bool Convert(std::string_view kText, Vec2& kValue)
{
    return QmParseFloats(kText, {&kValue.x, 2});
}

bool Convert(std::string_view kText, Vec3& kValue)
{
    return QmParseFloats(kText, {&kValue.x, 3});
}

bool Convert(std::string_view kText, std::string& kValue)
{
    kValue = kText;
    return true;
}
} // namespace QmXml
