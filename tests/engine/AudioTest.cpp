/*
 * Plays generated sine tones through the engine and listens to the mixed output, so that volume,
 * pausing, stopping and looping are judged by what reaches the device. Tones are made as MP3 files
 * in a scratch folder, a hook on the mixer collects samples, and the strength of a pitch in them
 * is given as a multiple of one tone's level. Where there is no device to listen to, the tests go
 * by the engine's own lists of effects instead.
 */
#include "engine/audio/Audio.h"
#include "Classes/foundation/CustomActions.h"
#include "tests/support/ScratchAssetsTest.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <complex>
#include <condition_variable>
#include <numbers>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

constexpr int kRate = 44100;
// Low enough that 32 tones at once, at most 32 * 0.02 = 0.64 of full scale, are not clipped.
constexpr double kToneLevel = 0.02;

class HostWithSpeaker : public SteppedHost {
public:
    using SteppedHost::SteppedHost;
    bool hasSpeaker() override { return true; }
};

// The left channel of what the device is given.
class Microphone {
public:
    std::vector<double> record(double seconds)
    {
        // Must be set before the hook is, as the audio thread reads it from the first call on. For
        // 0.1 seconds it is 4410 samples.
        wanted_ = static_cast<std::size_t>(seconds * kRate);
        Mix_SetPostMix(hear, this);
        {
            std::unique_lock lock(mutex_);
            // The limit turns a device that delivers nothing into a failure instead of a hang.
            EXPECT_TRUE(
                full_.wait_for(lock, std::chrono::minutes(1), [this] { return heard_.size() == wanted_; }));
        }
        // Done after the mutex is released: SDL_mixer takes its audio lock here, which the audio
        // thread holds while `hear` waits for the mutex, so holding both would deadlock. Once this
        // returns, `hear` no longer runs and the samples can be read without the mutex.
        Mix_SetPostMix(nullptr, nullptr);
        return heard_;
    }

private:
    static void hear(void* self, Uint8* bytes, int length)
    {
        auto& microphone = *static_cast<Microphone*>(self);
        const std::lock_guard lock(microphone.mutex_);
        const auto* samples = reinterpret_cast<const Sint16*>(bytes);
        // Two channels of 16-bit samples are interleaved, so length / 2 counts samples and every
        // second one is the left channel's. Stopping at wanted_ matters because the waiting side
        // tests for exactly that size.
        for (int index = 0; index < length / 2 && microphone.heard_.size() < microphone.wanted_; index += 2)
            microphone.heard_.push_back(samples[index] / 32768.0);
        microphone.full_.notify_one();
    }

    std::mutex mutex_;
    std::condition_variable full_;
    std::vector<double> heard_;
    std::size_t wanted_ = 0;
};

// How loud this pitch is, as a multiple of one tone.
double tonesOf(int hertz, const std::vector<double>& samples)
{
    // A single bin of a Fourier transform. A sine of amplitude A sums to about A * n / 2, hence
    // the doubling at the end. In 0.1 seconds, pitches that are multiples of 10 Hz make whole
    // turns and so do not leak into one another.
    std::complex<double> sum;
    for (std::size_t index = 0; index < samples.size(); ++index)
        sum += samples[index] *
               std::polar(1.0, 2 * std::numbers::pi * hertz * static_cast<double>(index) / kRate);
    return 2 * std::abs(sum) / static_cast<double>(samples.size()) / kToneLevel;
}

// A tone of that pitch, as an MP3 file in `folder`; gives its name.
std::string makeTone(const std::filesystem::path& folder, int hertz, double seconds, int rate = kRate)
{
    std::string name = std::to_string(hertz) + ".mp3";
    std::ostringstream command;
    // Without -D, sox could add dither noise to so quiet a tone. Streaming a path puts it in
    // quotes, so a folder with spaces in its name survives the shell. A later tone of the same
    // pitch replaces the earlier file.
    command << "sox -D -r " << rate << " -n -b 16 -c 1 " << folder / "tone.wav"
            << " synth " << seconds << " sine " << hertz << " vol " << kToneLevel << " && lame --quiet -V 2 "
            << folder / "tone.wav" << ' ' << folder / name;
    EXPECT_EQ(std::system(command.str().c_str()), 0);
    return name;
}

class Sound : public ScratchFolder, public testing::Test {
protected:
    explicit Sound(const char* driver = "dummy")
    {
        // SDL reads this when audio is started, so it has to be set before the engine is made. The
        // dummy driver takes sound at the usual pace without a device.
        setenv("SDL_AUDIODRIVER", driver, 1);
        running = std::make_unique<engine::Engine>(speakerHost);
    }

    std::string tone(int hertz, double seconds, int rate = kRate) const
    {
        return makeTone(folder, hertz, seconds, rate);
    }

    // Checks just the pitches it is given, so one that should be silent must be listed with level
    // 0.
    static void expectHeard(const std::map<int, double>& tones)
    {
        const auto samples = Microphone().record(0.1);
        for (const auto& [hertz, level] : tones)
            EXPECT_NEAR(tonesOf(hertz, samples), level, 0.1) << hertz << " Hz";
    }

    // Declared before the engine, so that it is destroyed after it. `folder` is ready by now, as
    // it comes from a base class.
    HostWithSpeaker speakerHost{{.seed = 1, .dataFolder = {}, .assetFolder = folder, .locale = "en"}};
    std::unique_ptr<engine::Engine> running;
};

TEST_F(Sound, MusicAndEffectsHaveTheirOwnVolumePauseAndStop)
{
    audio().playMusic(tone(300, 1));
    // Recorded at half the device's rate: played without conversion it would sound at 1000 Hz, not
    // at 500.
    audio().playMusic(tone(500, 1, 22050));
    audio().playEffect(tone(900, 1), true);
    expectHeard({{300, 0}, {500, 1}, {900, 1}});

    audio().setMusicVolume(0.3F);
    audio().pauseAllEffects();
    expectHeard({{500, 0.3}, {900, 0}});

    audio().pauseMusic();
    audio().setEffectsVolume(0.5);
    audio().resumeAllEffects();
    // Started after the volume was halved, so the setting must reach new effects as well as
    // resumed ones.
    audio().playEffect(tone(700, 1), true);
    expectHeard({{500, 0}, {700, 0.5}, {900, 0.5}});

    audio().resumeMusic();
    audio().stopAllEffects();
    expectHeard({{500, 0.3}, {700, 0}, {900, 0}});

    audio().stopMusic();
    expectHeard({{500, 0}});
}

TEST_F(Sound, AVoiceIsCutAtTheEndOfItsStepButNotWhenItsNodeIsStopped)
{
    const std::string voices[] = {tone(500, 60), tone(700, 60), tone(900, 60)};
    Scene* stage = Scene::create();
    director().replaceScene(stage);
    const auto playFrames = [this](int count) {
        for (; count > 0; --count) {
            speakerHost.stepFrame();
            running->update();
        }
    };
    stage->run(sequence(SoundAction::create(voices[0], 2), SoundAction::create(voices[1], 2),
                        SoundAction::create(voices[2], 2)));
    // A step lasts 2 seconds, or 120 frames, though its file lasts 60 seconds. After 115 frames
    // the first voice still sounds; after 125 the second has taken over.
    playFrames(115);
    expectHeard({{500, 1}, {700, 0}});
    playFrames(10);
    expectHeard({{500, 0}, {700, 1}});
    stage->stopAllActions();
    // Five seconds, well past the end of the second step: the stopped sequence neither cuts its
    // voice nor starts the third.
    playFrames(300);
    expectHeard({{700, 1}, {900, 0}});
}

TEST_F(Sound, ThirtyTwoEffectsSoundAtOnceAndStopOneByOne)
{
    std::map<int, double> expected;
    std::map<int, engine::SoundId> ids;
    // The pitches run from 200 to 3300 Hz.
    for (int hertz = 200; expected.size() < 32; hertz += 100) {
        ids[hertz] = audio().playEffect(tone(hertz, 1), true);
        expected[hertz] = 1;
    }
    // One more than 32: none of the loops already sounding may give way to it.
    audio().playEffect(tone(5000, 1), true);
    audio().stopEffect(ids[700]);
    expected[700] = 0;
    expectHeard(expected);
}

TEST_F(Sound, AnEffectEndsAndItsStaleIdStopsNothing)
{
    const engine::SoundId stale = audio().playEffect(tone(400, 0.2));
    Microphone().record(0.3);
    expectHeard({{400, 0}});
    // If the new effect got the old id, stopping the ended one would silence it.
    EXPECT_NE(audio().playEffect(tone(600, 1), true), stale);
    audio().stopEffect(stale);
    // Zero is what playEffect returns when a sound cannot start.
    audio().stopEffect(0);
    expectHeard({{600, 1}});
}

TEST_F(Sound, AFloodOfEffectsSparesTheLoopsAndTheNewest)
{
    audio().playEffect(tone(600, 1), true);
    const std::string quiet = tone(50, 5);
    for (int count = 0; count < 200; ++count)
        audio().playEffect(quiet);
    audio().playEffect(tone(800, 30));
    expectHeard({{600, 1}, {800, 1}});
}

// A gap would be a run of silence, and would put the next pass out of step with this one.
TEST_F(Sound, ALoopJoinsWithoutAGap)
{
    audio().playMusic(tone(430, 0.2));
    const auto samples = Microphone().record(1);
    EXPECT_NEAR(tonesOf(430, samples), 1, 0.05);
    const auto quiet = [](double sample, double limit) { return std::abs(sample) < limit; };
    // Near its zero crossings a 430 Hz tone stays under a tenth of its level for three or four
    // samples, so ten in a row can only be a gap.
    EXPECT_EQ(std::search_n(samples.begin(), samples.end(), 10, kToneLevel / 10, quiet), samples.end());
}

TEST_F(Sound, MissingAndDamagedFilesAreReportedAndSilent)
{
    const std::string whole = engine::readFile(folder / tone(400, 1));
    write("empty.mp3", "");
    write("text.mp3", std::string(5000, 'x'));
    write("cut.mp3", whole.substr(0, whole.size() / 2));
    for (const char* file : {"absent.mp3", "empty.mp3", "text.mp3"})
        EXPECT_EQ(audio().playEffect(file, true), 0U);
    audio().playMusic("empty.mp3");
    // The list grows at every failed try, so empty.mp3 is on it twice, once as an effect and once
    // as music.
    EXPECT_THAT(speakerHost.missing, ElementsAre("absent.mp3", "empty.mp3", "text.mp3", "empty.mp3"));
    EXPECT_THAT(speakerHost.sounds, IsEmpty());
    EXPECT_THAT(audio().loopingEffects(), IsEmpty());

    audio().playEffect("cut.mp3", true); // plays as far as it goes
    EXPECT_GT(tonesOf(400, Microphone().record(0.1)), 0.5);
    // Runs the loop on past the point where its file breaks off; the recording need only complete.
    Microphone().record(1);
}

class NoDevice : public Sound {
protected:
    // Asks SDL for a driver it does not have. The host still claims a speaker, so it is opening
    // the audio that fails.
    NoDevice() : Sound("none") {}
};

TEST_F(NoDevice, IsSilentButKeepsTheBooks)
{
    audio().playMusic(tone(300, 0.2));
    const engine::SoundId first = audio().playEffect(tone(400, 0.2), true);
    audio().playEffect(tone(500, 0.2), true);
    audio().pauseAllEffects();
    audio().stopEffect(first);
    // Music is not counted among the effects, and a paused loop stays on the list until it is
    // stopped.
    EXPECT_THAT(audio().loopingEffects(), ElementsAre("500.mp3"));
    EXPECT_THAT(speakerHost.sounds, ElementsAre("300.mp3", "400.mp3", "500.mp3"));
}

// The stepped host has no device, but times every effect on its own clock, so that a test can tell what still
// plays.
class TimedSound : public ScratchFolder, public testing::Test {
protected:
    void play(double seconds)
    {
        for (long frames = std::lround(seconds * 60); frames > 0; --frames) {
            host.stepFrame();
            running->update();
        }
    }

    SteppedHost host{{.seed = 1, .dataFolder = {}, .assetFolder = folder, .locale = "en"}};
    std::unique_ptr<engine::Engine> running = std::make_unique<engine::Engine>(host);
};

TEST_F(TimedSound, AnEffectPlaysForItsLengthExceptWhilePausedAndALoopUntilStopped)
{
    audio().playEffect(makeTone(folder, 400, 1));
    const engine::SoundId loop = audio().playEffect(makeTone(folder, 500, 0.2), true);
    play(0.5);
    EXPECT_THAT(audio().playingEffects(), UnorderedElementsAre("400.mp3", "500.mp3"));
    audio().pauseAllEffects();
    play(2);
    audio().resumeAllEffects();
    // The effect has now played 0.5 + 0.45 = 0.95 of its 1 second, the pause not counted; the next
    // 0.1 takes it past its end.
    play(0.45);
    EXPECT_THAT(audio().playingEffects(), UnorderedElementsAre("400.mp3", "500.mp3"));
    play(0.1);
    EXPECT_THAT(audio().playingEffects(), ElementsAre("500.mp3"));
    audio().stopEffect(loop);
    EXPECT_THAT(audio().playingEffects(), IsEmpty());
}

} // namespace
