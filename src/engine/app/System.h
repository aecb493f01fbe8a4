// What the program needs of the operating system besides its window.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine
{

/// Keeps a second copy of the program from running for the same user. The lock ends with the process.
class SingleInstance
{
public:
    /// Takes the lock of that name, or knocks at the copy that holds it.
    explicit SingleInstance(const std::string& name);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    bool IsFirst() const { return m_first; }
    /// True when another copy has knocked since the last call.
    bool TakeKnock();

private:
    int m_socket = -1;
    bool m_first = true;
};

/// Where programs keep their data for this user, without a final slash. Nothing when the user has no home.
std::optional<std::string> GetUserDataFolder();
/// Creates a folder and those above it. Zero, or the system's error code.
int CreateFolders(const std::string& path);

using MessageBoxHook = void (*)(const std::string& text, const std::string& caption);

/// The default writes the text to standard error, and also shows a box when there is a desktop.
void ShowMessageBox(const std::string& text, const std::string& caption);
/// Null restores the default. Returns the hook that was set before.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

/// Keeps the graphics drivers that are loaded now for the life of the process. Mesa unloads its driver with
/// the last drawing context and loads it afresh for the next one: each new window would pay for the loading
/// again, and lose what the driver had made once for itself.
void KeepGraphicsDriversLoaded();

/// Blocks of 256 KiB and more are taken from the system on their own and given back as soon as they are
/// freed, for the whole life of the process. The heap of smaller blocks keeps up to 4 MiB free at its top
/// for the next frame.
void ReturnLargeBlocksWhenFreed();

/// Gives the system back every whole page that the heaps hold free, the loading threads' heaps as well as
/// the main one's. Worth its cost only after much was freed at once.
void ReturnFreedMemory();

/// From now on the program ends at once, with one line on standard error and a non-zero status, when the
/// desktop takes this window away or the connection to the display breaks. Nothing of a frame that is half
/// done can be finished or taken down safely then. On a display without such errors it does nothing.
void EndWithWindow(SDL_Window* window);

/// False on a display that no window manager looks after, where nobody answers a request to fill the screen.
bool HasWindowManager(SDL_Window* window);

/// Splits the text at blanks, keeping what stands in double quotes together, and remembers the words.
void SetCommandLine(const std::string& text);
const std::vector<std::string>& GetCommandLine();

} // namespace engine
