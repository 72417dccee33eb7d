// Files: asset lookup through search paths, the per-user writable directory, whole-file reads, atomic
// writes, and value maps stored as XML property lists.
#pragma once

#include "engine/Value.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine
{

/// The file services of the engine; one instance, used on the main thread.
///
/// Asset search paths: relative names are looked up in each search path in order. The default search path
/// is chosen once, on first use: the directory named by the environment variable HF_ASSETS when it is set
/// and not empty; otherwise the folder "assets" beside the running program when it exists; otherwise the
/// asset directory of the build tree that the engine was compiled in. `addSearchPath` and `setSearchPaths`
/// change the list afterwards.
///
/// Writable directory: set by `setWritablePath` (the program's --data-dir, tests); otherwise
/// $XDG_DATA_HOME/harrowfell/ when XDG_DATA_HOME is an absolute path, else ~/.local/share/harrowfell/.
/// It is created on first use and always reported with a trailing '/'.
///
/// Property lists: dict, key, string, integer, real, true, false and array are read and written; date is read
/// as text and data as the decoded bytes in a text. A file that exists but is not a readable property list
/// of the expected root (truncated, not XML, empty) reads as empty; when it lies in the writable directory it
/// is also set aside as "<name>.damaged-<n>" (first free n from 1) so that a later save cannot overwrite what
/// may still be recovered by hand; one line on standard error names the file and where its bytes were kept.
///
/// A text that XML cannot hold (control characters other than tab, line feed and carriage return, or bytes
/// that are not UTF-8) is written as a data element, which reads back as the same text.
class FileUtils
{
public:
    /// How a property-list read went.
    enum class ReadStatus
    {
        OK,      ///< read and parsed
        MISSING, ///< no such file
        DAMAGED, ///< the file exists but could not be read or parsed; the result is empty
    };

    /// The single instance, created on first use.
    static FileUtils* getInstance();

    /// Resets every setting to its default (search paths, writable path); for tests.
    void reset();

    /// Appends a directory to the search paths (front = true puts it first).
    void addSearchPath(const std::string& path, bool front = false);
    /// Replaces the search paths.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// The search paths in lookup order, each ending in '/'.
    const std::vector<std::string>& getSearchPaths();

    /// The full path of an existing file: an absolute name as it is, a relative one in the first search path
    /// that has it. Empty when no such file exists.
    std::string fullPathForFilename(const std::string& filename);
    /// True when `filename` names an existing regular file (absolute, or relative to a search path).
    bool isFileExist(const std::string& filename);
    /// True when `path` (absolute, or relative to a search path) names an existing directory.
    bool isDirectoryExist(const std::string& path);

    /// The whole file as text; empty when it cannot be read.
    std::string getStringFromFile(const std::string& filename);
    /// The whole file as bytes; empty when it cannot be read.
    std::vector<uint8_t> getDataFromFile(const std::string& filename);

    /// The per-user directory for saved data, with a trailing '/'; created if missing.
    std::string getWritablePath();
    /// Uses `path` as the writable directory from now on (created on demand); empty restores the default.
    void setWritablePath(const std::string& path);

    /// Reads a property list whose root is a dict. Missing or damaged files give an empty map (see the class
    /// comment); `status`, when given, says which.
    ValueMap getValueMapFromFile(const std::string& filename, ReadStatus* status = nullptr);
    /// Reads a property list whose root is an array; like getValueMapFromFile otherwise.
    ValueVector getValueVectorFromFile(const std::string& filename, ReadStatus* status = nullptr);
    /// Parses property-list text whose root is a dict; false (and `out` empty) when it is not one.
    static bool parseValueMap(std::string_view xml, ValueMap& out);
    /// Parses property-list text whose root is an array; false (and `out` empty) when it is not one.
    static bool parseValueVector(std::string_view xml, ValueVector& out);
    /// Property-list text of a map (keys sorted, so equal maps give equal text).
    static std::string serializeValueMap(const ValueMap& map);
    /// Property-list text of a vector.
    static std::string serializeValueVector(const ValueVector& vector);

    /// Writes a map as a property list to the full path `path`, atomically. False when the write failed;
    /// the previous file is then untouched.
    bool writeValueMapToFile(const ValueMap& map, const std::string& path);
    /// Writes a vector as a property list, atomically.
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& path);
    /// Same as writeValueMapToFile.
    bool writeToFile(const ValueMap& map, const std::string& path) { return writeValueMapToFile(map, path); }
    /// Writes text to the full path `path`, atomically.
    bool writeStringToFile(std::string_view text, const std::string& path);
    /// Writes bytes to the full path `path` atomically: a temporary file in the same directory is written,
    /// flushed to disk and renamed over the target, then the directory is flushed. A crash leaves either the
    /// old or the new file, never a torn one. False on any failure, with the old file untouched.
    bool writeDataToFile(const void* data, size_t size, const std::string& path);

    /// Creates a directory and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& path);
    /// Removes a file; true when it is gone afterwards.
    bool removeFile(const std::string& path);
    /// Renames a file (replacing the target); true on success.
    bool renameFile(const std::string& from, const std::string& to);

    /// Sets a damaged file of the writable directory aside as "<name>.damaged-<n>" (first free n from 1),
    /// never replacing an earlier one, and says so in one line on standard error. Returns where its bytes
    /// now are; empty when `fullPath` is no regular file of the writable directory or it could not be moved.
    std::string setAsideDamaged(const std::string& fullPath);
    /// Removes the temporary files that atomic writes into the writable directory left behind when the
    /// program was killed mid-write; those of another running process are kept. Call it at launch, before
    /// the first write. Returns how many were removed.
    int removeLeftoverTemporaries();

private:
    FileUtils();
    void ensureDefaultSearchPaths();
    std::string resolve(const std::string& filename);
    std::string writableDirectory();
    /// Reads and parses a property-list file; a damaged one is set aside. Defined and used in FileUtils.cpp.
    template <class T>
    T readPropertyList(const std::string& filename, bool (*parse)(std::string_view, T&), ReadStatus* status);

    std::vector<std::string> _searchPaths;
    bool _searchPathsSet = false;
    std::string _writablePath;
};

} // namespace engine
