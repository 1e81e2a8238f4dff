// A tile: its picture from the registered tile map's tileset, its size from the texture manager, and a crayon block
// that leaves the world once its one-shot animation has played.
#include "level/tile.h"

#include "level/tile_map.h"
#include "platform/animations.h"
#include "platform/graphics.h"
#include "platform/textures.h"

namespace {

int imageOfTileIndex(int n)
{
    cTileMap* map = registeredTileMap();
    return map ? map->imageAt(n) : 0;
}

} // namespace

cTile::cTile(int drawableId, int tileIndexValue) : cDrawable(drawableId, 0), tileIndex(tileIndexValue)
{
    image = imageOfTileIndex(tileIndex);
    worldSpace = true;
    animated = false;
    refreshSize();
}

void cTile::setTileIndex(int n)
{
    tileIndex = n;
    image = imageOfTileIndex(n);
    refreshSize();
}

void cTile::refreshSize()
{
    if (!gTextures) { // before a texture manager exists
        width = height = kTileSizePx;
        return;
    }
    const unsigned picture = static_cast<unsigned>(image);
    width = static_cast<int>(gTextures->getImageWidth(picture));
    height = static_cast<int>(gTextures->getImageHeight(picture));
}

bool cTile::hasFinishedOneShot() const
{
    return animated && animState.stopped && gAnimations &&
           animState.loopsDone == gAnimations->getAnimation(static_cast<unsigned>(image)).loopLimit;
}

// A crayon block leaves the world once its one-shot animation has played out.
void cTile::update()
{
    cDrawable::update();
    if (hasFinishedOneShot()) {
        visible = false;
        solid = false;
    }
}

void cTile::setImage(int newImage)
{
    image = newImage;
    refreshSize();
}

void cTile::draw()
{
    if (!visible || tileIndex == kEmptyTileIndex) return;
    if (animated)
        gAnimations->draw(animState, static_cast<unsigned>(image), screenX(), screenY(), color, 0.0f, 1.0f, 1.0f,
                          false);
    else
        gTextures->drawImage(static_cast<unsigned>(image), screenX(), screenY(), color, 0.0f, 1.0f, 1.0f, false);
}
