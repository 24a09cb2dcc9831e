#pragma once
// Sound data: interleaved float samples in -1..1, a channel count and a sample rate. Loadable from WAV
// files (16-bit PCM and 32-bit float).
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    AudioClip() = default;
    AudioClip(std::string name, std::vector<float> samples, int channels, int frequency);

    // Never null: a file that is missing or broken gives an empty clip named after the file, logs an error
    // naming the file and the fault, and stores the fault in *error when given.
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path, std::string* error = nullptr);

    const std::string& name() const { return name_; }
    const std::vector<float>& samples() const { return samples_; }
    int channels() const { return channels_; }
    int frequency() const { return frequency_; }
    int samplesPerChannel() const {
        return channels_ > 0 ? static_cast<int>(samples_.size()) / channels_ : 0;
    }
    // Seconds at pitch 1.
    float length() const;
    bool empty() const { return samples_.empty(); }

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_ = 1;
    int frequency_ = 44100;
};

}  // namespace engine
