// Size is checked before reading and the read is bounded by it, so a file that grows meanwhile is cut, not followed.
// Writing uses POSIX calls: each write's count, fsync and close are all checked.
#include "platform/whole_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace {

bool writeAll(int descriptor, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.data() + done, bytes.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        done += static_cast<std::size_t>(written);
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

bool readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out, std::string& error)
{
    std::error_code code;
    const std::filesystem::file_status status = std::filesystem::status(path, code);
    if (code || !std::filesystem::is_regular_file(status)) {
        error = code ? code.message() : std::filesystem::exists(status) ? "not a regular file" : "no such file";
        return false;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, code);
    if (code || size > maxBytes) {
        error = code ? code.message() : "larger than " + std::to_string(maxBytes) + " bytes";
        return false;
    }
    std::ifstream file(path, std::ios::binary);
    out.assign(static_cast<std::size_t>(size), '\0');
    if (!file.read(out.data(), static_cast<std::streamsize>(size))) {
        error = "cannot be read";
        return false;
    }
    return true;
}

bool writeWholeFile(const std::string& path, const std::string& bytes, std::string& error)
{
    std::error_code code;
    // Renaming over a device or a folder would replace it, not write into it.
    if (std::filesystem::exists(path, code) && !std::filesystem::is_regular_file(path, code)) {
        error = "not a regular file";
        return false;
    }
    const std::string temporary = path + ".part" + std::to_string(::getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        error = std::strerror(errno);
        return false;
    }
    bool ok = writeAll(descriptor, bytes);
    int failure = ok ? 0 : errno;
    if (::close(descriptor) != 0 && ok) {
        ok = false;
        failure = errno;
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        failure = errno;
    }
    if (!ok) {
        error = std::strerror(failure);
        ::unlink(temporary.c_str());
    }
    return ok;
}
