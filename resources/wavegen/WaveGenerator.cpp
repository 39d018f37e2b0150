// Synthesises the program's nine short sound effects and writes them as wave files into the folder
// given on the command line. Everything is computed here, so the build needs no recorded samples,
// and the noise comes from a fixed seed so every build writes the same bytes.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;
constexpr int bitsPerSample = 16;
constexpr int headerBytes = 44;
constexpr double pi = std::numbers::pi;
// All nine together stay small enough to ship beside the executable without a second thought.
constexpr std::uintmax_t maxTotalBytes = 300 * 1000;
// Qt 6.4's QSoundEffect on PulseAudio loses about the first 20 ms of a sound, and stops its
// stream as soon as the last sample is handed over, dropping the ~130 ms still buffered. Silence
// at both ends gives those losses nothing audible to take.
constexpr double leadingSilence = 0.04;
constexpr double trailingSilence = 0.175;

using Samples = std::vector<double>;
using Curve = std::function<double(double)>;

Samples silence(double seconds)
{
    return Samples(static_cast<std::size_t>(std::lround(seconds * sampleRate)), 0.0);
}

// The standard library's distributions are free to differ between implementations, so the noise
// uses its own xorshift generator to keep the clap bytes identical everywhere.
double nextNoise(std::uint32_t &state)
{
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<double>(state) / 2147483647.5 - 1.0;
}

double nextUniform(std::uint32_t &state, double low, double high)
{
    return low + (nextNoise(state) + 1.0) * 0.5 * (high - low);
}

// Adds one voice whose pitch may glide. The phase is accumulated sample by sample because a
// gliding pitch computed as sin(2*pi*f(t)*t) would warble. harmonics[i] is the strength of
// partial i + 1.
void addVoice(Samples &out, double start, double duration, const Curve &frequency,
              const std::vector<double> &harmonics, const Curve &envelope, double gain)
{
    const auto first = static_cast<std::size_t>(std::lround(start * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(duration * sampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double value = 0.0;
        for (std::size_t h = 0; h < harmonics.size(); ++h) {
            // Partials above the Nyquist limit would fold back as harsh aliases.
            if (frequency(t) * static_cast<double>(h + 1) < sampleRate / 2.0)
                value += harmonics[h] * std::sin(phase * static_cast<double>(h + 1));
        }
        // A voice cut off while still ringing would click, so every voice ends with a short fade.
        const double tail = std::min(1.0, static_cast<double>(count - i) / (0.005 * sampleRate));
        out[first + i] += gain * envelope(t) * tail * value;
        phase += 2.0 * pi * frequency(t) / sampleRate;
        phase = std::fmod(phase, 2.0 * pi * 64.0);
    }
}

Curve constant(double hertz)
{
    return [hertz](double) {
        return hertz;
    };
}

// A struck note: a short attack so it does not click, then an exponential ring-out.
Curve strike(double attack, double decayRate)
{
    return [attack, decayRate](double t) {
        const double rise = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
        return rise * std::exp(-decayRate * t);
    };
}

// A held note that swells in and falls away smoothly at its end.
Curve hold(double attack, double duration, double release)
{
    return [attack, duration, release](double t) {
        const double rise = std::min(1.0, t / attack);
        const double fall = std::clamp((duration - t) / release, 0.0, 1.0);
        return rise * fall;
    };
}

double noteHertz(int midiNote)
{
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

Samples padded(const Samples &sound)
{
    Samples out = silence(leadingSilence);
    out.insert(out.end(), sound.begin(), sound.end());
    const Samples tail = silence(trailingSilence);
    out.insert(out.end(), tail.begin(), tail.end());
    return out;
}

void applyFades(Samples &samples, double fadeIn, double fadeOut)
{
    const auto inCount = static_cast<std::size_t>(fadeIn * sampleRate);
    const auto outCount = static_cast<std::size_t>(fadeOut * sampleRate);
    for (std::size_t i = 0; i < inCount && i < samples.size(); ++i)
        samples[i] *= static_cast<double>(i) / static_cast<double>(inCount);
    for (std::size_t i = 0; i < outCount && i < samples.size(); ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(outCount);
}

void normalise(Samples &samples, double targetPeak)
{
    double peak = 0.0;
    for (const double s : samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.0) {
        for (double &s : samples)
            s *= targetPeak / peak;
    }
}

// A quick falling zap for switching between practice modes.
Samples laser()
{
    const double duration = 0.28;
    Samples out = silence(duration);
    addVoice(
        out, 0.0, duration, [](double t) { return 220.0 + 1500.0 * std::exp(-7.0 * t); },
        {1.0, 0.3, 0.35, 0.1, 0.12}, strike(0.003, 6.0), 1.0);
    return out;
}

// Bell-like partials: the second and third are what make a chime sound bright rather than pure.
const std::vector<double> bell = {1.0, 0.35, 0.15, 0.05};
// Odd partials only, softer, closer to a wooden bar.
const std::vector<double> mallet = {1.0, 0.0, 0.11, 0.0, 0.04};

// A major arpeggio rising to the octave.
Samples correct1()
{
    Samples out = silence(0.5);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        const bool last = i == 3;
        addVoice(out, 0.08 * i, 0.5 - 0.08 * i, constant(noteHertz(notes[i])), bell,
                 strike(0.004, last ? 7.0 : 10.0), last ? 0.9 : 0.6);
    }
    return out;
}

// A quick mallet triplet that lands on a two-note chord.
Samples correct2()
{
    Samples out = silence(0.5);
    const int notes[] = {79, 83, 86};
    for (int i = 0; i < 3; ++i)
        addVoice(out, 0.065 * i, 0.2, constant(noteHertz(notes[i])), mallet, strike(0.003, 18.0),
                 0.7);
    addVoice(out, 0.2, 0.3, constant(noteHertz(86)), mallet, strike(0.004, 7.0), 0.6);
    addVoice(out, 0.2, 0.3, constant(noteHertz(91)), mallet, strike(0.004, 7.0), 0.5);
    return out;
}

// A scooping glide up into a shimmering top note.
Samples correct3()
{
    Samples out = silence(0.5);
    const int notes[] = {77, 81, 84};
    for (int i = 0; i < 3; ++i) {
        const double target = noteHertz(notes[i]);
        // Each note slides up a little into its pitch, which gives the run its bounce.
        addVoice(
            out, 0.07 * i, 0.18,
            [target](double t) { return target * (0.9 + 0.1 * std::min(1.0, t / 0.03)); }, bell,
            strike(0.004, 14.0), 0.6);
    }
    const double top = noteHertz(89);
    addVoice(
        out, 0.21, 0.29, constant(top), bell,
        [](double t) {
            return std::min(1.0, t / 0.005) * std::exp(-7.0 * t) *
                   (0.8 + 0.2 * std::cos(2.0 * pi * 14.0 * t));
        },
        0.8);
    return out;
}

// The "uh-oh" tones: two low held notes falling, soft partials and slow attacks so a mistake never
// sounds like a punishment.
Samples twoNoteFall(double firstHertz, double secondHertz, const std::vector<double> &partials,
                    const Curve &secondBend, double wobble)
{
    Samples out = silence(0.5);
    addVoice(out, 0.0, 0.18, constant(firstHertz), partials, hold(0.02, 0.18, 0.04), 0.8);
    addVoice(
        out, 0.18, 0.32,
        [secondHertz, secondBend, wobble](double t) {
            return secondHertz * secondBend(t) * (1.0 + wobble * std::sin(2.0 * pi * 5.5 * t));
        },
        partials, hold(0.02, 0.32, 0.12), 0.8);
    return out;
}

Samples doh1()
{
    return twoNoteFall(
        noteHertz(64), noteHertz(60), {1.0, 0.25, 0.05}, [](double) { return 1.0; }, 0.0);
}

// The second note sags at the end, like a shrug.
Samples doh2()
{
    return twoNoteFall(
        noteHertz(62), noteHertz(58), {1.0, 0.0, 0.1, 0.0, 0.03},
        [](double t) { return 1.0 - 0.06 * std::max(0.0, t - 0.15) / 0.17; }, 0.0);
}

// Lower, with a gentle vibrato on the second note.
Samples doh3()
{
    return twoNoteFall(
        noteHertz(59), noteHertz(54), {1.0, 0.2, 0.08, 0.03}, [](double) { return 1.0; }, 0.012);
}

// Band-pass filter (two-pole resonator): a real hand clap is a burst of noise with most of its
// energy around one to two kilohertz.
struct Resonator
{
    double b0, b2, a1, a2;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    Resonator(double centre, double q)
    {
        const double w = 2.0 * pi * centre / sampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double a0 = 1.0 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2.0 * std::cos(w) / a0;
        a2 = (1.0 - alpha) / a0;
    }

    double step(double x)
    {
        const double y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// Applause for a good score: a handful of people clapping at their own pace, each hand clap a
// burst of band-passed noise with its own pitch, the whole crowd fading out at the end.
Samples clap()
{
    const double duration = 0.95;
    Samples out = silence(duration);
    std::uint32_t seed = 0x5EED1234u;
    const int people = 7;
    for (int p = 0; p < people; ++p) {
        const double pace = nextUniform(seed, 0.17, 0.24);
        const double centre = nextUniform(seed, 900.0, 1900.0);
        for (double start = nextUniform(seed, 0.0, pace); start < 0.8;
             start += pace * nextUniform(seed, 0.9, 1.1)) {
            Resonator filter(centre * nextUniform(seed, 0.9, 1.1), 1.4);
            const double fadeOut = std::clamp((0.85 - start) / 0.3, 0.0, 1.0);
            const double gain = fadeOut * nextUniform(seed, 0.5, 1.0);
            const auto first = static_cast<std::size_t>(start * sampleRate);
            const auto length = static_cast<std::size_t>(0.08 * sampleRate);
            for (std::size_t i = 0; i < length && first + i < out.size(); ++i) {
                const double t = static_cast<double>(i) / sampleRate;
                // Two quick bursts a few milliseconds apart, as palms meet and the room answers.
                const double envelope =
                    std::exp(-t / 0.004) + 0.6 * (t > 0.007 ? std::exp(-(t - 0.007) / 0.014) : 0.0);
                out[first + i] += gain * envelope * filter.step(nextNoise(seed));
            }
        }
    }
    return out;
}

// Opening the About window: a bright "pew" whose pitch whines upward for an instant and then
// falls away with a spinning wobble, like a bouncing pellet.
Samples ricochet()
{
    const double duration = 0.5;
    Samples out = silence(duration);
    addVoice(
        out, 0.0, duration,
        [](double t) {
            const double rise = t < 0.03 ? 2800.0 + 400.0 * t / 0.03 : 0.0;
            const double fall = 650.0 + 2550.0 * std::exp(-5.0 * (t - 0.03));
            const double pitch = t < 0.03 ? rise : fall;
            return pitch * (1.0 + 0.035 * std::sin(2.0 * pi * 28.0 * t));
        },
        {1.0, 0.15}, strike(0.002, 4.5), 1.0);
    // The impact: a few milliseconds of noise before the whine.
    std::uint32_t seed = 0x0B0E5EEDu;
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.012 * sampleRate); ++i)
        out[i] += 0.5 * std::exp(-static_cast<double>(i) / (0.003 * sampleRate)) * nextNoise(seed);
    return out;
}

void putLittleEndian(std::vector<unsigned char> &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<unsigned char>((value >> (8 * i)) & 0xFF));
}

std::uint32_t readLittleEndian(const std::vector<unsigned char> &bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return value;
}

std::vector<unsigned char> encodeWave(const Samples &samples)
{
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<unsigned char> bytes;
    bytes.reserve(headerBytes + dataBytes);
    for (const char c : std::string("RIFF"))
        bytes.push_back(static_cast<unsigned char>(c));
    putLittleEndian(bytes, 36 + dataBytes, 4);
    for (const char c : std::string("WAVEfmt "))
        bytes.push_back(static_cast<unsigned char>(c));
    putLittleEndian(bytes, 16, 4); // fmt chunk size
    putLittleEndian(bytes, 1, 2);  // PCM
    putLittleEndian(bytes, 1, 2);  // mono
    putLittleEndian(bytes, sampleRate, 4);
    putLittleEndian(bytes, sampleRate * bitsPerSample / 8, 4); // byte rate
    putLittleEndian(bytes, bitsPerSample / 8, 2);              // block align
    putLittleEndian(bytes, bitsPerSample, 2);
    for (const char c : std::string("data"))
        bytes.push_back(static_cast<unsigned char>(c));
    putLittleEndian(bytes, dataBytes, 4);
    for (const double s : samples) {
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767.0));
        putLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
    }
    return bytes;
}

// Reads the file back from disk and checks what a player relies on: a plain PCM header that
// matches the data, audible but unclipped samples, and quiet ends so playback does not click.
bool verify(const std::filesystem::path &path, std::size_t expectedSamples, std::string &problem)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    if (bytes.size() != headerBytes + expectedSamples * 2) {
        problem = "unexpected file size " + std::to_string(bytes.size());
        return false;
    }
    const std::string tags(bytes.begin(), bytes.begin() + headerBytes);
    if (tags.substr(0, 4) != "RIFF" || tags.substr(8, 8) != "WAVEfmt " ||
        tags.substr(36, 4) != "data" || readLittleEndian(bytes, 4, 4) != bytes.size() - 8 ||
        readLittleEndian(bytes, 16, 4) != 16 || readLittleEndian(bytes, 20, 2) != 1 ||
        readLittleEndian(bytes, 22, 2) != 1 || readLittleEndian(bytes, 24, 4) != sampleRate ||
        readLittleEndian(bytes, 28, 4) != sampleRate * 2 || readLittleEndian(bytes, 32, 2) != 2 ||
        readLittleEndian(bytes, 34, 2) != bitsPerSample ||
        readLittleEndian(bytes, 40, 4) != expectedSamples * 2) {
        problem = "malformed header";
        return false;
    }
    auto sampleAt = [&bytes](std::size_t i) {
        return std::abs(static_cast<int>(
            static_cast<std::int16_t>(readLittleEndian(bytes, headerBytes + 2 * i, 2))));
    };
    int peak = 0;
    for (std::size_t i = 0; i < expectedSamples; ++i)
        peak = std::max(peak, sampleAt(i));
    if (peak < 8000 || peak > 32000) {
        problem = "peak " + std::to_string(peak) + " is inaudible or clipping";
        return false;
    }
    const auto lead = static_cast<std::size_t>(std::lround(leadingSilence * sampleRate));
    const auto trail = static_cast<std::size_t>(std::lround(trailingSilence * sampleRate));
    for (std::size_t i = 0; i < expectedSamples; ++i) {
        if ((i < lead || i >= expectedSamples - trail) && sampleAt(i) != 0) {
            problem = "no silence at the ends";
            return false;
        }
    }
    if (sampleAt(lead) > 100 || sampleAt(expectedSamples - trail - 1) > 100) {
        problem = "starts or ends with a click";
        return false;
    }
    return true;
}

struct Sound
{
    const char *fileName;
    Samples (*make)();
    // Set by ear so that no sound jumps out of the set: the held "uh-oh" notes carry far more
    // energy than a chime of the same peak, and applause far less.
    double peak;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    std::filesystem::create_directories(folder, error);

    const Sound sounds[] = {
        {"laser.wav", laser, 0.6},       {"correct1.wav", correct1, 0.7},
        {"correct2.wav", correct2, 0.7}, {"correct3.wav", correct3, 0.7},
        {"doh1.wav", doh1, 0.4},         {"doh2.wav", doh2, 0.4},
        {"doh3.wav", doh3, 0.4},         {"clap.wav", clap, 0.85},
        {"ricochet.wav", ricochet, 0.6},
    };

    std::uintmax_t totalBytes = 0;
    for (const Sound &sound : sounds) {
        Samples samples = sound.make();
        // 5 ms in and 20 ms out: short enough not to blunt the attack, long enough to avoid
        // a click if a sound starts or stops mid-waveform.
        applyFades(samples, 0.005, 0.02);
        normalise(samples, sound.peak);
        samples = padded(samples);
        const std::vector<unsigned char> bytes = encodeWave(samples);
        const std::filesystem::path path = folder / sound.fileName;
        {
            std::ofstream out(path, std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char *>(bytes.data()),
                      static_cast<std::streamsize>(bytes.size()));
            if (!out) {
                std::cerr << "cannot write " << path << '\n';
                return 1;
            }
        }
        std::string problem;
        if (!verify(path, samples.size(), problem)) {
            std::cerr << path << ": " << problem << '\n';
            return 1;
        }
        totalBytes += bytes.size();
    }
    if (totalBytes > maxTotalBytes) {
        std::cerr << "the sounds take " << totalBytes << " bytes, more than " << maxTotalBytes
                  << '\n';
        return 1;
    }
    return 0;
}
