// Pictures kept below the texture manager: a texture that every table has released stays, keyed by its file, so
// that the next screen or a restarted level gets it back without decoding. Unused ones beyond a byte budget go,
// oldest first.
#pragma once

#include <cstddef>
#include <string>

#include "platform/picture.h"

// Unused pictures kept at most; a whole level's pictures fit, so a restart decodes nothing.
constexpr std::size_t kUnusedPictureBudgetBytes = 48u << 20;

// The picture of that file, from the cache when the file has not changed since, else loaded; false as loadPicture.
bool acquirePicture(const std::string& path, cLoadedPicture& out);
// One use of a texture from acquirePicture ends; null is ignored.
void releasePicture(cTexture* texture);
// Before the device goes: destroys the unused textures and stops sharing the rest (their last release destroys
// them), so a later device never gets a texture of this one.
void clearPictureCache();

std::size_t unusedPictureBytes();
