// A state of an `SMMachine`, and the shared definition that it is built from.
#pragma once

#include "core/framework/Types.h"

#include <string>

class SMMachine;
class SMState;
class TiXmlElement;

class SMStateInfo : public RefCounted
{
public:
    virtual Ref<SMState> CreateState() const = 0;
    virtual void Load(const TiXmlElement& kElement);

    const std::string& GetName() const { return m_kName; }

private:
    std::string m_kName = "Unnamed State";
};

class SMState : public RefCounted
{
public:
    explicit SMState(const SMStateInfo& kInfo) : m_spInfo(&kInfo) {}

    /// Called once every state of the machine exists, so that states can look each other up.
    virtual void Initialize(SMMachine& kMachine) { m_pkMachine = &kMachine; }
    virtual void Enter() { m_bActive = true; }
    virtual void Update(float fDeltaTime) = 0;
    virtual void Exit() { m_bActive = false; }

    /// A request must wait for the end of such a state.
    virtual bool IsUninterruptible() { return m_bActive; }
    /// The innermost state that is really playing.
    virtual SMState* GetActiveState() { return this; }
    /// The state to go to next on the way to the desired one, or null when no link leads there.
    virtual SMState* NextHop(const SMState* pkDesired) const;

    const std::string& GetName() const { return m_spInfo->GetName(); }

protected:
    SMMachine* m_pkMachine = nullptr;
    bool m_bActive = false;

private:
    Ref<const SMStateInfo> m_spInfo;
};
