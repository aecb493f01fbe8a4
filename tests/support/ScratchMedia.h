// An empty media folder of the test's own, with the file loader started on it.
#pragma once

#include "core/framework/QmFileLoader.h"
#include "engine/base/Files.h"

#include <cstdlib>
#include <filesystem>

class ScratchMedia
{
public:
    static constexpr int QUEUE_SIZE = 3;

    ScratchMedia() : m_folder(std::filesystem::temp_directory_path() / "varnel-media-XXXXXX")
    {
        m_folder = mkdtemp(m_folder.data());
        std::filesystem::create_directory(GetRoot());
        engine::SetMediaRoot(GetRoot());
        QmFileLoader::Initialize(QUEUE_SIZE);
    }

    ~ScratchMedia()
    {
        QmFileLoader::Shutdown();
        std::filesystem::remove_all(m_folder);
    }

    ScratchMedia(const ScratchMedia&) = delete;
    ScratchMedia& operator=(const ScratchMedia&) = delete;

    /// It has a private parent, for files that must stay out of reach.
    std::string GetRoot() const { return m_folder + "/media/"; }

    void Write(const std::string& name, std::string_view text) const
    {
        engine::WriteFile(GetRoot() + name, text);
    }
    void Write(const std::string& name, const engine::Bytes& bytes) const
    {
        engine::WriteFile(GetRoot() + name, bytes);
    }

private:
    std::string m_folder;
};
