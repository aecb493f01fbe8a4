// varnel-drive: plays the real game unattended, for tests and benchmarks.
#include "drive/runs/Runs.h"

#include <cstdio>
#include <filesystem>

namespace
{

constexpr int EXIT_USAGE = 2;
constexpr const char* USAGE = R"(usage:
  varnel-drive match    [--field FOLDER] [--home QB,DOG,DOG] [--away QB,DOG,DOG] [--quarter MINUTES]
                        [--player none|bot|monkey]
  varnel-drive season                 a new profile plays its season to the trophy
  varnel-drive practice [--lesson N]  follows the lessons' own instructions
  varnel-drive menus    [--frames N]  random clicks and keys from the title onward
common: --seed N   --media DIR   --draw (render every frame offscreen)
        --shots DIR (a PNG at each new screen and play state)
)";

} // namespace

int main(int argc, char** argv)
{
    std::optional<drive::Arguments> arguments =
        drive::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!arguments)
    {
        std::fputs(USAGE, stderr);
        return EXIT_USAGE;
    }

    // The game finds its media from the folder of its programs; the driver may be run from anywhere.
    if (arguments->harness.mediaFolder.empty())
    {
        const std::filesystem::path programs = std::filesystem::path(argv[0]).parent_path();
        arguments->harness.mediaFolder = programs / PCVarnelApp::GetCreationParams().kMediaRoot;
    }
    return drive::Drive(*arguments);
}
