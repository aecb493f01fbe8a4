/*
 * Loads models and pictures from disk, either at once or on a thread of their own. A streamed
 * model passes through the optional step on its loading thread before the stream's future becomes
 * ready, so whoever takes the root finds that work done.
 */
#include "engine/scene/ModelFile.h"

#include "engine/base/Clock.h"
#include "engine/scene/gltf/Document.h"

#include <mutex>

namespace engine
{
namespace
{

std::mutex g_streamedModelStepLock;
std::shared_ptr<const std::function<void(const Node&)>> g_streamedModelStep;

Ref<Node> StreamModel(const std::string& path)
{
    Ref<Node> root = LoadModel(path);
    std::shared_ptr<const std::function<void(const Node&)>> step;
    {
        const std::scoped_lock lock(g_streamedModelStepLock);
        // Only the pointer is taken under the lock. The step runs unlocked, and this reference
        // keeps it alive if another is set meanwhile.
        step = g_streamedModelStep;
    }
    if (root && step)
        (*step)(*root);
    return root;
}

} // namespace

void SetStreamedModelStep(std::function<void(const Node&)> step)
{
    // An empty function becomes a null pointer, which is what StreamModel tests for.
    auto shared = step ? std::make_shared<const std::function<void(const Node&)>>(std::move(step)) : nullptr;
    const std::scoped_lock lock(g_streamedModelStepLock);
    g_streamedModelStep = std::move(shared);
}

Ref<Node> LoadModel(const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFileOrReport(path);
    return bytes ? DecodeModel(*bytes, path) : nullptr;
}

std::optional<Image> LoadPicture(const std::string& path)
{
    const std::optional<Bytes> bytes = ReadFileOrReport(path);
    return bytes ? DecodePicture(*bytes, path) : std::nullopt;
}

std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& fileName)
{
    // Plain image formats are tried first; other bytes are then read as a model file.
    if (std::optional<Image> image = DecodeImage(bytes))
        return image;
    return gltf::ReadGuarded(bytes, fileName,
                             [](const gltf::Document& document)
                             {
                                 gltf::Require(document.model.nodes.empty() &&
                                                   document.model.images.size() == 1,
                                               "it is not one picture");
                                 return std::optional(document.ReadImage(0));
                             });
}

// The async policy matters: a deferred task would never report ready to a timed wait. The path is
// copied for the thread.
ModelStream::ModelStream(const std::string& path)
    : m_result(std::async(std::launch::async, StreamModel, path))
{
}

bool ModelStream::IsFinished() const
{
    return WaitFor(0.0);
}

bool ModelStream::WaitFor(double seconds) const
{
    // The limit in seconds does not apply here, so IsFinished returns true under a virtual clock.
    if (IsClockVirtual())
        m_result.wait();
    return m_result.wait_for(std::chrono::duration<double>(seconds)) == std::future_status::ready;
}

} // namespace engine
