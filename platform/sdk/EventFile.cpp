/*
 * Converts analytics events to single-line JSON and appends them to a file. Write passes each
 * event through AnalyticsEventJson, which builds the object key by key in insertion order and
 * relies on the parameter helpers for typed values. Open must succeed before Write has any effect.
 */
#include "platform/sdk/EventFile.h"

#include <charconv>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/core/FileSystem.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A float through its shortest text, so 0.1f is written as 0.1 and not as its double expansion.
Json FloatJson(float f) {
    // Widening 0.1f directly would print as 0.10000000149011612; parsing the text "0.1" gives the
    // double nearest to 0.1.
    const std::string text = ParameterText(ParameterValue{f});
    double d = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), d);
    return ec == std::errc{} ? Json(d) : Json(nullptr);
}

Json ValueJson(const ParameterValue& value) {
    // The cast needs ParameterValueType to list its values in the same order as the variant's
    // alternatives.
    switch (static_cast<ParameterValueType>(value.index())) {
        case ParameterValueType::Int32:
            return Json(std::get<std::int32_t>(value));
        case ParameterValueType::Float:
            return FloatJson(std::get<float>(value));
        case ParameterValueType::Bool:
            return Json(std::get<bool>(value));
        case ParameterValueType::OptionalBool: {
            const auto& o = std::get<std::optional<bool>>(value);
            return o ? Json(*o) : Json(nullptr);
        }
        case ParameterValueType::String:
            return Json(std::get<std::string>(value));
    }
    return Json(nullptr);
}

Json ParametersJson(const ParameterMap& parameters) {
    // An array of objects keeps the map's order and lets each value carry its type name.
    Json list = Json::array();
    for (const ParameterMap::Entry& e : parameters) {
        Json p = Json::object();
        p["key"] = e.key;
        p["type"] = std::string(ParameterValueTypeName(e.type()));
        p["value"] = ValueJson(e.value);
        list.push_back(std::move(p));
    }
    return list;
}

}  // namespace

std::string AnalyticsEventJson(const AnalyticsEvent& event) {
    Json j = Json::object();
    j["name"] = event.name;
    j["service"] = event.service;
    if (event.status) {
        j["status"] = std::string(ProgressionStatusName(*event.status));
        j["progression"] = event.progression;
    }
    if (event.score) j["score"] = *event.score;
    if (event.valueToSum) j["valueToSum"] = FloatJson(*event.valueToSum);
    j["parameters"] = ParametersJson(event.parameters);
    j["time"] = event.at.time;
    j["realTime"] = event.at.realTime;
    j["frame"] = event.at.frame;
    // Indent -1 keeps the object on one line, and line breaks inside strings are escaped. The
    // replace handler substitutes invalid UTF-8, where the default would throw.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

bool AnalyticsEventFile::Open(const std::string& path, Mode mode) {
    // A file still open would make the later open fail. Closing a stream that has no file sets its
    // fail bit, which clear then removes along with older errors.
    out_.close();
    out_.clear();
    path_ = path;
    reportedFailure_ = false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (!folder.empty()) FileSystem::CreateDirectories(folder);
    out_.open(path, mode == Mode::Append ? std::ios::app : std::ios::trunc);
    if (!out_.is_open()) {
        Log::Error("Analytics: cannot open the event file '" + path + "'; events are not written");
        reportedFailure_ = true;
        return false;
    }
    return true;
}

void AnalyticsEventFile::Write(const AnalyticsEvent& event) {
    if (!out_.is_open()) return;
    out_ << AnalyticsEventJson(event) << '\n';
    out_.flush();
    // The stream's error state persists, so the flag limits the log to one message until the next
    // Open.
    if (!out_ && !reportedFailure_) {
        Log::Error("Analytics: writing the event file '" + path_ + "' failed; later events may be lost");
        reportedFailure_ = true;
    }
}

}  // namespace engine
