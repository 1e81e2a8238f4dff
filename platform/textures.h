// Texture and image tables: pictures load from "assets/textures/" by lower-cased path onto power-of-two canvases,
// images are uv pieces of them; id 0 of each table is a built-in blank 32 x 32 fallback that is never removed.
#pragma once

#include <map>
#include <string>

#include "platform/graphics.h"

struct cTextureEntry {
    cTexture* texture; // null only for entry 0
    std::string path;  // full lower-cased path it was loaded from
    unsigned width;    // px of the canvas the texture coordinates span (power of two)
    unsigned height;   // px of the canvas the texture coordinates span (power of two)
};

struct cImageEntry {
    unsigned textureId;
    uvRect uv;
    float width;  // px: texture width x (uRight - uLeft)
    float height; // px: texture height x (vBottom - vTop)
};

class cTextureManager {
public:
    explicit cTextureManager(cGraphics* owner);
    ~cTextureManager();
    cTextureManager(const cTextureManager&) = delete;
    cTextureManager& operator=(const cTextureManager&) = delete;

    unsigned loadTexture(std::string name);
    unsigned createImage(const unsigned& textureId, const uvRect& uv);
    // A piece whose size in px the code declares, kept whatever picture loaded (the stand-in included),
    // so that frame, tile and button boxes never depend on the file.
    unsigned createImage(const unsigned& textureId, const uvRect& uv, float widthPx, float heightPx);
    unsigned loadImage(std::string name, const uvRect& uv);

    const cImageEntry& getImage(unsigned imageId) const;
    cTexture* getTexture(unsigned textureId) const;
    cTexture* getImageTexture(const unsigned& imageId) const;
    unsigned getTextureWidth(const unsigned& textureId) const;
    unsigned getTextureHeight(const unsigned& textureId) const;
    float getImageWidth(const unsigned& imageId) const;
    float getImageHeight(const unsigned& imageId) const;
    std::size_t textureCount() const { return textures.size(); }
    std::size_t imageCount() const { return images.size(); }

    void drawImage(const unsigned& imageId, const int& x, const int& y, const tColor& colour, const float& rotation,
                   float scaleX, const float& scaleY, const bool& flip);
    void releaseAll();

private:
    void addBuiltInEntries();

    cGraphics* graphics;
    std::string prefix;
    std::map<unsigned, cTextureEntry> textures;
    std::map<unsigned, cImageEntry> images;
};

extern cTextureManager* gTextures;
