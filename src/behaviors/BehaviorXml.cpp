/*
 * Turns the attributes and Point elements of a definition into plain values and back. Callers set
 * a default before a read, and it stands when the XML has nothing to offer. The writers append to
 * the parent or element they are given, so the order of calls is the order in the file.
 */
#include "behaviors/BehaviorXml.h"

#include "core/framework/QmDOMTool.h"
#include "engine/base/Text.h"

namespace BehaviorXml
{

TiXmlElement& AddElement(TiXmlElement& kParent, const char* pszName)
{
    // InsertEndChild stores a copy of the temporary, and the parent owns it. The reference
    // therefore points into the document and lasts as long as the parent keeps that child.
    return *kParent.InsertEndChild(TiXmlElement(pszName))->ToElement();
}

void WriteAttribute(TiXmlElement& kElement, const char* pszName, const std::string& kValue)
{
    kElement.SetAttribute(pszName, kValue.c_str());
}

void WriteAttribute(TiXmlElement& kElement, const char* pszName, int iValue)
{
    kElement.SetAttribute(pszName, iValue);
}

void WriteAttribute(TiXmlElement& kElement, const char* pszName, float fValue)
{
    QmDOMTool::SetFloatAttribute(kElement, pszName, fValue);
}

int ReadInt(const TiXmlElement* pkElement, const char* pszName, int iDefault)
{
    ReadAttribute(pkElement, pszName, iDefault);
    return iDefault;
}

PointData ReadPoint(const TiXmlElement* pkPoint)
{
    PointData kPoint;
    ReadAttribute(pkPoint, "SpeedMult", kPoint.fSpeedMult);
    QmXml::Read(pkPoint, kPoint.kPoint);
    return kPoint;
}

void WritePoint(TiXmlElement& kParent, const PointData& kPoint)
{
    TiXmlElement& kElement = AddElement(kParent, "Point");
    WriteAttribute(kElement, "SpeedMult", kPoint.fSpeedMult);
    // Five decimals are kept: x = 1.5 becomes 1.50000, and anything finer is rounded away on
    // saving.
    const std::string kText =
        engine::Format("%.5f, %.5f, %.5f", kPoint.kPoint.x, kPoint.kPoint.y, kPoint.kPoint.z);
    kElement.InsertEndChild(TiXmlText(kText.c_str()));
}

bool ReadPosition(const TiXmlElement& kElement, PlayerPosition::Enum& ePosition)
{
    QmXml::NoteAttribute(kElement, "Position");
    const char* pszName = kElement.Attribute("Position");
    // The output is overwritten even when the result is false, so a value preset by the caller
    // does not survive.
    ePosition = pszName ? PlayerPosition::StringToEnum(pszName) : PlayerPosition::INVALID;
    return pszName != nullptr;
}

void WritePosition(TiXmlElement& kElement, PlayerPosition::Enum ePosition)
{
    kElement.SetAttribute("Position", ePosition < PlayerPosition::NUM_POSITIONS
                                          ? PlayerPosition::EnumToString(ePosition)
                                          : "INVALID");
}

} // namespace BehaviorXml
