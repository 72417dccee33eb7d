// The art source lists: one line per frame or per frame set, naming its size, drawing function and parameters.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace art
{

/// Key=value parameters of one frame, read with defaults.
class Params
{
public:
    void set(const std::string& key, const std::string& value) { _values[key] = value; }
    bool has(const std::string& key) const { return _values.count(key) != 0; }
    /// The text of a key, or `fallback`.
    std::string str(const std::string& key, const std::string& fallback = "") const;
    /// The number of a key, or `fallback` when missing or not a number.
    double num(const std::string& key, double fallback = 0.0) const;
    /// A whole number.
    int integer(const std::string& key, int fallback = 0) const;
    /// True for "1", "true", "yes", "on".
    bool flag(const std::string& key, bool fallback = false) const;
    /// Comma-separated numbers ("4,4,4,4").
    std::vector<double> numbers(const std::string& key) const;
    const std::map<std::string, std::string>& all() const { return _values; }

private:
    std::map<std::string, std::string> _values;
};

/// What a frame line makes.
enum class FrameKind
{
    Sheet,     ///< a frame of the main sprite sheet
    Image,     ///< an image file of its own
    NinePatch, ///< an image file of its own with the one-pixel stretch border (".9.png")
};

/// One frame, after expansion of its line.
struct FrameEntry
{
    FrameKind kind = FrameKind::Sheet;
    std::string name;     ///< sheet frame name or image path, relative to the asset root
    int width = 0;        ///< source size (for nine-patches: without the border)
    int height = 0;
    std::string function; ///< the drawing function
    Params params;
    std::string origin;   ///< "file:line", for messages
};

/// Expands the braces of a name: "a_{0..2}_{x,y}" gives six names; `values` receives the chosen parts of each
/// name in order (for the $1, $2 ... placeholders of the parameters). False on a malformed brace.
bool expandPattern(const std::string& pattern, std::vector<std::string>& names,
                   std::vector<std::vector<std::string>>& values);

/// Reads one source list. Grammar of a line (blank lines and lines starting with '#' are skipped):
///   <kind> <name> <width>x<height> <function> [key=value ...]
/// kind is "sheet", "image" or "nine"; the name may hold brace groups ({0..5} or {left,right}); a value may
/// hold $1, $2 ... (or $ for $1), replaced by the parts the name's groups chose. Appends to `out`; returns
/// false and fills `error` on the first bad line.
bool readFrameList(const std::string& path, std::vector<FrameEntry>& out, std::string& error);

} // namespace art
