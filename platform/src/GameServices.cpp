/*
 * Plays the part of an online game service on the local machine, with sign-in, leaderboards and
 * achievements. A request that answers through the listener is recorded at once and queued for
 * `latency` seconds; the queued part works on the data under `m_state`, releases it, then calls
 * the listener under `m_delivery`. The screen methods and `init` do their work before they return.
 * Methods whose names end in "Locked" expect the caller to hold `m_state`. Changes to scores and
 * achievements are saved to the text file at `storePath`, which `init` reads back.
 */
#include "platform/GameServices.h"

#include "engine/FileUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <sstream>

namespace platform
{

namespace
{

std::unique_ptr<GameServices>& installed()
{
    static std::unique_ptr<GameServices> instance;
    return instance;
}

// Makes a name one word, since the store file separates its fields with spaces: "Level 1%" becomes
// "Level%201%25". The loop uses unsigned bytes so that those above 0x7f, as in UTF-8 text, are not
// negative and pass through unchanged.
std::string escapeName(const std::string& name)
{
    std::string out;
    for (unsigned char c : name)
    {
        if (c <= ' ' || c == '%' || c == 0x7f)
        {
            // Room for the percent sign, two hex digits and the closing null.
            char buffer[4];
            std::snprintf(buffer, sizeof buffer, "%%%02X", c);
            out += buffer;
        }
        else
            out += static_cast<char>(c);
    }
    return out;
}

const char* const kStoreHeader = "harrowfell-game-services 1";

// Steps are kept finite: an endless total is the most there is, a NaN counts nothing.
double finiteSteps(double steps)
{
    // Tested first because `std::clamp` would hand a NaN back: each of its comparisons with one is
    // false.
    if (std::isnan(steps))
        return 0;
    return std::clamp(steps, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

// Reverses `escapeName`. False for a cut-off or non-hex escape and for an empty result, so an
// achievement or score without a name is not loaded.
bool unescapeName(const std::string& text, std::string& out)
{
    out.clear();
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        // Both digits must be there: "%20" has size 3 and passes at `i` = 0, while "%2" has size 2
        // and is refused.
        if (i + 2 >= text.size())
            return false;
        unsigned value = 0;
        if (std::sscanf(text.c_str() + i + 1, "%2x", &value) != 1)
            return false;
        out += static_cast<char>(value);
        i += 2;
    }
    return !out.empty();
}

// The steps of an achievement; a file written before steps were kept finite may hold "inf" or "nan".
bool readSteps(const std::string& text, double& steps)
{
    char* end = nullptr;
    steps = std::strtod(text.c_str(), &end);
    // The whole text must be a number: "12" reads, "12x" stops early and is refused, and a text
    // with no number moves `end` nowhere.
    if (end == text.c_str() || *end != '\0')
        return false;
    steps = finiteSteps(steps);
    return true;
}

} // namespace

// `m_config` must be declared before `m_queue` in the class, because the queue's mode is read from
// it after `config` was moved from.
GameServices::GameServices(Config config) : m_config(std::move(config)), m_queue(m_config.mode) {}

GameServices::~GameServices()
{
    m_queue.clear();
    // Waits for a listener call running on another thread to return, then detaches the listener so
    // that a later delivery finds none.
    std::lock_guard<std::recursive_mutex> delivery(m_delivery);
    m_listener = nullptr;
}

// Replaces an earlier instance, which is destroyed once the new one is built; pointers to the old
// one are then invalid.
GameServices* GameServices::install(Config config)
{
    installed() = std::make_unique<GameServices>(std::move(config));
    return installed().get();
}

void GameServices::uninstall()
{
    installed().reset();
}

GameServices* GameServices::getInstance()
{
    return installed().get();
}

// Locks `m_state`, which is not recursive, so callers must record before they take that lock
// themselves.
void GameServices::record(std::string call)
{
    std::lock_guard<std::mutex> lock(m_state);
    m_calls.push(std::move(call));
}

std::vector<std::string> GameServices::getCalls() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_calls.list();
}

void GameServices::clearCalls()
{
    std::lock_guard<std::mutex> lock(m_state);
    m_calls.clear();
}

// Once this returns, the old listener is no longer being called from another thread, as deliveries
// hold the same mutex. It is recursive, so a listener may replace or remove itself from inside a
// callback.
void GameServices::setListener(GameServicesListener* listener)
{
    std::lock_guard<std::recursive_mutex> delivery(m_delivery);
    m_listener = listener;
}

void GameServices::answer(std::function<void(GameServicesListener&)> call)
{
    m_queue.post(m_config.latency, [this, call = std::move(call)] {
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (m_listener)
            call(*m_listener);
    });
}

void GameServices::init()
{
    record("init");
    std::lock_guard<std::mutex> lock(m_state);
    // Adds what the file holds to the data in memory; entries with the same name are overwritten
    // and the others stay.
    loadLocked();
}

void GameServices::setSignInOutcome(int code)
{
    std::lock_guard<std::mutex> lock(m_state);
    m_signInOutcome = code;
}

void GameServices::setFailSaves(bool fail)
{
    std::lock_guard<std::mutex> lock(m_state);
    m_failSaves = fail;
}

void GameServices::signIn(bool showUi)
{
    record(showUi ? "signIn ui" : "signIn");
    m_queue.post(m_config.latency, [this] {
        int code = kConnected;
        {
            std::lock_guard<std::mutex> lock(m_state);
            // Read when the answer is due rather than when `signIn` was called, so an outcome set
            // during the latency still counts.
            code = m_signInOutcome;
            if (code == kConnected)
            {
                m_signedIn = true;
                // Saved with the data and left set by `signOut`, so it tells that a player has
                // signed in at some time, not that one is signed in now.
                m_knownPlayer = true;
                saveLocked();
            }
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (m_listener)
            m_listener->onConnectionStatusChanged(code);
    });
}

void GameServices::signOut()
{
    record("signOut");
    m_queue.post(m_config.latency, [this] {
        {
            std::lock_guard<std::mutex> lock(m_state);
            // Only the session ends; scores and achievements stay in memory and in the file.
            m_signedIn = false;
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (m_listener)
            m_listener->onConnectionStatusChanged(kDisconnected);
    });
}

bool GameServices::isSignedIn() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_signedIn;
}

std::string GameServices::getPlayerId() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_signedIn ? "local-player" : "";
}

void GameServices::submitScore(const std::string& leaderboard, long score)
{
    record("submitScore " + leaderboard + " " + std::to_string(score));
    m_queue.post(m_config.latency, [this, leaderboard, score] {
        bool best = false;
        {
            std::lock_guard<std::mutex> lock(m_state);
            // A score sent while signed out is dropped, and the listener gets no call for it.
            if (!m_signedIn)
                return;
            auto it = m_scores.find(leaderboard);
            // Only a higher score replaces the stored one: with 500 stored, 600 is saved, while
            // 500 and 400 are reported with all three flags false.
            best = it == m_scores.end() || score > it->second;
            if (best)
            {
                m_scores[leaderboard] = score;
                saveLocked();
            }
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (m_listener)
            m_listener->onScoreSubmitted(leaderboard, score, best, best, best);
    });
}

void GameServices::showAllLeaderboards()
{
    record("showAllLeaderboards");
    std::lock_guard<std::mutex> lock(m_state);
    m_lastScreen = describeLeaderboardsLocked();
    // Opening the screen empties it, so the rows must be added afterwards.
    openScreenLocked(ScreenKind::Leaderboards);
    for (const auto& [name, score] : m_scores)
        m_screen.leaderboards.push_back({name, score});
}

void GameServices::showLeaderboard(const std::string& leaderboard)
{
    record("showLeaderboard " + leaderboard);
    std::lock_guard<std::mutex> lock(m_state);
    auto it = m_scores.find(leaderboard);
    m_lastScreen = "Leaderboard " + leaderboard + ": " + (it == m_scores.end() ? "no score" : std::to_string(it->second));
    openScreenLocked(ScreenKind::Leaderboards);
    // A row with score -1 stands for a leaderboard without a score.
    m_screen.leaderboards.push_back({leaderboard, it == m_scores.end() ? -1 : it->second});
}

void GameServices::getMyScore(const std::string& leaderboard, int timeSpan, int collection)
{
    record("getMyScore " + leaderboard + " " + std::to_string(timeSpan) + " " + std::to_string(collection));
    m_queue.post(m_config.latency, [this, leaderboard, timeSpan, collection] {
        long score = -1;
        bool signedIn = false;
        {
            std::lock_guard<std::mutex> lock(m_state);
            signedIn = m_signedIn;
            auto it = m_scores.find(leaderboard);
            if (it != m_scores.end())
                score = it->second;
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (!m_listener)
            return;
        // Both errors carry the same code, so only the text tells "no score" from "not signed in".
        // Since -1 marks a missing score, a negative one is answered as missing too.
        if (signedIn && score >= 0)
            m_listener->onMyScore(leaderboard, timeSpan, collection, score);
        else
            m_listener->onMyScoreError(leaderboard, timeSpan, collection, kErrorNotSignedIn,
                                       signedIn ? "no score" : "not signed in");
    });
}

void GameServices::loadAchievements(bool reload)
{
    record(reload ? "loadAchievements reload" : "loadAchievements");
    m_queue.post(m_config.latency, [this, reload] {
        std::string data;
        {
            std::lock_guard<std::mutex> lock(m_state);
            data = describeAchievementsLocked();
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (m_listener)
            m_listener->onAchievementsLoaded(reload, data);
    });
}

void GameServices::unlockAchievement(const std::string& achievement)
{
    record("unlockAchievement " + achievement);
    m_queue.post(m_config.latency, [this, achievement] {
        bool signedIn = false;
        bool newly = false;
        {
            std::lock_guard<std::mutex> lock(m_state);
            signedIn = m_signedIn;
            if (signedIn)
            {
                // Creates the achievement on first use, so names need no registration beforehand.
                Achievement& a = m_achievements[achievement];
                // False when it was unlocked before; the listener is still called, with `newly`
                // telling the two cases apart.
                newly = !a.unlocked;
                a.unlocked = true;
                saveLocked();
            }
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (!m_listener)
            return;
        if (signedIn)
            m_listener->onAchievementUnlocked(achievement, newly);
        else
            m_listener->onAchievementUnlockError(achievement, kErrorNotSignedIn, "not signed in");
    });
}

void GameServices::incrementAchievement(const std::string& achievement, double steps)
{
    record("incrementAchievement " + achievement + " " + std::to_string(steps));
    m_queue.post(m_config.latency, [this, achievement, steps] {
        bool signedIn = false;
        bool reached = false;
        double total = 0;
        {
            std::lock_guard<std::mutex> lock(m_state);
            signedIn = m_signedIn;
            if (signedIn)
            {
                Achievement& a = m_achievements[achievement];
                // The inner call keeps a NaN step from spoiling the total, and the outer one
                // catches a sum that overflows to infinity.
                a.steps = finiteSteps(a.steps + finiteSteps(steps));
                total = a.steps;
                // True only for the step that crosses the target. With a target of 10, steps of 4
                // and 6 give totals 4 and 10, and the second unlocks; a further step of 1 gives 11
                // without a second unlock.
                reached = !a.unlocked && a.steps >= m_config.incrementTarget;
                a.unlocked = a.unlocked || reached;
                saveLocked();
            }
        }
        std::lock_guard<std::recursive_mutex> delivery(m_delivery);
        if (!m_listener)
            return;
        if (!signedIn)
        {
            // Passes back the steps as they were asked for, while a success reports the new total.
            m_listener->onIncrementalAchievementStepError(achievement, steps, kErrorNotSignedIn, "not signed in");
            return;
        }
        m_listener->onIncrementalAchievementStep(achievement, total);
        if (reached)
            m_listener->onIncrementalAchievementUnlocked(achievement);
    });
}

void GameServices::showAchievements()
{
    record("showAchievements");
    std::lock_guard<std::mutex> lock(m_state);
    m_lastScreen = describeAchievementsLocked();
    openScreenLocked(ScreenKind::Achievements);
    for (const auto& [name, a] : m_achievements)
        m_screen.achievements.push_back({name, a.unlocked, a.steps});
}

// Starts an empty screen under a new serial, so a viewer can tell a screen opened again from the
// one before, even when the kind is the same.
void GameServices::openScreenLocked(ScreenKind kind)
{
    m_screen = Screen{};
    m_screen.kind = kind;
    m_screen.serial = ++m_screenCount;
}

bool GameServices::isScreenShowing() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_screen.kind != ScreenKind::None;
}

GameServices::Screen GameServices::getScreen() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_screen;
}

unsigned GameServices::getScreenCount() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_screenCount;
}

void GameServices::closeScreen()
{
    std::lock_guard<std::mutex> lock(m_state);
    // The serial is kept through the reset, so the closed screen still carries the number of the
    // last one opened and `m_screenCount` goes on from there.
    const unsigned serial = m_screen.serial;
    m_screen = Screen{};
    m_screen.serial = serial;
}

// Works at once and does not ask for a sign-in; scores are left alone.
void GameServices::resetAchievements()
{
    record("resetAchievements");
    std::lock_guard<std::mutex> lock(m_state);
    m_achievements.clear();
    saveLocked();
}

long GameServices::getBestScore(const std::string& leaderboard) const
{
    std::lock_guard<std::mutex> lock(m_state);
    auto it = m_scores.find(leaderboard);
    return it == m_scores.end() ? -1 : it->second;
}

bool GameServices::isAchievementUnlocked(const std::string& achievement) const
{
    std::lock_guard<std::mutex> lock(m_state);
    auto it = m_achievements.find(achievement);
    return it != m_achievements.end() && it->second.unlocked;
}

double GameServices::getAchievementSteps(const std::string& achievement) const
{
    std::lock_guard<std::mutex> lock(m_state);
    auto it = m_achievements.find(achievement);
    return it == m_achievements.end() ? 0 : it->second.steps;
}

std::string GameServices::getLastScreen() const
{
    std::lock_guard<std::mutex> lock(m_state);
    return m_lastScreen;
}

std::string GameServices::describeLeaderboardsLocked() const
{
    std::string text = "Leaderboards:";
    if (m_scores.empty())
        text += " none yet";
    for (const auto& [name, score] : m_scores)
        text += "\n  " + name + ": " + std::to_string(score);
    return text;
}

std::string GameServices::describeAchievementsLocked() const
{
    std::string text = "Achievements:";
    if (m_achievements.empty())
        text += " none yet";
    for (const auto& [name, a] : m_achievements)
    {
        // The stream prints steps with up to six significant digits, so 2.5 shows as "2.5" and
        // 1234567 as "1.23457e+06". This is for display and for the listener; the store file keeps
        // full precision.
        std::ostringstream line;
        line << "\n  " << name << (a.unlocked ? " unlocked" : " locked") << " " << a.steps;
        text += line.str();
    }
    return text;
}

bool GameServices::saveLocked() const
{
    // Having no path means data lives in memory only, which counts as success. This test comes
    // first, so `m_failSaves` has no effect without a store.
    if (m_config.storePath.empty())
        return true;
    if (m_failSaves)
        return false;
    std::ostringstream out;
    // Steps are written with every digit they have, so they read back as the same number.
    out.precision(std::numeric_limits<double>::max_digits10);
    // A file may read: the header, "player 1", "score Level%201 500", "achievement First%20Win 1
    // 10". `loadLocked` expects the fields in this order.
    out << kStoreHeader << "\n";
    out << "player " << (m_knownPlayer ? 1 : 0) << "\n";
    for (const auto& [name, score] : m_scores)
        out << "score " << escapeName(name) << " " << score << "\n";
    for (const auto& [name, a] : m_achievements)
        out << "achievement " << escapeName(name) << " " << (a.unlocked ? 1 : 0) << " " << a.steps << "\n";
    // The engine's atomic writer: a unique temporary name, flushed to disk, renamed over the old file.
    return engine::FileUtils::getInstance()->writeStringToFile(out.str(), m_config.storePath);
}

void GameServices::loadLocked()
{
    if (m_config.storePath.empty())
        return;
    std::ifstream file(m_config.storePath, std::ios::binary);
    if (!file)
        return; // no file yet: start empty
    bool damaged = false;
    std::string line;
    auto next = [&file, &line]
    {
        if (!std::getline(file, line))
            return false;
        // A file edited on another system may end its lines with a carriage return as well.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    };
    // A file that is not ours (or empty) is read no further; in ours, every line that reads counts.
    const bool ours = next() && line == kStoreHeader;
    // An empty file or a foreign header counts as damage as well, so such a file is set aside
    // before a save could replace it.
    damaged = !ours;
    while (ours && next())
    {
        std::istringstream in(line);
        std::string kind;
        std::string rawName;
        std::string name;
        std::string rest;
        if (!(in >> kind))
            continue; // a blank line
        bool read = false;
        if (kind == "player")
        {
            int known = 0;
            read = static_cast<bool>(in >> known);
            if (read)
                m_knownPlayer = known != 0;
        }
        else if (kind == "score")
        {
            long score = 0;
            // The extractions bind tighter than `&&`, so the name is decoded only after both
            // fields were read. Nothing is stored until the whole test has passed, which keeps
            // half-read lines out.
            read = in >> rawName >> score && unescapeName(rawName, name);
            if (read)
                m_scores[name] = score;
        }
        else if (kind == "achievement")
        {
            int unlocked = 0;
            // Steps are read as text because stream extraction into a double refuses "inf" and
            // "nan", which `readSteps` accepts and makes finite.
            std::string stepsText;
            double steps = 0;
            read = in >> rawName >> unlocked >> stepsText && unescapeName(rawName, name) &&
                   readSteps(stepsText, steps);
            if (read)
                m_achievements[name] = Achievement{unlocked != 0, steps};
        }
        // An unknown kind leaves `read` false. Extra words after a good line also mark the file as
        // damaged, though the values already read from that line are kept.
        if (!read || in >> rest)
            damaged = true;
    }
    if (damaged)
    {
        // What could be read stays in use; the file itself is kept aside, so the next save cannot destroy
        // what the lines that did not read may still hold.
        file.close();
        engine::FileUtils::getInstance()->setAsideDamaged(m_config.storePath);
    }
}

} // namespace platform
