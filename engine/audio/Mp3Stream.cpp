/*
 * Turns an MP3 file into samples of one fixed format: mpg123 decodes blocks, and an SDL audio
 * stream converts them and holds them until they are read. Reading pulls in blocks until enough
 * bytes wait or the input ends. The input ends before the sound does, since converted samples may
 * still be waiting, so the two ends have separate flags.
 */
#include "engine/audio/Mp3Stream.h"

#include "engine/base/Assets.h"

#include <array>

namespace engine {

Mp3Stream::Mp3Stream(const std::filesystem::path& file, bool loop)
    : decoder_(mpg123_new(nullptr, nullptr), mpg123_delete), converted_(nullptr, SDL_FreeAudioStream),
      loop_(loop)
{
    // Dropping the encoder's padding lets a loop join without a gap.
    mpg123_param(decoder_.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The file keeps its own sample rate here; the SDL stream below brings it to kRate.
    if (mpg123_open_fixed(decoder_.get(), file.c_str(), MPG123_STEREO, MPG123_ENC_SIGNED_16) != MPG123_OK ||
        mpg123_getformat(decoder_.get(), &rate, &channels, &encoding) != MPG123_OK)
        throw AssetError("it holds no MP3 sound that can be read");
    converted_.reset(
        SDL_NewAudioStream(kFormat, channels, static_cast<int>(rate), kFormat, kChannels, kRate));
    if (!converted_)
        throw AssetError(SDL_GetError());
}

double Mp3Stream::secondsOf(const std::filesystem::path& file)
{
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> decoder(mpg123_new(nullptr, nullptr),
                                                                           mpg123_delete);
    mpg123_param(decoder.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0);
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    // The rate is checked because it divides below, and the scan goes through the whole file so
    // that the length is not an estimate.
    if (mpg123_open(decoder.get(), file.c_str()) != MPG123_OK ||
        mpg123_getformat(decoder.get(), &rate, &channels, &encoding) != MPG123_OK || rate <= 0 ||
        mpg123_scan(decoder.get()) != MPG123_OK)
        throw AssetError("it holds no MP3 sound that can be read");
    const off_t samples = mpg123_length(decoder.get());
    mpg123_close(decoder.get());
    // 88200 samples per channel at 44100 a second last 2 seconds; a negative length, which is an
    // error, gives 0.
    return samples > 0 ? static_cast<double>(samples) / static_cast<double>(rate) : 0;
}

void Mp3Stream::read(void* samples, int bytes)
{
    while (!decodedAll_ && SDL_AudioStreamAvailable(converted_.get()) < bytes)
        decodeMore();
    // The last samples may fill only part of the buffer. The sound is finished at the next read,
    // which gets nothing.
    if (SDL_AudioStreamGet(converted_.get(), samples, bytes) <= 0)
        finished_ = true;
}

void Mp3Stream::decodeMore()
{
    // 1152 samples of 2 channels and 2 bytes each.
    std::array<unsigned char, 4608> block; // one frame
    std::size_t length = 0;
    const int status = mpg123_read(decoder_.get(), block.data(), block.size(), &length);
    const bool kept = SDL_AudioStreamPut(converted_.get(), block.data(), static_cast<int>(length)) == 0;
    passHadSound_ = passHadSound_ || length > 0;
    if (kept && (status == MPG123_OK || status == MPG123_NEW_FORMAT))
        return;
    // Rewinds only if this pass gave any sound; a file that decodes to nothing would otherwise
    // keep read() looping for ever.
    if (kept && loop_ && passHadSound_ && mpg123_seek(decoder_.get(), 0, SEEK_SET) >= 0) {
        passHadSound_ = false;
        return;
    }
    // Makes the converter give out the samples it holds back while waiting for more input.
    SDL_AudioStreamFlush(converted_.get());
    decodedAll_ = true;
}

} // namespace engine
