/*
 * Finds asset files through an ordered list of search paths, reads them whole, and saves files so
 * that a reader sees either the old or the new content. Relative names go through resolve, which
 * fills in the default search paths on first need; the write functions take their path as given.
 * Property lists pass through the plist parser, and one that cannot be read is moved aside if it
 * lies in the writable directory. The search paths and the writable directory are cached in the
 * single instance until reset.
 */
#include "engine/FileUtils.h"

#include "io/Plist.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef HF_BUILD_ASSET_DIR
#define HF_BUILD_ASSET_DIR ""
#endif

namespace engine
{

namespace
{

// An empty path stays empty instead of becoming "/", so it does not turn into the root directory.
std::string withSlash(std::string p)
{
    if (!p.empty() && p.back() != '/')
        p += '/';
    return p;
}

bool isAbsolute(const std::string& p) { return !p.empty() && p.front() == '/'; }

// stat follows symbolic links, so a link to a regular file counts as a regular file.
bool statIs(const std::string& path, mode_t kind)
{
    struct stat st{};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

// "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".", so the result can be opened as a
// directory in each case.
std::string directoryOf(const std::string& path)
{
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string executableDirectory()
{
    char buf[4096];
    // readlink does not terminate the text; one byte of the buffer is held back for the terminator
    // written below.
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return {};
    buf[n] = '\0';
    return directoryOf(buf);
}

std::string homeDirectory()
{
    // An empty HOME is treated like an unset one, and the user database is asked instead.
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return {};
}

// write may take only part of the data, so the loop advances by what was accepted and repeats; an
// interrupted call is simply retried.
bool writeAll(int fd, const uint8_t* p, size_t size)
{
    while (size > 0)
    {
        ssize_t n = ::write(fd, p, size);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool readAll(const std::string& path, std::vector<uint8_t>& out)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st{};
    // The check is made on the open descriptor, so it describes the very file that is read even if
    // the path is replaced meanwhile. Directories and devices are refused here.
    if (::fstat(fd, &st) != 0 || (st.st_mode & S_IFMT) != S_IFREG)
    {
        ::close(fd);
        return false;
    }
    out.clear();
    // The size is only a hint for the allocation. The loop reads until end of file, so a file that
    // grows or shrinks meanwhile is still read to its actual end.
    out.reserve(static_cast<size_t>(st.st_size));
    uint8_t buf[65536];
    for (;;)
    {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            ::close(fd);
            // A read that fails halfway must not hand out a truncated file as if it were whole.
            out.clear();
            return false;
        }
        if (n == 0)
            break;
        out.insert(out.end(), buf, buf + n);
    }
    ::close(fd);
    return true;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    static FileUtils instance;
    return &instance;
}

FileUtils::FileUtils() = default;

// After this the defaults are worked out again on next use, so changed environment variables take
// effect.
void FileUtils::reset()
{
    _searchPaths.clear();
    _searchPathsSet = false;
    _writablePath.clear();
}

// The first source that applies wins and the later ones are not added: the environment variable,
// then an assets directory beside the executable, then the directory set at build time. The flag
// is set first, so the lookup runs once even when no source applies.
void FileUtils::ensureDefaultSearchPaths()
{
    if (_searchPathsSet)
        return;
    _searchPathsSet = true;
    if (const char* env = std::getenv("HF_ASSETS"); env && *env)
    {
        _searchPaths.push_back(withSlash(env));
        return;
    }
    std::string beside = executableDirectory();
    if (!beside.empty() && statIs(beside + "/assets", S_IFDIR))
    {
        _searchPaths.push_back(withSlash(beside + "/assets"));
        return;
    }
    if (*HF_BUILD_ASSET_DIR)
        _searchPaths.push_back(withSlash(HF_BUILD_ASSET_DIR));
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    // The defaults must be in place before the new path goes in; otherwise front and back would
    // have no meaning relative to them.
    ensureDefaultSearchPaths();
    std::string p = withSlash(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), p);
    else
        _searchPaths.push_back(p);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    // Marking the list as set keeps the defaults from being added later, even when the given list
    // is empty.
    _searchPathsSet = true;
    _searchPaths.clear();
    for (const auto& p : paths)
        _searchPaths.push_back(withSlash(p));
}

const std::vector<std::string>& FileUtils::getSearchPaths()
{
    ensureDefaultSearchPaths();
    return _searchPaths;
}

// Returns the first existing entry in search order, whatever its kind; callers check for file or
// directory themselves. An absolute name comes back without any check that it exists, and an empty
// result means nothing was found.
std::string FileUtils::resolve(const std::string& filename)
{
    if (filename.empty())
        return {};
    if (isAbsolute(filename))
        return filename;
    ensureDefaultSearchPaths();
    for (const auto& dir : _searchPaths)
    {
        std::string full = dir + filename;
        struct stat st{};
        if (::stat(full.c_str(), &st) == 0)
            return full;
    }
    return {};
}

std::string FileUtils::fullPathForFilename(const std::string& filename)
{
    std::string full = resolve(filename);
    return statIs(full, S_IFREG) ? full : std::string();
}

bool FileUtils::isFileExist(const std::string& filename) { return statIs(resolve(filename), S_IFREG); }

bool FileUtils::isDirectoryExist(const std::string& path) { return statIs(resolve(path), S_IFDIR); }

std::string FileUtils::getStringFromFile(const std::string& filename)
{
    std::vector<uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

// A missing or unreadable file gives the same empty result as an empty file; use isFileExist where
// the difference matters.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename)
{
    std::vector<uint8_t> data;
    std::string full = fullPathForFilename(filename);
    if (full.empty() || !readAll(full, data))
        data.clear();
    return data;
}

// Works out the path without creating it, so that the functions which only look into the directory
// do not bring it into being.
std::string FileUtils::writableDirectory()
{
    if (_writablePath.empty())
    {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        std::string base;
        // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask, and the home
        // directory is used instead.
        if (xdg && xdg[0] == '/')
            base = xdg;
        else if (std::string home = homeDirectory(); !home.empty())
            base = home + "/.local/share";
        else
            base = "/tmp";
        _writablePath = withSlash(base) + "harrowfell/";
    }
    return _writablePath;
}

std::string FileUtils::getWritablePath()
{
    std::string path = writableDirectory();
    // Created on every ask: the directory may have been removed meanwhile (tests clean up after themselves).
    createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) { _writablePath = withSlash(path); }

// Returns the new path, or an empty string if the file was left where it was. Only regular files
// whose path begins with the writable directory are touched, so shipped assets that fail to parse
// stay in place.
std::string FileUtils::setAsideDamaged(const std::string& fullPath)
{
    if (!statIs(fullPath, S_IFREG))
        return {};
    std::string writable = writableDirectory();
    if (fullPath.compare(0, writable.size(), writable) != 0)
        return {};
    std::string kept;
    // Tries ".damaged-1" up to ".damaged-999" and stops at the first free name; a taken number
    // just moves on to the next.
    for (int n = 1; n < 1000 && kept.empty(); ++n)
    {
        std::string target = fullPath + ".damaged-" + std::to_string(n);
        // link() refuses an existing target, so an earlier damaged copy is never replaced.
        if (::link(fullPath.c_str(), target.c_str()) == 0)
        {
            ::unlink(fullPath.c_str());
            kept = target;
        }
        else if (errno != EEXIST && ::access(target.c_str(), F_OK) != 0)
        {
            // No hard links on this file system: fall back to a checked rename.
            if (::rename(fullPath.c_str(), target.c_str()) != 0)
                break;
            kept = target;
        }
    }
    if (kept.empty())
        std::fprintf(stderr, "harrowfell: %s is damaged and could not be set aside\n", fullPath.c_str());
    else
        std::fprintf(stderr, "harrowfell: %s is damaged; its bytes were kept as %s\n", fullPath.c_str(),
                     kept.c_str());
    return kept;
}

// Temporaries carrying this process's own id are removed too, so call it while no save is under
// way in this process. It returns the number of files removed.
int FileUtils::removeLeftoverTemporaries()
{
    const std::string dir = writableDirectory();
    DIR* listing = ::opendir(dir.c_str());
    if (!listing)
        return 0;
    int removed = 0;
    while (const dirent* entry = ::readdir(listing))
    {
        // Temporary names are "<target>.tmp-<pid>-<n>" (see writeDataToFile).
        const std::string name = entry->d_name;
        const size_t mark = name.rfind(".tmp-");
        if (mark == std::string::npos || mark == 0)
            continue;
        const char* p = name.c_str() + mark + 5;
        char* end = nullptr;
        // strtol reports overflow only through errno and does not clear it on success, so it must
        // be zeroed first.
        errno = 0;
        const long pid = std::strtol(p, &end, 10);
        // Accepts only a positive id, a dash and then nothing but digits to the end.
        // "a.plist.tmp-412-7" passes with id 412, while "a.tmp-412-7b" and "a.tmp-412-" are left
        // alone.
        if (errno != 0 || end == p || *end != '-' || pid <= 0 || end[1] == '\0' ||
            std::strspn(end + 1, "0123456789") != std::strlen(end + 1))
            continue;
        // A save of another game running on the same directory may be under way: leave its file alone.
        if (pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM))
            continue;
        const std::string path = dir + name;
        if (statIs(path, S_IFREG) && ::unlink(path.c_str()) == 0)
            ++removed;
    }
    ::closedir(listing);
    return removed;
}

template <class T>
T FileUtils::readPropertyList(const std::string& filename, bool (*parse)(std::string_view, T&), ReadStatus* status)
{
    T value;
    ReadStatus result = ReadStatus::OK;
    std::string full = resolve(filename);
    std::vector<uint8_t> data;
    // resolve does not check absolute names, so existence is tested again here to tell a missing
    // file from a damaged one.
    if (full.empty() || ::access(full.c_str(), F_OK) != 0)
        result = ReadStatus::MISSING;
    else if (!readAll(full, data) ||
             !parse(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), value))
    {
        result = ReadStatus::DAMAGED;
        // The caller gets an empty container for a missing or damaged file alike; only status
        // tells them apart from a list that is really empty.
        value.clear();
        setAsideDamaged(full);
    }
    if (status)
        *status = result;
    return value;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename, ReadStatus* status)
{
    return readPropertyList<ValueMap>(filename, &FileUtils::parseValueMap, status);
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename, ReadStatus* status)
{
    return readPropertyList<ValueVector>(filename, &FileUtils::parseValueVector, status);
}

// A well-formed document whose root is not a dict also counts as a failure. out is cleared then,
// so no earlier content survives.
bool FileUtils::parseValueMap(std::string_view xml, ValueMap& out)
{
    Value root;
    if (!plist::parse(xml, root) || root.getType() != Value::Type::MAP)
    {
        out.clear();
        return false;
    }
    out = std::move(root.asValueMap());
    return true;
}

bool FileUtils::parseValueVector(std::string_view xml, ValueVector& out)
{
    Value root;
    if (!plist::parse(xml, root) || root.getType() != Value::Type::VECTOR)
    {
        out.clear();
        return false;
    }
    out = std::move(root.asValueVector());
    return true;
}

std::string FileUtils::serializeValueMap(const ValueMap& map) { return plist::serialize(Value(map)); }

std::string FileUtils::serializeValueVector(const ValueVector& vector) { return plist::serialize(Value(vector)); }

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path)
{
    return writeStringToFile(serializeValueMap(map), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path)
{
    return writeStringToFile(serializeValueVector(vector), path);
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& path)
{
    return writeDataToFile(text.data(), text.size(), path);
}

// Writes a temporary file beside the target, flushes it and renames it over the target. The
// temporary shares the target's directory because rename cannot cross file systems. Missing
// directories are not created; the open fails and false is returned.
bool FileUtils::writeDataToFile(const void* data, size_t size, const std::string& path)
{
    if (path.empty() || path.back() == '/')
        return false;
    // Unique temporary names even if two threads save at once.
    static std::atomic<unsigned> counter{0};
    std::string dir = directoryOf(path);
    std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++counter);
    // O_EXCL refuses a name already in use, so a leftover temporary is never overwritten. The name
    // format must stay in step with removeLeftoverTemporaries.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // The data must reach the disk before the rename; otherwise a crash could leave the final name
    // pointing at incomplete content.
    bool ok = writeAll(fd, static_cast<const uint8_t*>(data), size) && ::fsync(fd) == 0;
    // close stands on the left so that it runs even after a failed write, and its own error still
    // stops the rename.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
    {
        ::unlink(temp.c_str());
        return false;
    }
    // Make the rename itself durable; a failure here does not undo the completed write.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0)
    {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& path)
{
    if (path.empty())
        return false;
    std::string p = withSlash(path);
    // Creates each parent in turn: "/a/b" makes "/a", then "/a/b". Starting at 1 skips a leading
    // slash, which would give an empty name.
    for (size_t i = 1; i < p.size(); ++i)
    {
        if (p[i] != '/')
            continue;
        std::string part = p.substr(0, i);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    // mkdir also reports EEXIST for a plain file of that name, so the end result is checked to be
    // a directory.
    return statIs(p.substr(0, p.size() - 1), S_IFDIR);
}

bool FileUtils::removeFile(const std::string& path)
{
    // A file that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

bool FileUtils::renameFile(const std::string& from, const std::string& to)
{
    return ::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace engine
