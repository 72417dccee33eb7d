// Sprite frames by name, loaded from property-list sprite sheets.
#pragma once

#include "engine/Ref.h"
#include "engine/SpriteFrame.h"
#include "engine/Value.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace engine
{

/// Named frames of sprite sheets. A sheet is a property list (formats 0 to 3 of the common sheet layout; format 2
/// is the usual one):
///
///     frames   : dict of frame name -> dict with
///                "frame" "{{x,y},{w,h}}", "offset" "{x,y}", "rotated" bool,
///                "sourceColorRect" "{{x,y},{w,h}}", "sourceSize" "{w,h}"
///     metadata : dict with "format" 2, "textureFileName" (the image beside the sheet), "size" "{w,h}"
///
/// Frames whose entries cannot be read are skipped; the others load. Main thread only.
class SpriteFrameCache
{
public:
    /// The single cache, created on first use.
    static SpriteFrameCache* getInstance();
    /// Drops every frame; the next getInstance starts afresh.
    static void destroyInstance();

    /// Loads the frames of a sheet, its image named by the sheet's metadata (or the sheet's own name with
    /// ".png"), looked up beside the sheet. Loading a sheet again does nothing. False when the sheet or its
    /// image cannot be read, or it holds no readable frame.
    bool addSpriteFramesWithFile(const std::string& plist);
    /// Loads the frames of a sheet onto the given image file.
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    /// Loads the frames of a sheet onto `texture`.
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    /// Loads the frames of an already-read sheet onto `texture`; returns how many frames were added.
    int addSpriteFramesWithDictionary(const ValueMap& dictionary, Texture2D* texture,
                                      std::vector<std::string>* names = nullptr);
    /// True when the sheet was loaded (and not removed since).
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    /// Adds (or replaces) one frame under `name` (retained). Null is ignored.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    /// The frame named `name`, or null.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    /// Number of frames.
    size_t getSpriteFrameCount() const { return _frames.size(); }

    /// Removes every frame.
    void removeSpriteFrames();
    void removeSpriteFrameByName(const std::string& name);
    /// Removes the frames that a sheet added.
    void removeSpriteFramesFromFile(const std::string& plist);
    /// Removes the frames nobody else holds.
    void removeUnusedSpriteFrames();

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
    std::unordered_map<std::string, std::vector<std::string>> _framesOfFile;
};

} // namespace engine
