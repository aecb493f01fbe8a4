/*
 * Runs the media builder on small projects written to a temporary folder, then checks which jobs
 * ran, which errors came back and what was written. A test writes its inputs with Source(), calls
 * Build() and reads the results through Output(). The output and the cache stay in place until the
 * test ends, so each build starts from what the one before it left. The expected job counts depend
 * on that order of calls. The last test also loads a built model with the engine.
 */
#include "host/Build.h"
#include "engine/scene/Mesh.h"
#include "engine/scene/ModelFile.h"
#include "host/Files.h"

#include <gmock/gmock.h>

#include <unistd.h>

namespace
{

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A project with the real tool's sources and a media folder of the test's own.
class MediaBuild : public testing::Test
{
protected:
    // The root has to exist before the link can be made inside it.
    MediaBuild()
    {
        fs::create_directories(m_root);
        fs::create_directory_symlink(VARNEL_SOURCE_DIR "/tools", m_root / "tools");
    }
    // remove_all() deletes the link to the tools, not the folder it points to, so the source tree
    // is left alone.
    ~MediaBuild() override { fs::remove_all(m_root); }

    void Source(const std::string& path, const std::string& text)
    {
        media::WriteFile(m_root / "media" / path, text);
    }
    // A missing file gives a text that no recipe here writes, so a comparison fails with a
    // readable message.
    std::string Output(const std::string& path)
    {
        return media::ReadFile(m_root / "out" / path).value_or("(none)");
    }

    media::BuildReport Build(std::vector<std::string> filters = {}, bool force = false)
    {
        return media::Build({m_root, m_root / "out", m_root / "cache", 3, force, false, std::move(filters)});
    }

    // The process number keeps test programs that run at the same time apart. Tests within one
    // process share the name, which works because each removes the folder when it ends.
    const fs::path m_root = fs::temp_directory_path() / ("mediabuild-test-" + std::to_string(getpid()));
};

TEST_F(MediaBuild, RunsOnlyTheJobsWhoseInputsChangedAndRestoresLostFiles)
{
    Source("word.lua", "return 'sit'");
    Source("a.recipe.lua", R"(job("one", function() media.write("A/one.txt", require "word") end)
                              job("two", function() media.write("A/two.txt", "stay") end))");
    // The recipe counts as a job of its own, besides the two it declares.
    EXPECT_EQ(Build().jobsRun, 3);
    fs::remove(m_root / "out/A/two.txt");
    // A lost output is not a changed input, so the file comes back without its job running.
    EXPECT_EQ(Build().jobsRun, 0);
    EXPECT_EQ(Output("A/two.txt"), "stay");

    // Only job "one" requires this module, and it does so inside its function, so neither the
    // recipe nor job "two" has to run again.
    Source("word.lua", "return 'fetch'");
    EXPECT_EQ(Build().jobsRun, 1);
    EXPECT_EQ(Output("A/one.txt"), "fetch");
}

TEST_F(MediaBuild, AJobForEachFileOfAFolderRunsAgainOnlyForItsOwnFile)
{
    Source("places/a.lua", "return 'beach'");
    Source("places/b.lua", "return 'snow'");
    Source("fields.recipe.lua", R"(for _, file in ipairs(media.list "places") do
                                       local name = file:match "(%w+)%.lua$"
                                       job(name, function() media.write(name .. ".txt", require("places." .. name)) end)
                                   end)");
    EXPECT_EQ(Build().jobsRun, 3);

    Source("places/b.lua", "return 'sand'");
    EXPECT_EQ(Build().jobsRun, 1);
    EXPECT_EQ(Output("b.txt"), "sand");

    // No existing file changes here, only what media.list returns. The recipe must notice that and
    // declare a third job.
    Source("places/c.lua", "return 'moon'");
    Build();
    EXPECT_EQ(Output("c.txt"), "moon");
}

TEST_F(MediaBuild, RemovesItsOwnStaleFilesOnlyAfterAWholeSuccessfulBuild)
{
    Source("a.recipe.lua", "media.write('Old/a.txt', 'a')");
    Source("b.recipe.lua", "media.write('b.txt', 'b')");
    Build();
    // Put into the output folder by hand, so the builder must never take it for one of its own
    // stale files.
    media::WriteFile(m_root / "out/mine.txt", "not built");

    Source("a.recipe.lua", "error('broken')");
    // The filter leaves the broken recipe out, so there is no error, but the build is not whole
    // either. The next one is whole but fails. Old/a.txt has to survive both.
    EXPECT_THAT(Build({"b.recipe"}).errors, IsEmpty());
    EXPECT_THAT(Build().errors, ElementsAre(HasSubstr("media/a.recipe.lua:1: broken")));
    EXPECT_EQ(Output("Old/a.txt"), "a");

    // The recipe now succeeds and writes nothing, which makes Old/a.txt stale. The folder it
    // leaves empty must go as well.
    Source("a.recipe.lua", "");
    Build();
    EXPECT_FALSE(fs::exists(m_root / "out/Old"));
    EXPECT_EQ(Output("mine.txt"), "not built");
}

TEST_F(MediaBuild, NamesWhatIsWrongWithARecipe)
{
    // Stays in place for all the cases; the one that writes taken.TXT clashes with it although the
    // case of the letters differs.
    Source("other.recipe.lua", "media.write('Taken.txt', '')");
    const std::pair<const char*, const char*> cases[] = {
        {"media.write('../escape.txt', '')", "not a file in the media folder"},
        {"media.write('taken.TXT', '')", "is also written by"},
        {"media.write('x', '') job('j', function() end)", "inside them"},
        {"require 'no.such'", "cannot read media/no/such.lua"},
        {"require('mesh').sphere(0 / 0)", "expected a finite number"},
        {"require('mesh').box(1):warp(function() error('inner') end)", "inner"},
        {"require('mesh').new { positions = { { 0, 0, 0 } }, indices = { 1, 2, 3 } }", "count the positions"},
        {"require('scene').write('m.nif', { { name = 'Leaf', colour = 1 } })",
         "'Leaf' > unknown key 'colour'"},
        {"local m = require('mesh') require('scene').write('m.nif', { { name = 'Leaf', mesh = m.box(1), "
         "levels = { { pixel = 1, mesh = m.merge {} } } } })",
         "'Leaf' > a lighter level has no triangles"},
        {"require('sound').play { { program = 78, notes = { { 0, 0.2, 84, 100 } } } }",
         "instrument 78 has no sound at key 84"},
    };
    // Each case overwrites the same recipe, so the error of the one before is gone and exactly one
    // is expected.
    for (const auto& [recipe, message] : cases)
    {
        Source("bad.recipe.lua", recipe);
        EXPECT_THAT(Build().errors, ElementsAre(HasSubstr(message))) << recipe;
    }
}

TEST_F(MediaBuild, WritesTheSameModelEveryTimeAndTheEngineReadsItAsDescribed)
{
    // math.random and the order of pairs() could both differ from run to run, so they are used
    // here on purpose: the file must not change with them.
    Source("a.recipe.lua", R"(
        local blob = require("solid").sphere({ 0, 10, 0 }, 5 + math.random()):mesh():occlude { ground = 0 }
        local root = {
            extra = { Count = 3, Radius = 3.0 },
            { name = "Unused" }, { name = "Bone", position = { 0, 10, 0 } },
            { name = "Skin", mesh = blob:bind(2), skin = { "Unused", "Bone" } },
        }
        for name in pairs { a = 1, b = 1, c = 1, d = 1, e = 1, f = 1 } do root[#root + 1] = { name = name } end
        require("scene").write("a.nif", root))");
    ASSERT_THAT(Build().errors, IsEmpty());
    const std::string first = Output("a.nif");
    // Forced, because an unchanged recipe would not run again and the comparison would prove
    // nothing.
    ASSERT_EQ(Build({}, true).jobsRun, 1);
    // Compared inside EXPECT_TRUE so that a failure does not print two binary files.
    EXPECT_TRUE(Output("a.nif") == first);

    const engine::Ref<engine::Node> model = engine::LoadModel(m_root / "out/a.nif");
    ASSERT_TRUE(model);
    // Lua's 3 must come back as an int and its 3.0 as a float.
    EXPECT_TRUE(model->GetExtraData().Get<int>("Count"));
    EXPECT_TRUE(model->GetExtraData().Get<float>("Radius"));
    // The mesh is bound to the second name of its skin, so "Unused" is dropped and one bone
    // remains. It stands at a height of 10, so its inverse bind moves by -10.
    const engine::Skin& skin = model->Find<engine::Mesh>("Skin")->GetSkin();
    EXPECT_THAT(skin.bones, ElementsAre(model->FindByName("Bone")));
    EXPECT_FLOAT_EQ(skin.inverseBinds.at(0)[3].y, -10.0f);
}

} // namespace
