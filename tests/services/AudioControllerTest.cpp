/*
 * Tests AudioController through a back-end that writes each call it receives into a log, so a test
 * can tell what was passed on and what was held back. Settings start in StorageConfig, are read
 * and clamped by init, and then decide which operations reach the back-end. In the other
 * direction, music notifications enter the controller and are handed to its listeners. The fixture
 * owns the log and hands the back-end to the controller, and term ends that link.
 */
#include "AudioController.h"
#include "ServicesFixture.h"
#include "StorageConfig.h"

#include <functional>

namespace
{

/// A back-end that records what reaches it.
class RecordingAudio : public AudioInterface
{
public:
    // Holds a plain pointer to the log, so the log must outlive this object.
    explicit RecordingAudio(std::vector<std::string>* log) : m_log(log) {}
    void init() override { note("init"); }
    void term() override { note("term"); }
    void refresh(float) override { note("refresh"); }
    void preloadMusic(const std::string& n) override { note("preloadMusic " + n); }
    void preloadSound(const std::string& n) override { note("preloadSound " + n); }
    int playMusic(const std::string& n, bool) override
    {
        note("playMusic " + n);
        // 11 here and 22 for sounds are made-up ids: seeing them come back proves the controller
        // returned the back-end's own answer, and neither can be confused with the -1 of a refused
        // call.
        return 11;
    }
    void pauseMusic(int) override { note("pauseMusic"); }
    void resumeMusic(int) override { note("resumeMusic"); }
    void stopMusic(int id) override { note("stopMusic " + std::to_string(id)); }
    void stopMusics() override { note("stopMusics"); }
    int playSound(const std::string& n, bool) override
    {
        note("playSound " + n);
        return 22;
    }
    void pauseSound(int) override { note("pauseSound"); }
    void resumeSound(int) override { note("resumeSound"); }
    void stopSound(int) override { note("stopSound"); }
    void pauseSounds() override { note("pauseSounds"); }
    void resumeSounds() override { note("resumeSounds"); }
    void stopSounds() override { note("stopSounds"); }
    void pauseAll() override { note("pauseAll"); }
    void resumeAll() override { note("resumeAll"); }
    void stopAll() override { note("stopAll"); }
    // std::to_string prints a float with six decimals, hence expectations such as "0.500000".
    void setSoundVolume(int id, float v) override { note("soundVolume " + std::to_string(id) + " " + std::to_string(v)); }
    void setMusicVolume(int id, float v) override { note("musicVolume " + std::to_string(id) + " " + std::to_string(v)); }
    void setSoundSpeed(int, float) override { note("soundSpeed"); }
    void setSoundPitch(int, float) override { note("soundPitch"); }
    void setSoundLoop(int, int) override { note("soundLoop"); }

private:
    void note(std::string s) { m_log->push_back(std::move(s)); }
    std::vector<std::string>* m_log;
};

struct Tracker : AudioListener
{
    std::vector<std::string> heard;
    void onMusicStarted(int id) override { heard.push_back("started " + std::to_string(id)); }
    void onMusicFinished(int id) override { heard.push_back("finished " + std::to_string(id)); }
};

class AudioControllerTest : public ServicesTest
{
protected:
    void SetUp() override
    {
        ServicesTest::SetUp();
        config = StorageConfig::getInstance();
        controller = std::make_unique<AudioController>(new RecordingAudio(&log));
    }
    void TearDown() override
    {
        // One test has already called term by this point, so a second call must be harmless.
        controller->term();
        controller.reset();
        ServicesTest::TearDown();
    }

    // Declared before the controller and so destroyed after it, as the back-end may still write to
    // it while being shut down.
    std::vector<std::string> log;
    StorageConfig* config = nullptr;
    std::unique_ptr<AudioController> controller;
};

} // namespace

TEST_F(AudioControllerTest, InitReadsTheStoreAndWritesBackClampedVolumes)
{
    // One volume lies above the range and one below: 1.7 becomes 1.0 and -0.2 becomes 0.0, both in
    // the controller and in the store.
    config->setFloatForKey("prefMusicVolume", 1.7f);
    config->setFloatForKey("prefSoundVolume", -0.2f);
    config->setBoolForKey("prefMusic", false);
    controller->init();
    EXPECT_FALSE(controller->isMusicEnabled());
    EXPECT_TRUE(controller->isSoundEnabled());
    EXPECT_FLOAT_EQ(controller->getMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(controller->getSoundVolume(), 0.0f);
    EXPECT_FLOAT_EQ(config->getFloatForKey("prefMusicVolume", -1), 1.0f);
    EXPECT_FLOAT_EQ(config->getFloatForKey("prefSoundVolume", -1), 0.0f);
    // The id -1 stands for no single track or sound. Music comes first, and its volume is sent
    // even though music is switched off.
    EXPECT_EQ(log, (std::vector<std::string>{"musicVolume -1 1.000000", "soundVolume -1 0.000000"}));
}

TEST_F(AudioControllerTest, AbsentVolumesStartAtThreeQuartersAndAreStored)
{
    controller->init();
    EXPECT_FLOAT_EQ(controller->getSoundVolume(), 0.75f);
    EXPECT_TRUE(config->hasKey("prefSoundVolume"));
    // The default of -1 is outside the volume range, so 0.75 can only have come from the store.
    EXPECT_FLOAT_EQ(config->getFloatForKey("prefSoundVolume", -1), 0.75f);
    EXPECT_FLOAT_EQ(config->getFloatForKey("prefMusicVolume", -1), 0.75f);
}

TEST_F(AudioControllerTest, SwitchedOffKindsIgnoreTheirOperations)
{
    controller->init();
    using Op = std::function<void(AudioController&)>;
    struct Case
    {
        const char* expected;
        bool music; // governed by the music switch (else the sound switch)
        Op op;
    };
    // Each row pairs an operation with the first log entry it should cause. Where the recorder
    // notes an id, as in "stopMusic 1", the text includes it.
    const std::vector<Case> cases = {
        {"preloadMusic m", true, [](AudioController& c) { c.preloadMusic("m"); }},
        {"playMusic m", true, [](AudioController& c) { c.playMusic("m", true); }},
        {"pauseMusic", true, [](AudioController& c) { c.pauseMusic(1); }},
        {"resumeMusic", true, [](AudioController& c) { c.resumeMusic(1); }},
        {"stopMusic 1", true, [](AudioController& c) { c.stopMusic(1); }},
        {"stopMusics", true, [](AudioController& c) { c.stopMusics(); }},
        {"preloadSound s", false, [](AudioController& c) { c.preloadSound("s"); }},
        {"playSound s", false, [](AudioController& c) { c.playSound("s", false); }},
        {"pauseSound", false, [](AudioController& c) { c.pauseSound(1); }},
        {"resumeSound", false, [](AudioController& c) { c.resumeSound(1); }},
        {"stopSound", false, [](AudioController& c) { c.stopSound(1); }},
        {"pauseSounds", false, [](AudioController& c) { c.pauseSounds(); }},
        {"resumeSounds", false, [](AudioController& c) { c.resumeSounds(); }},
        {"stopSounds", false, [](AudioController& c) { c.stopSounds(); }},
        {"soundSpeed", false, [](AudioController& c) { c.setSoundSpeed(1, 1); }},
        {"soundPitch", false, [](AudioController& c) { c.setSoundPitch(1, 1); }},
        {"soundLoop", false, [](AudioController& c) { c.setSoundLoop(1, 1); }},
    };
    // On runs first, proving that each operation can reach the back-end at all; without that, the
    // silence in the off round would mean little.
    for (bool on : {true, false})
    {
        controller->setMusicEnabled(on);
        controller->setSoundEnabled(on);
        for (const Case& c : cases)
        {
            log.clear();
            c.op(*controller);
            // Looks at the first entry and not the whole log, because playMusic is followed by a
            // volume call.
            const bool reached = !log.empty() && log[0] == c.expected;
            EXPECT_EQ(reached, on) << c.expected << (on ? " while on" : " while off");
        }
        // These three act on both kinds, so neither switch may hold them back and the log must
        // match in both rounds.
        for (const char* always : {"pauseAll", "resumeAll", "stopAll"})
        {
            log.clear();
            if (std::string(always) == "pauseAll")
                controller->pauseAll();
            else if (std::string(always) == "resumeAll")
                controller->resumeAll();
            else
                controller->stopAll();
            EXPECT_EQ(log, std::vector<std::string>{always});
        }
    }
    // The loop ended with both switches off, so the result is -1 instead of the recorder's 11 and
    // 22.
    EXPECT_EQ(controller->playMusic("m", true), -1);
    EXPECT_EQ(controller->playSound("s", true), -1);
}

TEST_F(AudioControllerTest, PlayMusicAppliesTheKeptVolumeAndSwitchesPersistOnlyOnChange)
{
    controller->init();
    controller->setMusicVolume(0.5f);
    log.clear();
    EXPECT_EQ(controller->playMusic("m", false), 11);
    // The volume set earlier is applied to the new id after playback starts, as there is no id to
    // address before that.
    EXPECT_EQ(log, (std::vector<std::string>{"playMusic m", "musicVolume 11 0.500000"}));

    // Saving clears the changed flag, which gives the next checks a known start: after it, any
    // write shows up.
    config->save();
    ASSERT_FALSE(config->isChanged());
    controller->setSoundEnabled(true);
    controller->setMusicEnabled(true);
    EXPECT_FALSE(config->isChanged()) << "a switch set to its value writes nothing";
    controller->setSoundEnabled(false);
    EXPECT_TRUE(config->isChanged());
    EXPECT_FALSE(config->isSoundEnabled());
}

TEST_F(AudioControllerTest, MusicNotificationsReachListenersInOrderAndTermDetaches)
{
    controller->init();
    Tracker a;
    Tracker b;
    controller->addListener(&a);
    controller->addListener(&b);
    // Adding the same listener twice is allowed and makes it hear each event twice. One
    // removeListener takes out both entries, so "finished 3" reaches b alone.
    controller->addListener(&a);
    controller->onMusicStarted(3);
    controller->removeListener(&a);
    controller->onMusicFinished(3);
    EXPECT_EQ(a.heard, (std::vector<std::string>{"started 3", "started 3"}));
    EXPECT_EQ(b.heard, (std::vector<std::string>{"started 3", "finished 3"}));
    // Fetched before term, after which getInterface returns null; the pointer is not used again
    // once term has run.
    AudioInterface* audio = controller->getInterface();
    ASSERT_EQ(audio->getListener(), controller.get());
    log.clear();
    controller->term();
    EXPECT_EQ(log, std::vector<std::string>{"term"});
    EXPECT_EQ(controller->getInterface(), nullptr);
    EXPECT_EQ(controller->playSound("s", false), -1) << "without a back-end nothing plays";
}
