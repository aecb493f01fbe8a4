// A behaviour definition: the parsed form of one <Behavior> element, shared by every character that
// uses the file and by every node made from it.
#pragma once

#include "behaviors/BehaviorType.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/Types.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class Behavior;
class Character;
class TiXmlElement;

/// How a node starts and ends.
enum BehaviorFlag : uint32_t
{
    BEHAVIOR_STOP_TURN_ON_START = 1, ///< the owner stops turning toward an earlier heading
    BEHAVIOR_LOOP_ON_COMPLETE = 2,   ///< the node starts over in place of completing
    BEHAVIOR_NEVEREND = 4            ///< the node idles in place of completing
};

class BehaviorInfo : public RefCounted
{
public:
    /// A child entry: a definition written inside the parent, or the name of one of the owner's behaviours.
    struct StringInfoSwitch
    {
        Ref<BehaviorInfo> spInline;
        std::string kName;
        QmDebugSystem::Place kWhere; ///< where the name was written
    };

    /// BehaviorType::Count for a name that is not a type.
    static BehaviorType GetTypeFromString(std::string_view kName);
    static const char* GetTypeName(BehaviorType eType);

    /// A definition of that type, read from the element or, without one, holding its defaults.
    static Ref<BehaviorInfo> CreateInfo(const TiXmlElement* pkElement, BehaviorType eType);
    /// The definition that the element's Type attribute asks for; null for an unknown or missing type.
    static Ref<BehaviorInfo> CreateFromXML(const TiXmlElement& kElement);

    /// A new node for the owner. Its children are made later, by Behavior::Initialize.
    Ref<Behavior> CreateBehavior(Character* pkOwner) const;
    /// A copy of this definition that shares its inline children.
    Ref<BehaviorInfo> Clone() const;
    /// Takes the flags and the name of any definition, and the class's own values of one of this class.
    void CopyFrom(const BehaviorInfo& kOther);

    virtual void LoadIndividual(const TiXmlElement& kElement);
    /// Appends this definition to the parent as a <Behavior> element, and returns that element.
    virtual TiXmlElement& SaveIndividual(TiXmlElement& kParent) const;

    void RenameBehaviorReference(std::string_view kOldName, std::string_view kNewName);
    bool HasBehaviorReference(std::string_view kName) const;
    /// True when every behaviour and animation state that this definition names is in the lists.
    bool ValidateBehaviorReferences(std::span<const std::string> kBehaviorNames,
                                    std::span<const std::string> kAnimationNames) const;

    virtual BehaviorType GetType() const { return m_eType; }
    const std::string& GetName() const { return m_kName; }
    uint32_t GetFlags() const { return m_uiFlags; }
    const std::vector<StringInfoSwitch>& GetChildren() const { return m_kChildren; }

    /// The owner's override bits that the nodes set, and those that they clear, while they run.
    uint32_t GetActivateFlags() const { return m_uiActivateFlags; }
    void SetActivateFlags(uint32_t uiFlags) { m_uiActivateFlags = uiFlags; }
    void AddActivateFlags(uint32_t uiFlags) { m_uiActivateFlags |= uiFlags; }
    void RemoveActivateFlags(uint32_t uiFlags) { m_uiActivateFlags &= ~uiFlags; }
    uint32_t GetDeactivateFlags() const { return m_uiDeactivateFlags; }
    void SetDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags = uiFlags; }
    void AddDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags |= uiFlags; }
    void RemoveDeactivateFlags(uint32_t uiFlags) { m_uiDeactivateFlags &= ~uiFlags; }

protected:
    /// Every place where this definition names another behaviour.
    virtual std::vector<std::string*> GetBehaviorReferences();
    /// The animation states that this definition needs.
    virtual std::vector<std::string> GetAnimationReferences() const { return {}; }

private:
    std::vector<std::string> GetReferencedNames() const;

    BehaviorType m_eType = BehaviorType::Basic;
    uint32_t m_uiFlags = 0;
    std::vector<StringInfoSwitch> m_kChildren;
    std::string m_kName;
    uint32_t m_uiActivateFlags = 0;
    uint32_t m_uiDeactivateFlags = 0;
};
