// The pieces of XML that several kinds of definition read and write.
#pragma once

#include "behaviors/BehaviorData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmXml.h"

namespace BehaviorXml
{

using QmXml::Child;
using QmXml::Children;
using QmXml::ReadAttribute;

TiXmlElement& AddElement(TiXmlElement& kParent, const char* pszName);
void WriteAttribute(TiXmlElement& kElement, const char* pszName, const std::string& kValue);
void WriteAttribute(TiXmlElement& kElement, const char* pszName, int iValue);
void WriteAttribute(TiXmlElement& kElement, const char* pszName, float fValue);

/// An integer attribute, or the default when it is absent or no integer.
int ReadInt(const TiXmlElement* pkElement, const char* pszName, int iDefault);

/// A <Point SpeedMult="1">x, y, z</Point> element, which may be null.
PointData ReadPoint(const TiXmlElement* pkPoint);
void WritePoint(TiXmlElement& kParent, const PointData& kPoint);

/// The Position attribute. False when the element lacks it, which reads as an invalid position.
bool ReadPosition(const TiXmlElement& kElement, PlayerPosition::Enum& ePosition);
void WritePosition(TiXmlElement& kElement, PlayerPosition::Enum ePosition);

} // namespace BehaviorXml
