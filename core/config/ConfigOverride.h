#pragma once
// ConfigOverride: gives one configuration key another value for as long as it lives, then restores the old
// one. For tests only; the game never changes a key. The design sections were copied from the preset when
// they were set up, so overriding a DesignVersion key does not reach DesignSettings or AnimationSettings:
// override the derived key itself.
//
//   ConfigOverride events(Config::Settings.logEvents, false);
#include <string>
#include <utility>

#include "core/Config.h"
#include "platform/core/Log.h"

namespace StandardAssets {

template <class T>
class ConfigOverride {
public:
    template <class U>
    ConfigOverride(const T& key, U&& value) : key_(Claim(key)) {
        if (key_ == nullptr) return;
        saved_ = *key_;
        *key_ = std::forward<U>(value);
    }
    ~ConfigOverride() {
        if (key_ != nullptr) *key_ = std::move(saved_);
    }
    ConfigOverride(const ConfigOverride&) = delete;
    ConfigOverride& operator=(const ConfigOverride&) = delete;

private:
    // The sections themselves are writable objects seen through const references, so writing a key is sound;
    // anything else passed in is refused rather than written through a cast.
    static T* Claim(const T& key) {
        if (Config::HoldsKey(&key, sizeof(T))) return const_cast<T*>(&key);
        engine::Log::Error("SA: ConfigOverride refused an object that is not a configuration key");
        return nullptr;
    }

    T* key_ = nullptr;
    T saved_{};
};

template <class T, class U>
ConfigOverride(const T&, U&&) -> ConfigOverride<T>;

}  // namespace StandardAssets
