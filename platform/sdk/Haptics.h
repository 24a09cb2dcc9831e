#pragma once
// The device's haptic feedback service: short impact pulses of a kind, a selection tick, a plain vibration.
// A pulse never falls back to a vibration and never rumbles a game controller.
#include <vector>

#include "platform/sdk/FrameStamp.h"

namespace engine {

enum class HapticImpact { Light, Medium, Heavy };

class HapticService {
public:
    virtual ~HapticService() = default;
    virtual bool IsSupported() const = 0;
    virtual void Impact(HapticImpact kind) = 0;
    virtual void Selection() = 0;
    virtual void Vibrate() = 0;
};

// Headless: plays nothing, records every request.
class RecordingHaptics : public HapticService {
public:
    enum class Kind { Light, Medium, Heavy, Selection, Vibration };
    struct Pulse {
        Kind kind;
        FrameStamp at;
    };

    explicit RecordingHaptics(bool supported = true) : supported_(supported) {}

    bool IsSupported() const override { return supported_; }
    void SetSupported(bool supported) { supported_ = supported; }
    void Impact(HapticImpact kind) override;
    void Selection() override { Record(Kind::Selection); }
    void Vibrate() override { Record(Kind::Vibration); }

    const std::vector<Pulse>& pulses() const { return pulses_; }
    void Clear() { pulses_.clear(); }

private:
    void Record(Kind kind) { pulses_.push_back({kind, FrameStamp::Now()}); }

    bool supported_;
    std::vector<Pulse> pulses_;
};

}  // namespace engine
