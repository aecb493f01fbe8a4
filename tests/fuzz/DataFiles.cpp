// Hands whatever bytes libFuzzer invents to the game's own XML readers. The root element says which file the
// bytes stand for; they are written under that name into a media folder of this process's own, and the
// game's reader for that file takes them from there. Bytes with no root we know go to a reader by their size.
#include "Shell/MenuConfig.h"
#include "Shell/Varnel_UI.h"
#include "characters/Character.h"
#include "core/config/CharacterConfiguration.h"
#include "core/config/GameplayConfiguration.h"
#include "core/config/TuningData.h"
#include "core/framework/QmDebugSystem.h"
#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"
#include "input/ControlConfiguration.h"
#include "match/FullPlaybook.h"
#include "world/camera/CameraTuningData.h"
#include "world/effects/EffectList.h"
#include "world/field/FieldConfig.h"

#include <tinyxml.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <span>
#include <unistd.h>

namespace
{

constexpr const char* DOG = "Husky";
constexpr const char* FIELD = "Coast";

// One row of the table: how a file is recognised, and how the game reads it. The driver writes the
// bytes to the path that name gives, below the media folder, before it calls read.
struct DataFile
{
    const char* root; ///< the root element, and its "Type" where one name serves two files
    // Null when the root element alone decides; a Type attribute in the bytes is then ignored.
    const char* type;
    std::function<void()> read; ///< reads the file from where Write put it
    std::function<std::string()> name;
};

std::string InDog(const char* file)
{
    return std::string(DOG) + "/" + file;
}

void ReadCharacter()
{
    CharacterConfiguration().LoadConfigFile(DOG);
}

// Two rows share the root TuningData without a type, so such bytes are read twice, first as the
// general file and then as the dog's. The order of the rows also decides where bytes with an
// unknown root go.
const std::array FILES{
    DataFile{"TuningData", nullptr,
             []
             {
                 // The character is read between the two calls, while the tuning data made from
                 // these bytes is in place.
                 TuningData::Initialize();
                 ReadCharacter();
                 TuningData::Terminate();
             },
             [] { return std::string("TuningData.xml"); }},
    DataFile{"TuningData", nullptr, ReadCharacter, [] { return InDog("CharacterTuningData.xml"); }},
    DataFile{"Config", "Config", ReadCharacter, [] { return InDog("Config.xml"); }},
    DataFile{"Config", "FieldConfig", [] { [[maybe_unused]] const FieldConfig config(FIELD); },
             [] { return std::string(FIELD) + "/Config.xml"; }},
    DataFile{"BehaviorData", nullptr,
             []
             {
                 // Only what was handed out is given back; bytes that yield no behaviour leave
                 // nothing to release.
                 if (Character::GetBehaviorInfo(DOG, SIZE_SMALL, CharacterType::Dog))
                     Character::ReleaseBehaviorInfo(DOG, SIZE_SMALL, CharacterType::Dog);
             },
             [] { return InDog("BehaviorData.xml"); }},
    DataFile{"AnimationData", nullptr,
             []
             {
                 if (Character::GetASM_Info(DOG))
                     Character::ReleaseASM_Info(DOG);
             },
             [] { return InDog("AnimStateMachine.xml"); }},
    DataFile{"PlayBook", nullptr,
             []
             {
                 FullPlaybook::GetInstance()->Initialize();
                 FullPlaybook::Terminate();
             },
             [] { return std::string("PlayBook.xml"); }},
    DataFile{"Effects", nullptr, [] { [[maybe_unused]] const EffectList list("Effects.xml", "Effects"); },
             [] { return std::string("Effects.xml"); }},
    DataFile{"Camera", nullptr, [] { CameraTuningData().LoadFromXML("Pointer"); },
             [] { return std::string("CameraTuning.xml"); }},
    DataFile{"Controls", nullptr, [] { ControlConfiguration().ReloadFile("Mouse Pointer.xml"); },
             [] { return std::string("Mouse Pointer.xml"); }},
    DataFile{"GameplayConfig", nullptr, [] { MakeRef<GameplayConfiguration>(); },
             [] { return std::string("GameplayConfig.xml"); }},
    DataFile{"UI_Config", nullptr, [] { MenuConfig().Load("UI/UI_Config.xml"); },
             [] { return std::string("UI/UI_Config.xml"); }},
    DataFile{"ShopData", nullptr, [] { Varnel_UI().ReadDataFiles(); },
             [] { return std::string("UI/ShopData.xml"); }},
    DataFile{"QBColors", nullptr, [] { Varnel_UI().ReadDataFiles(); },
             [] { return std::string("UI/QB_Colors.xml"); }},
    DataFile{"CustomizeCamera", nullptr, [] { Varnel_UI().ReadDataFiles(); },
             [] { return std::string("UI/CustomizeCamera.xml"); }},
};

/// The files whose root the bytes have; all of them when none.
std::vector<const DataFile*> FindReaders(const std::string& text)
{
    // Parsing stops at the first zero byte, while the file written later holds all the bytes. The
    // result of the parse is not checked, as only the root matters here.
    TiXmlDocument document;
    document.Parse(text.c_str());
    const TiXmlElement* root = document.RootElement();
    std::vector<const DataFile*> readers;
    for (const DataFile& file : FILES)
    {
        const char* type = root ? root->Attribute("Type") : nullptr;
        // A Config root needs its Type: "FieldConfig" picks the field's row alone, and a Config
        // without a Type matches no row.
        if (root && root->ValueStr() == file.root && (!file.type || (type && std::string(type) == file.type)))
            readers.push_back(&file);
    }
    // Without a match exactly one row is taken. With 15 rows, 32 bytes go to row 32 % 15 = 2, the
    // dog's Config.xml, and an empty input goes to row 0.
    if (readers.empty())
        readers.push_back(&FILES[text.size() % FILES.size()]);
    return readers;
}

std::string GetMediaName()
{
    // The empty last part leaves a slash at the end, so that a file's name can simply be appended.
    // The process number keeps fuzzers that run side by side apart.
    return std::filesystem::temp_directory_path() / ("varnel-fuzz-" + std::to_string(getpid())) / "";
}

/// An empty media folder of the process's own, under the file loader.
const std::string& GetMedia()
{
    // The folder is set up once, on the first input; later calls return the same string.
    static const std::string folder = []
    {
        const std::string root = GetMediaName();
        std::filesystem::create_directories(root);
        engine::SetMediaRoot(root);
        QmFileLoader::Initialize(1);
        QmDebugSystem::SetSink([](const std::string&) {});
        // atexit takes a plain function, which cannot capture root, so the name is built again;
        // within one process it comes out the same.
        std::atexit([] { std::filesystem::remove_all(GetMediaName()); });
        return root;
    }();
    return folder;
}

} // namespace

// Runs one input through each reader found, with a single file in the folder at a time.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string& media = GetMedia();
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const DataFile* file : FindReaders(text))
    {
        const std::string path = media + file->name();
        // Names such as Husky/Config.xml lie in a folder that may not exist yet.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        engine::WriteFile(path, text);
        file->read();
        // The next input may come under the same name and must not meet what was parsed from this
        // one.
        QmFileLoader::ClearXMLCache();
        // ReadDataFiles serves three rows, so a file left behind would mix an earlier input into a
        // later one.
        std::filesystem::remove(path);
    }
    return 0;
}
