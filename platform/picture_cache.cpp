// Picture cache: entries by path, each with its file's size and time so that a changed file loads again, a use
// count, and a last-release stamp that orders the unused ones for trimming.
#include "platform/picture_cache.h"

#include <filesystem>
#include <map>
#include <system_error>

namespace {

struct cFileStamp {
    std::uintmax_t size = 0;
    std::filesystem::file_time_type time{};
    bool operator==(const cFileStamp&) const = default;
};

struct cCachedPicture {
    cLoadedPicture picture;
    cFileStamp stamp;
    int uses = 0;
    unsigned long releasedAt = 0; // release order, for the oldest unused first
};

std::map<std::string, cCachedPicture> gPictures;
unsigned long gReleaseCount = 0;

bool stampOf(const std::string& path, cFileStamp& stamp)
{
    std::error_code error;
    stamp.size = std::filesystem::file_size(path, error);
    if (error) return false;
    stamp.time = std::filesystem::last_write_time(path, error);
    return !error;
}

std::size_t bytesOf(const cLoadedPicture& picture) { return picture.bytes; }

void destroyEntry(std::map<std::string, cCachedPicture>::iterator entry)
{
    destroyTexture(entry->second.picture.texture);
    gPictures.erase(entry);
}

void trimUnused(std::size_t budget)
{
    std::size_t unused = unusedPictureBytes();
    while (unused > budget) {
        auto oldest = gPictures.end();
        for (auto entry = gPictures.begin(); entry != gPictures.end(); ++entry) {
            if (entry->second.uses == 0 &&
                (oldest == gPictures.end() || entry->second.releasedAt < oldest->second.releasedAt))
                oldest = entry;
        }
        if (oldest == gPictures.end()) return;
        unused -= bytesOf(oldest->second.picture);
        destroyEntry(oldest);
    }
}

} // namespace

bool acquirePicture(const std::string& path, cLoadedPicture& out)
{
    cFileStamp stamp;
    if (!stampOf(path, stamp)) {
        reportUnreadablePicture(path);
        return false;
    }
    auto cached = gPictures.find(path);
    if (cached != gPictures.end() && !(cached->second.stamp == stamp) && cached->second.uses == 0) {
        destroyEntry(cached);
        cached = gPictures.end();
    }
    if (cached != gPictures.end() && cached->second.stamp == stamp) {
        ++cached->second.uses;
        out = cached->second.picture;
        return true;
    }
    cLoadedPicture loaded;
    if (!loadPicture(path, loaded)) return false;
    if (cached != gPictures.end()) {
        // The file changed while the old picture is still shown: the new one is not shared.
        out = loaded;
        return true;
    }
    gPictures[path] = {loaded, stamp, 1, 0};
    out = loaded;
    return true;
}

void releasePicture(cTexture* texture)
{
    if (!texture) return;
    for (auto& [path, entry] : gPictures) {
        if (entry.picture.texture != texture) continue;
        if (entry.uses > 0) --entry.uses;
        entry.releasedAt = ++gReleaseCount;
        trimUnused(kUnusedPictureBudgetBytes);
        return;
    }
    destroyTexture(texture); // one that was never shared
}

void clearPictureCache()
{
    trimUnused(0);
    gPictures.clear();
}

std::size_t unusedPictureBytes()
{
    std::size_t bytes = 0;
    for (const auto& [path, entry] : gPictures) {
        if (entry.uses == 0) bytes += bytesOf(entry.picture);
    }
    return bytes;
}
