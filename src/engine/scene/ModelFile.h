// Model files: binary glTF, with what glTF has no word for in "extras". Readers take a full path, trust
// nothing in the file, and answer a missing or damaged one with a report that names it and an empty result.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

#include <functional>
#include <future>

namespace engine
{

/// The file's root. Child order, empty nodes and repeated names are kept. Safe on any thread.
Ref<Node> LoadModel(const std::string& path);
Ref<Node> DecodeModel(std::span<const std::uint8_t> bytes, const std::string& fileName);
/// Of each object's controllers, the first key-frame controller is written.
Bytes EncodeModel(Node& root);

/// The picture of a model file that holds just one picture, or of a PNG, JPEG or TGA file. Safe on any
/// thread.
std::optional<Image> LoadPicture(const std::string& path);
std::optional<Image> DecodePicture(std::span<const std::uint8_t> bytes, const std::string& fileName);
/// A model file that holds just this picture.
Bytes EncodePictureModel(const Image& image);

/// What the loading thread of each model stream does with the model before it is handed over; the renderer
/// sets it, so that the graphics driver is ready for the model's first picture. Set it on the main thread.
void SetStreamedModelStep(std::function<void(const Node&)> step);

/// Loads one model on a thread of its own. Destroying the stream waits for that thread.
class ModelStream
{
public:
    explicit ModelStream(const std::string& path);

    /// Under a virtual clock this waits for the load, so that it ends on the same frame in every run.
    bool IsFinished() const;
    /// Waits at most this many seconds of wall time, and tells whether the load has ended.
    bool WaitFor(double seconds) const;
    /// Waits for the end. Empty when the load failed.
    Ref<Node> GetRoot() const { return m_result.get(); }

private:
    std::shared_future<Ref<Node>> m_result;
};

} // namespace engine
