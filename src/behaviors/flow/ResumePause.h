// Sequences that pick up where they were suspended.
#pragma once

#include "behaviors/NoInfoBehavior.h"

/// After a suspension, restarts the child that it was in rather than the first.
class ResumePause : public NoInfoBehavior
{
public:
    using NoInfoBehavior::NoInfoBehavior;

    void Start() override;
    void OnComplete() override;
    void OnFail() override;

protected:
    void OnStop() override;
    void OnSuspend() override;

    bool m_bResumePending = false;
};

/// Holds one child for each record of the owner's route and keeps the route index in step with them.
/// When it resumes, it skips the legs that the owner has passed meanwhile.
class RouteWrapper : public ResumePause
{
public:
    using ResumePause::ResumePause;

protected:
    void InternalStart(size_t uiChildIndex) override;
    void OnBehaviorStart() override;
    void AdvanceChild() override;

private:
    void BeginNextLeg();
    bool ShouldResumeAt(size_t uiRecord);
};
