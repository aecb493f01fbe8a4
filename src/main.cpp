#include "app/CommandLine.h"
#include "core/app/PCVarnelApp.h"
#include "core/framework/QmDebugSystem.h"
#include "engine/app/System.h"
#include "engine/base/Text.h"

#include <cstdlib>
#include <exception>

namespace
{
/// False when the game could not start.
bool RunGame(PCVarnelApp& kApp)
{
    const bool bStarted = kApp.Initialize();
    if (bStarted)
        kApp.Run();
    kApp.Terminate();
    return bStarted;
}

void PrintObjectCounts(unsigned uiInitial, unsigned uiFinal)
{
    std::string kText =
        engine::Format("\nRefCounted counts:  initial = %u, final = %u. ", uiInitial, uiFinal);
    if (uiFinal > uiInitial)
        kText += engine::Format("Application is leaking %u objects\n\n", uiFinal - uiInitial);
    QmDebugSystem::Print(kText);
}
} // namespace

int main(int argc, char** argv)
{
    const unsigned uiInitialObjects = RefCounted::GetLiveCount();
    engine::SetCommandLine(ComposeCommandLine({argv + 1, argv + argc}, "./cmdline.txt"));

    std::unique_ptr<PCVarnelApp> spApp;
    try
    {
        spApp = PCVarnelApp::Create();
    }
    catch (const std::exception&)
    {
        engine::ShowMessageBox("Unable to create application", "Varnel");
        // A game that could not be created tells whoever started it, rather than passing for a clean run.
        return EXIT_FAILURE;
    }
    if (!spApp)
        return EXIT_SUCCESS; // the copy that runs already has come to the front

    const bool bStarted = RunGame(*spApp);
    spApp.reset();
    PrintObjectCounts(uiInitialObjects, RefCounted::GetLiveCount());
    // A game that could not start tells whoever started it, rather than passing for a clean run.
    return bStarted ? EXIT_SUCCESS : EXIT_FAILURE;
}
