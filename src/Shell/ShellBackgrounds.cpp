// The five places that the menus stand in, of which one is shown.
#include "Shell/Varnel_UI.h"

#include "Shell/ShellLoads.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/base/Text.h"
#include "engine/scene/Node.h"

namespace
{
// Indexed by BackgroundSlot, so the order must follow the enumeration. The field has no entry,
// because GetBackgroundFile builds its name from the selected field.
constexpr const char* BACKGROUND_FILES[BACKGROUND_FIELD] = {
    "Splash/TitleScreen.nif", "Splash/CustomizeField.nif", "Splash/ShopField.nif", "Splash/Credits.nif"};

/// True when it was attached.
bool Detach(BackgroundScene& kBackground)
{
    if (kBackground.bAttached)
        kBackground.spRoot->Detach();
    return std::exchange(kBackground.bAttached, false);
}
} // namespace

// Fills a slot at once or in the background, and shows it if asked. A slot that already holds the
// right scene is not loaded again.
void Varnel_UI::LoadBackgroundScene(BackgroundSlot eSlot, bool bAttach, bool bImmediate)
{
    BackgroundScene& kBackground = m_kScene.akBackgrounds[eSlot];
    // Records the selected field and tells whether it has changed: with field 2 on record and 5
    // selected, this is true once and false at the next call. Other slots never touch the record.
    const bool bOtherField = eSlot == BACKGROUND_FIELD &&
                             std::exchange(m_kScene.iBackgroundField, m_iSelectedField) != m_iSelectedField;
    // Otherwise the former field could still arrive and fill the slot.
    if (bOtherField)
        CancelLoad(kBackground.iLoadID);

    const bool bMustLoad = (bOtherField || !kBackground.spRoot) && !IsLoading(kBackground.iLoadID);
    // The root may be replaced below, and Detach works through the root the slot holds now.
    if (bImmediate && (bMustLoad || IsLoading(kBackground.iLoadID)))
        Detach(kBackground);
    bool bLoadStarted = false;
    if (bMustLoad && bImmediate)
    {
        // A scene that cannot be loaded leaves the one before in its place.
        if (Ref<engine::Node> spRoot = QmFileLoader::LoadNIF(GetBackgroundFile(eSlot)))
            kBackground.spRoot = spRoot;
    }
    else if (bMustLoad)
    {
        kBackground.iLoadID = KeepLoadID(QmFileLoader::StartBackgroundLoadNIF(GetBackgroundFile(eSlot)));
        bLoadStarted = true;
    }

    // Loads end in the order in which they began, so all of them have to be moved along.
    while (bImmediate && IsLoading(kBackground.iLoadID))
        MonitorBackgroundLoads(m_fTime);

    // Read by MonitorFieldLoad when the scene arrives. The latest call decides, so a load begun
    // without showing can still be shown.
    if (IsLoading(kBackground.iLoadID))
        kBackground.bAttachWhenLoaded = bAttach;
    // While a newer scene of the slot still loads, the one it already holds stands in for it.
    if (bAttach && kBackground.spRoot && !bLoadStarted)
        AttachBackground(eSlot);
}

std::string Varnel_UI::GetBackgroundFile(BackgroundSlot eSlot) const
{
    return eSlot == BACKGROUND_FIELD ? engine::Format("%s/ui.nif", FieldIDs::GetDirString(m_iSelectedField))
                                     : BACKGROUND_FILES[eSlot];
}

void Varnel_UI::AttachBackground(BackgroundSlot eSlot)
{
    // Taking the others off first keeps a single place on show.
    DetachAllOtherFields(eSlot);
    BackgroundScene& kBackground = m_kScene.akBackgrounds[eSlot];
    // A scene that is already attached is not attached a second time.
    if (!std::exchange(kBackground.bAttached, true))
        m_kScene.spBackgroundRoot->AttachChild(kBackground.spRoot);
    m_kScene.spBackgroundRoot->Update(m_fTime);
}

void Varnel_UI::DetachAllOtherFields(BackgroundSlot eSlotToLeave)
{
    int iDetached = 0;
    for (int iSlot = 0; iSlot < NUM_BACKGROUNDS; ++iSlot)
    {
        if (iSlot != eSlotToLeave && Detach(m_kScene.akBackgrounds[iSlot]))
            ++iDetached;
    }
    if (iDetached > 1)
        QM_REPORT("More than one field was attached\n");
}

// Moves finished loads into their slots and tells whether any is still under way. After a failure
// the slot keeps the scene it had.
bool Varnel_UI::MonitorFieldLoad()
{
    bool bLoading = false;
    for (int iSlot = 0; iSlot < NUM_BACKGROUNDS; ++iSlot)
    {
        BackgroundScene& kBackground = m_kScene.akBackgrounds[iSlot];
        Ref<engine::Node> spRoot;
        const QmFileLoader::LoadStatus eStatus = PollLoad(kBackground.iLoadID, nullptr, &spRoot);
        bLoading |= IsLoading(kBackground.iLoadID);
        if (eStatus == QmFileLoader::LOAD_FAILED)
            QM_REPORT("Error loading field for field type %d\n", iSlot);
        else if (eStatus == QmFileLoader::LOAD_COMPLETE && !spRoot)
            QM_REPORT("No Root Node for field type %d\n", iSlot);
        if (!spRoot)
            continue;

        // Must precede the assignment, or the old scene would stay attached with nothing left here
        // to detach it by.
        Detach(kBackground);
        kBackground.spRoot = spRoot;
        // The menus may have moved elsewhere during the load. The scene then waits in its slot
        // until LoadBackgroundScene is asked to show it.
        if (kBackground.bAttachWhenLoaded && iSlot == m_kScene.eBackground)
            AttachBackground(m_kScene.eBackground);
    }
    return bLoading;
}
