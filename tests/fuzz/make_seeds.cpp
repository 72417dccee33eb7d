// Writes the seed corpora of the fuzz targets from the game's own files: the built asset tree, the stores a
// headless run left, and small hand-made cases where the game's files are too big or miss a form the reader
// takes (every TMX layer encoding, a bank of two sounds, a short Ogg track).
//
//   fuzz_seeds SOURCE_DIR ASSET_DIR DATA_DIR CORPUS_DIR   (DATA_DIR: a headless run's data directory, or "")
#include "FuzzSupport.h"

#include "Mission.h"
#include "VorbisWriter.h"
#include "io/Base64.h"
#include "platform/SoundBankFile.h"

#include "engine/AutoreleasePool.h"
#include "engine/FileUtils.h"
#include "engine/TMXMapInfo.h"

#include <zlib.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <regex>

namespace fs = std::filesystem;
using namespace engine;

namespace
{

// Root of the corpus tree. main sets it before the first writer runs, since seed() and
// soundSeeds() build their paths from it.
fs::path g_corpus;
// Counts hand-made seeds as well as copied ones; main turns a count of zero into exit code 1.
int g_written = 0;

// `target` is the folder under the corpus root, one for each fuzz target, so its spelling decides
// which target gets the bytes.
void seed(const std::string& target, const std::string& name, std::string_view bytes)
{
    fuzz::writeFile((g_corpus / target / name).string(), bytes);
    ++g_written;
}

// `extension` includes the dot, as path::extension() returns it. With the error code passed in, a
// directory that cannot be opened gives an empty list instead of an exception.
std::vector<fs::path> filesIn(const fs::path& dir, const std::string& extension)
{
    std::vector<fs::path> out;
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(dir, ec))
        if (e.is_regular_file() && e.path().extension() == extension)
            out.push_back(e.path());
    // Directory order is unspecified; sorting makes maps.front() in tmxSeeds the same map on each
    // run over the same tree.
    std::sort(out.begin(), out.end());
    return out;
}

std::string bytesOf(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

std::string deflateBytes(const std::string& raw, bool gzip)
{
    z_stream zs{};
    // Window bits 15 ask zlib for its own header and trailer; adding 16, which makes 31, asks for
    // a gzip wrapper instead.
    deflateInit2(&zs, 9, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the worst-case size, so the single Z_FINISH call below has room for the
    // whole stream; the string is then cut to total_out.
    std::string out(deflateBound(&zs, raw.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

/// The first game map again with its CSV layers in each other encoding the reader takes.
void tmxEncodings(const fs::path& map)
{
    const std::string text = fuzz::readFile(map.string());
    auto info = TMXMapInfo::createWithXML(text, "");
    if (!info || info->getLayers().empty())
        return;
    // Matches a CSV block only up to the next tag. The surrounding layer element stays as it is,
    // so its width and height still apply to the replaced data.
    const std::regex csvData(R"(<data encoding="csv">[^<]*</data>)");
    const TMXLayerInfo& layer = info->getLayers().front();
    std::string raw;
    std::string xmlTiles;
    for (size_t i = 0; i < layer.tiles.size(); ++i)
    {
        // The flip bits go back above the gid, in the top four bits: gid 5 with flip value 8
        // becomes 0x80000005, or 2147483653, the number the CSV layer of features.tmx holds.
        const uint32_t gid = layer.tiles[i] | (static_cast<uint32_t>(layer.flips[i]) << 28);
        // Four bytes a tile, lowest first, whatever the host's byte order: 0x80000005 is written
        // as 05 00 00 80.
        for (int b = 0; b < 4; ++b)
            raw += static_cast<char>((gid >> (8 * b)) & 0xff);
        // An empty cell is written without a gid attribute, so the reader also meets the form
        // where it is left out.
        xmlTiles += gid ? "<tile gid=\"" + std::to_string(gid) + "\"/>" : "<tile/>";
    }
    const std::pair<const char*, std::string> forms[] = {
        {"xml", "<data>" + xmlTiles + "</data>"},
        {"base64", "<data encoding=\"base64\">" + encodeBase64(raw) + "</data>"},
        {"zlib", "<data encoding=\"base64\" compression=\"zlib\">" + encodeBase64(deflateBytes(raw, false)) + "</data>"},
        {"gzip", "<data encoding=\"base64\" compression=\"gzip\">" + encodeBase64(deflateBytes(raw, true)) + "</data>"},
    };
    // `data` serves as a regex_replace format, in which a dollar sign is special; neither base64
    // nor the tile elements contain one, so it goes in unchanged.
    for (const auto& [name, data] : forms)
    {
        // Every layer of the map gets the first layer's tiles: the sizes agree, so the variant still reads.
        seed("tmx", std::string("encoding_") + name + ".tmx", std::regex_replace(text, csvData, data));
    }
}

void tmxSeeds(const fs::path& assets)
{
    const auto maps = filesIn(assets / "maps", ".tmx");
    for (const auto& map : maps)
        seed("tmx", map.filename().string(), fuzz::readFile(map.string()));
    // front() on an empty list is undefined, so an asset tree without maps skips the encodings.
    if (!maps.empty())
        tmxEncodings(maps.front());
    // A tile set of its own with an animated tile, properties, a group and objects of every shape.
    seed("tmx", "features.tmx", R"(<?xml version="1.0" encoding="UTF-8"?>
<map orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16" infinite="0">
 <properties><property name="speed" type="float" value="1.5"/><property name="note">two
lines</property></properties>
 <tileset firstgid="1" name="a" tilewidth="16" tileheight="16" spacing="1" margin="2" columns="3" tilecount="9">
  <tileoffset x="1" y="-2"/>
  <image source="tiles.png" width="64" height="64"/>
  <tile id="4"><properties><property name="kind" value="water"/></properties>
   <animation><frame tileid="4" duration="100"/><frame tileid="5" duration="100"/></animation></tile>
 </tileset>
 <group name="g" offsetx="3" offsety="4" visible="1">
  <layer name="l" width="2" height="2" opacity="0.5" offsetx="1"><data encoding="csv">1,2,
3,2147483653</data></layer>
 </group>
 <objectgroup name="objects">
  <object id="1" name="boat" type="enemy" x="10" y="20" width="8" height="8" rotation="45"/>
  <object id="2" gid="5" x="1" y="2"/>
  <object id="3" x="0" y="0"><polygon points="0,0 10,0 10,10"/></object>
  <object id="4" class="path" x="5" y="5"><polyline points="0,0 4,4"/><properties>
   <property name="n" type="int" value="3"/><property name="b" type="bool" value="true"/></properties></object>
 </objectgroup>
</map>
)");
}

// Puts a goal byte before each mission file, because the mission target takes the goal from the
// first byte and the file from the rest.
void missionSeeds(const fs::path& assets)
{
    for (const auto& file : filesIn(assets / "campaigns", ".txt"))
    {
        const std::string text = fuzz::readFile(file.string());
        // Only the first line, without its line break, names the goal. If there is no break,
        // find_first_of returns npos and the whole text is taken.
        const std::string word = text.substr(0, text.find_first_of("\r\n"));
        Mission probe(0, 0, "", "", MissionTarget::NONE);
        MissionTarget goal = probe.parseStringTarget(word);
        if (word == "RAID")
            goal = MissionTarget::TIME_RAID;
        // The parent folder goes into the name, so files called the same in two campaigns do not
        // overwrite each other.
        const std::string name = file.parent_path().filename().string() + "_" + file.filename().string();
        // The target computes byte % 13 - 1, so the goal is stored one higher: goal 4 becomes byte
        // 5 and reads back as 4, and -1 becomes byte 0.
        seed("mission", name, std::string(1, static_cast<char>(static_cast<int>(goal) + 1)) + text);
    }
}

// Polish comes before English, the order in which the language target splits its input.
void languageSeeds(const fs::path& assets)
{
    const std::string pl = fuzz::readFile((assets / "langs/pl.json").string());
    const std::string en = fuzz::readFile((assets / "langs/en.json").string());
    seed("language", "game.json", pl + std::string(fuzz::kFileSeparator) + en);
    // Holds raw UTF-8 beside an escaped letter, a number where a text is looked up, and a nested
    // array.
    seed("language", "small.json",
         std::string(R"({"IDS_PRIVACY_MSG": "Prywatność \u00f3", "IDS_MENU_ITEM_RAID": 3, "IDS_X": [1, {"a": null}]})") +
             std::string(fuzz::kFileSeparator) + R"({"IDS_PRIVACY_MSG": "Privacy", "IDS_MENU_ITEM_RAID": "Raid"})");
}

void inputScriptSeeds(const fs::path& source)
{
    seed("input_script", "headless_tour.txt", fuzz::readFile((source / "scripts/headless-tour.txt").string()));
    // The closing quit has frame 0 after frame 121, so the script is out of frame order as
    // written, while the target expects ordered delivery.
    seed("input_script", "every_command.txt", R"(# every command once
30 touch down 0 240 400     # touch down|move|up|cancel ID X Y
31 touch move 0 250 410
31 touch up 0 240 400
32 touch cancel 15 -1.5e2 0.25
60 key down space
61 key up SPACE
62 key down f11
90 back
95 tilt 0.2 0 -1
120 background
121 foreground
0 quit
)");
}

void soundSeeds(const fs::path& assets)
{
    platform::SoundBankEntry mono;
    mono.name = "boom_1";
    mono.sampleRate = 22050;
    mono.channels = 1;
    // Loop points count frames: 2 to 6 lies inside the eight frames of this mono sound.
    mono.loopStart = 2;
    mono.loopEnd = 6;
    for (int i = 0; i < 8; ++i)
        mono.samples.push_back(static_cast<int16_t>(i * 4000 - 16000));
    // The eight copied samples make only four stereo frames, so a loop end of 6 would lie outside;
    // loopEnd is set to 0, for which the target checks no loop.
    platform::SoundBankEntry stereo = mono;
    stereo.name = "rain";
    stereo.channels = 2;
    stereo.loopEnd = 0;
    seed("sound_bank", "two_sounds.ckb", bytesOf(platform::SoundBankFile::serialize({mono, stereo})));
    seed("sound_bank", "empty.ckb", bytesOf(platform::SoundBankFile::serialize({})));
    // The game's own bank, cut to its first sounds so the fuzzer stays quick.
    const std::string bank = fuzz::readFile((assets / "audio/sounds/cricket/mainbank.ckb").string());
    std::vector<platform::SoundBankEntry> sounds;
    if (platform::SoundBankFile::parse(reinterpret_cast<const uint8_t*>(bank.data()), bank.size(), sounds))
    {
        // The limit is a multiple of the channel count, so a cut never splits a frame: 64 samples
        // for mono, 128 for stereo.
        for (auto& s : sounds)
            s.samples.resize(std::min<size_t>(s.samples.size(), 64 * s.channels));
        // min keeps resize from growing a short bank with blank sounds.
        sounds.resize(std::min<size_t>(sounds.size(), 6));
        seed("sound_bank", "game_bank_cut.ckb", bytesOf(platform::SoundBankFile::serialize(sounds)));
    }

    std::vector<float> tone;
    // 2205 stereo frames at 22050 Hz last a tenth of a second. Samples are interleaved, the second
    // channel being the first one negated.
    for (int i = 0; i < 2205; ++i)
    {
        const float v = 0.3f * std::sin(static_cast<float>(i) * 0.06f);
        tone.push_back(v);
        tone.push_back(-v);
    }
    const fs::path ogg = g_corpus / "ogg" / "tone.ogg";
    // The Vorbis writer is given a path and does not pass through seed(), so the folder is made
    // and the count raised here.
    fs::create_directories(ogg.parent_path());
    if (audiotools::writeOggVorbis(ogg.string(), tone, 22050, 0.0f, "tone"))
        ++g_written;
    // The game's tracks: their headers and first pages.
    for (const auto& track : filesIn(assets / "audio", ".ogg"))
        seed("ogg", track.filename().string(), fuzz::readFile(track.string()).substr(0, 12000));
}

void imageSeeds(const fs::path& assets)
{
    for (const auto& png : filesIn(assets / "gfx", ".png"))
        if (fs::file_size(png) <= 8192)
            seed("images", png.filename().string(), fuzz::readFile(png.string()));
    for (const auto& sheet : filesIn(assets / "gfx", ".plist"))
    {
        // A few frames of each sheet, with its metadata: whole sheets are too big to mutate quickly.
        ValueMap dict;
        if (!FileUtils::parseValueMap(fuzz::readFile(sheet.string()), dict))
            continue;
        ValueMap few;
        int kept = 0;
        // The first four frames in map order are kept; a sheet with fewer keeps them all.
        for (const auto& [name, frame] : dict["frames"].asValueMap())
            if (kept++ < 4)
                few[name] = frame;
        dict["frames"] = Value(std::move(few));
        const std::string text = FileUtils::serializeValueMap(dict);
        seed("sprite_sheet", sheet.filename().string(), text);
        seed("plist", sheet.filename().string(), text);
    }
}

void storeSeeds(const fs::path& data)
{
    // Must stay in the order of kStores in fuzz_stores.cpp: the parts carry no names, and the
    // target assigns them by position.
    const char* const names[] = {"UserData.dat", "UserConfig.dat", "UserPlay.dat", "UserScores.dat", "UserStats.dat"};
    std::string joined;
    for (size_t i = 0; i < 5; ++i)
    {
        const std::string bytes = data.empty() ? std::string() : fuzz::readFile((data / names[i]).string());
        if (!bytes.empty())
            seed("plist", names[i], bytes);
        // The separator is added even around an empty store, so later ones keep their position.
        // With no data directory, the seed is just four separators.
        joined += (i ? std::string(fuzz::kFileSeparator) : std::string()) + bytes;
    }
    seed("stores", "headless_run.dat", joined);
    // Hand-made: numbers out of range and of the wrong kind, every element kind, a damaged file among sound ones.
    const std::string odd = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>pMissionOrders_1_0</key><integer>99</integer>
<key>pMissionPoints_1_0</key><real>-infinity</real>
<key>prefMissionUnlocked_1_1</key><true/>
<key>pWalletCoins</key><real>1e300</real>
<key>prefSoundVolume</key><string>loud</string>
<key>raw</key><data>AAEC/w==</data>
<key>list</key><array><integer>1</integer><date>2024-01-01T00:00:00Z</date></array>
</dict></plist>
)";
    // The unclosed document is the third part, so it lands in UserPlay.dat between stores that are
    // well-formed.
    seed("stores", "odd_values.dat", odd + std::string(fuzz::kFileSeparator) + odd + std::string(fuzz::kFileSeparator) +
                                         "<plist><dict><key>a</key>" + std::string(fuzz::kFileSeparator) + odd);
    seed("plist", "odd_values.dat", odd);

    const std::string services = data.empty() ? std::string() : fuzz::readFile((data / "GameServices.dat").string());
    if (!services.empty())
        seed("game_services", "headless_run.dat", services);
    // Mixes both line endings, percent escapes, a negative score, a huge number, nan, a blank line
    // and an unknown one.
    seed("game_services", "hand_made.dat",
         "harrowfell-game-services 1\r\nplayer 1\nscore RAID 1234\nscore na%20me%25 -5\n"
         "achievement ACH_COINS 0 41.5\nachievement ACH_X 1 1e308\nachievement ACH_NAN 0 nan\n\nbogus line\n");
}

} // namespace

int main(int argc, char** argv)
{
    // DATA_DIR must be passed even when there is none: an empty argument makes an empty path,
    // which storeSeeds tests for.
    if (argc != 5)
    {
        std::cerr << "usage: fuzz_seeds SOURCE_DIR ASSET_DIR DATA_DIR CORPUS_DIR\n";
        return 2;
    }
    const fs::path source = argv[1], assets = argv[2], data = argv[3];
    g_corpus = argv[4];
    tmxSeeds(assets);
    missionSeeds(assets);
    languageSeeds(assets);
    inputScriptSeeds(source);
    soundSeeds(assets);
    imageSeeds(assets);
    storeSeeds(data);
    AutoreleasePool::getInstance().clear();
    std::cout << "fuzz_seeds: " << g_written << " seeds in " << g_corpus.string() << "\n";
    return g_written > 0 ? 0 : 1;
}
