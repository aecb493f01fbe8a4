// One of the six places where the menus show a team member, with the model that stands there and the one that
// is on its way.
#pragma once

#include "Shell/ShellSaveData.h"
#include "core/framework/QmFileLoader.h"

#include <optional>

class CharacterConfiguration;
class Shadow;

/// A quarterback, dog A and dog B.
constexpr int VIEWS_PER_SIDE = 1 + NUM_DOG_SLOTS;
constexpr int NUM_VIEWS = NUM_SIDES * VIEWS_PER_SIDE;

struct CharacterView
{
    static constexpr float SHADOW_SIZE = 75.0f;

    /// A quarterback has a second model for the second outfit.
    enum ModelIndex
    {
        MAIN_MODEL,
        ALTERNATE_MODEL,
        NUM_MODELS
    };

    struct Model
    {
        Ref<engine::Actor> spActor;
        Ref<engine::Actor> spPending;
        int iLoadID = QmFileLoader::NO_LOAD;
    };

    /// How far to the right the view stands.
    struct Offsets
    {
        float fDefault = 0.0f;
        float fBesideOpponent = 0.0f;
        float fEditing = 0.0f;
    };

    /// What the models were last dressed in.
    struct Look
    {
        Color kPrimary{-1.0f};
        Color kSecondary{-1.0f};
        int iFur = -1;
        int iNumber = -1;
        UI_OutputData::QBItems aiItems = {-1, -1, -1, -1, -1, -1};
    };

    bool IsQuarterback() const { return !m_eDog; }
    std::span<Model> GetModels() { return std::span(m_akModels).first(IsQuarterback() ? NUM_MODELS : 1); }

    /// Whether all of its models are there, or all of their replacements.
    bool IsLoaded();
    bool IsReplacementLoaded();

    /// False once a load has failed, or has found no room in the queue.
    bool IsReplacementComing();

    /// Lets go of the node, the configuration and the models, and forgets who stood there; the view's place,
    /// its last look, its loads and its shadow stay.
    void Release();

    TeamSide m_eSide = SIDE_NONE;
    std::optional<DogSlot> m_eDog;
    Offsets m_kOffsets;
    int m_iShownID = CharacterIDs::InvalidID;
    int m_iPendingID = CharacterIDs::InvalidID;
    Look m_kLook;
    Ref<engine::Node> m_spNode;
    Ref<CharacterConfiguration> m_spConfiguration;
    std::array<Model, NUM_MODELS> m_akModels;
    Ref<Shadow> m_spShadow;
    bool m_bAttached = false;
    bool m_bStartAnimationPending = false;
};
