#pragma once
// The save record as one JSON object keyed by the member names in stream order: what the savefile tool
// prints and reads, and what tests compare against the reference serializer.
#include <nlohmann/json.hpp>
#include <string>

#include "core/save/SaveRecord.h"

namespace StandardAssets {

nlohmann::ordered_json DataToJson(const Data& data);
// A missing key keeps its default; an unknown key or a value of the wrong type is an error.
bool DataFromJson(const nlohmann::ordered_json& json, Data& data, std::string& error);

}  // namespace StandardAssets
