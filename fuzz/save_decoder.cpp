// Any bytes as a save file: decoding either fails with a reason or gives a record; a record the writer
// accepts must decode again to the same record (the dictionaries aside, which the game always writes empty,
// and the members beyond the fourteen that hold objects, which it does not keep).
#include <cstdint>
#include <cstdlib>
#include <span>

#include "core/save/SaveFile.h"
#include "core/save/SaveRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace StandardAssets;
    Data first;
    Nrbf::DecodeError error;
    if (!DecodeData(std::span<const std::uint8_t>(data, size), first, error)) {
        if (error.reason.empty()) std::abort();  // a refusal always says why
        return 0;
    }
    first.skins.reset();
    first.select.reset();
    first.watch.reset();
    first.notKept.clear();  // members holding objects are not written back
    std::vector<std::uint8_t> encoded;
    std::string refused;
    if (!EncodeDataWithinLimits(first, SaveFile::kMaxFileBytes, encoded, refused)) return 0;
    Data second;
    if (!DecodeData(encoded, second, error)) std::abort();  // the game wrote what it cannot read
    if (!(second == first)) std::abort();                   // the round trip changed the record
    return 0;
}
