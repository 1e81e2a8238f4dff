// Texture manager: shared textures by path, shared images by (texture, rectangle), blank entry 0 as the fallback.
#include "platform/textures.h"

#include "platform/asset_folder.h"
#include "platform/asset_path.h"
#include "platform/picture.h"
#include "platform/picture_cache.h"

namespace {

// Gives out ids for textures and for images, an image being a rectangle of a texture with a size
// in pixels. loadTexture turns a name into a texture id, createImage ties that id to a rectangle,
// and drawImage follows both tables to draw one quad. New ids are the table sizes, which works
// because entries are removed only all together, in releaseAll. Entry 0 is put into both tables by
// the constructor and again by releaseAll, and failed loads and several lookups rely on it.
constexpr unsigned kBlankSizePx = 32; // size of the built-in entry 0

// Floats are compared exactly: repeating a request finds the same image, while a slightly
// different rectangle gets an entry of its own.
bool sameImage(const cImageEntry& a, const cImageEntry& b)
{
    return a.textureId == b.textureId && a.uv.uLeft == b.uv.uLeft && a.uv.uRight == b.uv.uRight &&
           a.uv.vTop == b.uv.vTop && a.uv.vBottom == b.uv.vBottom && a.width == b.width && a.height == b.height;
}

int truncatedSize(float size, float scale) { return static_cast<int>(size * scale); }

} // namespace

cTextureManager::cTextureManager(cGraphics* owner) : graphics(owner), prefix(assetPath("textures/"))
{
    addBuiltInEntries();
}

cTextureManager::~cTextureManager()
{
    // releaseAll puts the built-in entries back, so the tables are emptied once more after it.
    releaseAll();
    textures.clear();
    images.clear();
}

void cTextureManager::addBuiltInEntries()
{
    textures[0] = {nullptr, "empty", kBlankSizePx, kBlankSizePx};
    images[0] = {0, kWholePicture, static_cast<float>(kBlankSizePx), static_cast<float>(kBlankSizePx)};
}

// The lower-cased path is the key, so "Hero.png" and "hero.PNG" share one texture. A failed load
// returns 0 and stores nothing, so asking again tries the file again.
unsigned cTextureManager::loadTexture(std::string name)
{
    std::string path = prefix + name;
    lowerCaseAscii(path);
    for (const auto& [id, entry] : textures) {
        if (entry.path == path) return id;
    }
    if (!isBareAssetName(name)) return 0;
    cLoadedPicture picture;
    // Acquired once for each new entry, matched by the one releasePicture call for it in
    // releaseAll.
    if (!acquirePicture(path, picture)) return 0;
    const unsigned id = static_cast<unsigned>(textures.size());
    textures[id] = {picture.texture, path, picture.width, picture.height};
    return id;
}

unsigned cTextureManager::createImage(const unsigned& textureId, const uvRect& uv)
{
    const auto texture = textures.find(textureId);
    if (texture == textures.end()) return 0;
    return createImage(textureId, uv, static_cast<float>(texture->second.width) * (uv.uRight - uv.uLeft),
                       static_cast<float>(texture->second.height) * (uv.vBottom - uv.vTop));
}

unsigned cTextureManager::createImage(const unsigned& textureId, const uvRect& uv, float widthPx, float heightPx)
{
    if (textures.find(textureId) == textures.end()) return 0;
    const cImageEntry wanted = {textureId, uv, widthPx, heightPx};
    for (const auto& [id, entry] : images) {
        if (sameImage(entry, wanted)) return id;
    }
    const unsigned id = static_cast<unsigned>(images.size());
    images[id] = wanted;
    return id;
}

// If the texture cannot be loaded its id is 0, which exists, so the result is an image of the
// blank 32 px entry.
unsigned cTextureManager::loadImage(std::string name, const uvRect& uv) { return createImage(loadTexture(name), uv); }

// The reference stays valid while images are added, as map entries do not move, but not past
// releaseAll.
const cImageEntry& cTextureManager::getImage(unsigned imageId) const
{
    const auto image = images.find(imageId);
    return image == images.end() ? images.at(0) : image->second;
}

cTexture* cTextureManager::getTexture(unsigned textureId) const
{
    const auto texture = textures.find(textureId);
    return texture == textures.end() ? nullptr : texture->second.texture;
}

cTexture* cTextureManager::getImageTexture(const unsigned& imageId) const
{
    return getTexture(getImage(imageId).textureId);
}

unsigned cTextureManager::getTextureWidth(const unsigned& textureId) const
{
    const auto texture = textures.find(textureId);
    // An unknown id reports 1, not the 32 of the blank entry.
    return texture == textures.end() ? 1u : texture->second.width;
}

unsigned cTextureManager::getTextureHeight(const unsigned& textureId) const
{
    const auto texture = textures.find(textureId);
    return texture == textures.end() ? 1u : texture->second.height;
}

float cTextureManager::getImageWidth(const unsigned& imageId) const
{
    const auto image = images.find(imageId);
    return image == images.end() ? 1.0f : image->second.width;
}

float cTextureManager::getImageHeight(const unsigned& imageId) const
{
    const auto image = images.find(imageId);
    return image == images.end() ? 1.0f : image->second.height;
}

void cTextureManager::drawImage(const unsigned& imageId, const int& x, const int& y, const tColor& colour,
                                const float& rotation, float scaleX, const float& scaleY, const bool& flip)
{
    // An id that was never created draws nothing, like an empty rectangle would.
    const auto found = images.find(imageId);
    if (found == images.end() || !graphics) return;
    const cImageEntry& image = found->second;
    // Sizes are cut to whole pixels before they are added: a 33 px image at scale 0.5 drawn at x =
    // 100 ends at 116.
    const destRect destination = {x, y, x + truncatedSize(image.width, scaleX),
                                  y + truncatedSize(image.height, scaleY)};
    graphics->drawQuad(getTexture(image.textureId), image.uv, destination, colour, rotation, flip);
}

void cTextureManager::releaseAll()
{
    for (auto& [id, entry] : textures) {
        // Entry 0 has no picture behind it, so there is nothing to give back.
        if (id != 0) releasePicture(entry.texture);
    }
    textures.clear();
    images.clear();
    addBuiltInEntries();
}
