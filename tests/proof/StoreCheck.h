// What the game leaves in its data directory, checked from outside: every store whole, none set aside as
// damaged, and what progress they hold.
#pragma once

#include "engine/Value.h"

#include <map>
#include <string>
#include <vector>

namespace proof
{

/// The game's stores by file name.
inline const char* const kPropertyListStores[] = {"UserData.dat", "UserConfig.dat", "UserPlay.dat", "UserScores.dat",
                                                  "UserStats.dat"};
inline constexpr const char* kGameServicesStore = "GameServices.dat";

/// The problems found in `dir` (empty when all is well):
/// - a property-list store that does not read, or is not byte for byte what the game's writer writes for
///   what it holds (a torn or half-written file);
/// - a game-services store without its header or with a line that does not read;
/// - a store the game set aside as damaged ("<name>.damaged-<n>");
/// - with `noTemporaries`, any temporary file of the atomic writer (the game ended normally, or relaunched
///   since a kill, so none may be left).
std::vector<std::string> checkDataDirectory(const std::string& dir, bool noTemporaries);

/// The readable property-list stores of `dir`, by file name.
std::map<std::string, engine::ValueMap> readStores(const std::string& dir);

/// The temporary files of the atomic writer in `dir`.
std::vector<std::string> temporaries(const std::string& dir);

} // namespace proof
