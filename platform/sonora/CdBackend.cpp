// Audio-CD tracks through libcdio and libcdio-paranoia. Nothing of cdio leaves this file.

#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <sys/stat.h>

#include <cctype>
#include <new>

#include "platform/sonora/CdFile.h"
#include "platform/sonora/PcmSink.h"

namespace sonora {

namespace {

const char kAddressPrefix[] = "wmpcd://";
constexpr int kCdRate = 44100;
constexpr int kCdChannels = 2;
constexpr int kSamplesPerSector = CDIO_CD_FRAMESIZE_RAW / 2;

// A drive is a block device and an image a regular file. Anything else is no disc, and the CD
// library's own open of it could wait for ever (a pipe named .cue). A source that is not there
// is left to the library, which says so.
bool MayBeDisc(const std::string& source) {
    struct stat info {};
    return source.empty() || stat(source.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISBLK(info.st_mode);
}

bool IsNumber(const std::string& text) {
    if (text.empty() || text.size() > 2) return false;
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

struct CdioDestroy {
    void operator()(CdIo_t* cdio) const { cdio_destroy(cdio); }
};
struct DriveClose {
    void operator()(cdrom_drive_t* drive) const { cdio_cddap_close_no_free_cdio(drive); }
};
struct ParanoiaFree {
    void operator()(cdrom_paranoia_t* paranoia) const { cdio_paranoia_free(paranoia); }
};

// Reads sectors first..last of a disc into the sink: through paranoia where the source is a
// drive it knows, else sector by sector as the source gives them (CD images).
class TrackReader {
public:
    TrackReader(CdIo_t* cdio, PcmSink& sink) : cdio_(cdio), sink_(sink) {}

    EAudioErrorCode Read(lsn_t first, lsn_t last) {
        char* message = nullptr;
        std::unique_ptr<cdrom_drive_t, DriveClose> drive(cdio_cddap_identify_cdio(cdio_, CDDA_MESSAGE_FORGETIT, &message));
        if (message) cdio_free(message);
        if (drive && cdio_cddap_open(drive.get()) == 0) return ReadWithParanoia(drive.get(), first, last);
        return ReadPlain(first, last);
    }

private:
    EAudioErrorCode ReadWithParanoia(cdrom_drive_t* drive, lsn_t first, lsn_t last) {
        std::unique_ptr<cdrom_paranoia_t, ParanoiaFree> paranoia(cdio_paranoia_init(drive));
        if (!paranoia) return ReadPlain(first, last);
        cdio_paranoia_modeset(paranoia.get(), PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
        cdio_paranoia_seek(paranoia.get(), first, SEEK_SET);
        for (lsn_t sector = first; sector <= last; ++sector) {
            const int16_t* samples = cdio_paranoia_read(paranoia.get(), nullptr);
            if (!samples) return AUDIO_READ_FAILED;
            if (!sink_.WriteInterleaved16(samples, kSamplesPerSector / kCdChannels)) return AUDIO_RESAMPLE_FAILED;
        }
        return AUDIO_NO_ERROR;
    }

    EAudioErrorCode ReadPlain(lsn_t first, lsn_t last) {
        constexpr lsn_t kSectorsPerRead = 64;
        std::vector<short> samples(static_cast<std::size_t>(kSectorsPerRead) * kSamplesPerSector);
        for (lsn_t sector = first; sector <= last; sector += kSectorsPerRead) {
            const lsn_t count = std::min<lsn_t>(kSectorsPerRead, last - sector + 1);
            if (cdio_read_audio_sectors(cdio_, samples.data(), sector, static_cast<uint32_t>(count)) != DRIVER_OP_SUCCESS)
                return AUDIO_READ_FAILED;
            if (!sink_.WriteInterleaved16(samples.data(), static_cast<int>(count) * kSamplesPerSector / kCdChannels))
                return AUDIO_RESAMPLE_FAILED;
        }
        return AUDIO_NO_ERROR;
    }

    CdIo_t* cdio_;
    PcmSink& sink_;
};

}  // namespace

bool CdFile::ParseAddress(const std::string& path, std::string& source, int& track) {
    const std::size_t prefix = path.find(kAddressPrefix);
    if (prefix == std::string::npos) return false;
    const std::string rest = path.substr(prefix + sizeof kAddressPrefix - 1);
    std::string number = rest;
    source.clear();
    const std::size_t slash = rest.rfind('/');
    if (slash != std::string::npos) {
        source = rest.substr(0, slash);
        number = rest.substr(slash + 1);
        if (source.empty()) return false;
    }
    if (!IsNumber(number)) return false;
    track = std::stoi(number);
    return track >= 1;
}

EErrorCode CdFile::LoadFromFile(std::string path, int samplesPerBuffer, bool forAnalysis) {
    Clear();
    SetFilename(path);
    std::string source;
    int track = 0;
    if (!ParseAddress(path, source, track)) return Fail(EC_FILE_NOT_FOUND, AUDIO_BAD_ADDRESS);
    if (!MayBeDisc(source)) return Fail(EC_CANNOT_OPEN, AUDIO_NO_DISC);
    try {
        cdio_loglevel_default = CDIO_LOG_ASSERT;
        std::unique_ptr<CdIo_t, CdioDestroy> cdio(cdio_open(source.empty() ? nullptr : source.c_str(), DRIVER_UNKNOWN));
        if (!cdio) return Fail(EC_CANNOT_OPEN, AUDIO_NO_DISC);
        const track_t first = cdio_get_first_track_num(cdio.get());
        const track_t count = cdio_get_num_tracks(cdio.get());
        if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || track < first || track >= first + count)
            return Fail(EC_FILE_NOT_FOUND, AUDIO_NO_SUCH_TRACK);
        const auto number = static_cast<track_t>(track);
        if (cdio_get_track_format(cdio.get(), number) != TRACK_FORMAT_AUDIO) return Fail(EC_WRONG_HEADER, AUDIO_NOT_AUDIO_TRACK);
        const lsn_t firstSector = cdio_get_track_lsn(cdio.get(), number);
        const lsn_t lastSector = cdio_get_track_last_lsn(cdio.get(), number);
        if (firstSector == CDIO_INVALID_LSN || lastSector == CDIO_INVALID_LSN || lastSector < firstSector)
            return Fail(EC_EXCEPTION, AUDIO_READ_FAILED);
        // A damaged cue sheet can place a track before the disc's first sector or past its
        // lead-out; the reader would retry those missing sectors without end.
        const lsn_t leadOut = cdio_get_disc_last_lsn(cdio.get());
        if (firstSector < 0 || (leadOut != CDIO_INVALID_LSN && lastSector >= leadOut))
            return Fail(EC_EXCEPTION, AUDIO_READ_FAILED);

        std::unique_ptr<PcmSink> sink = BeginTracks(kCdRate, kCdChannels, samplesPerBuffer, forAnalysis);
        if (!sink) return Fail(EC_EXCEPTION, AUDIO_RESAMPLE_FAILED);
        const EAudioErrorCode read = TrackReader(cdio.get(), *sink).Read(firstSector, lastSector);
        if (read != AUDIO_NO_ERROR) return Fail(EC_EXCEPTION, read);
        return FinishTracks(*sink, forAnalysis);
    } catch (const std::bad_alloc&) {
        return Fail(EC_EXCEPTION, AUDIO_OUT_OF_MEMORY);
    }
}

}  // namespace sonora
