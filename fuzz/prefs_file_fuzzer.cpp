// Any bytes as the preferences file: decoding, reading, and saving over them.
#include "fuzz_support.h"

#include "preferences/prefs_record.h"
#include "storage/file_system.h"

#include <algorithm>

using namespace fb;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size) {
    PrefsFile prefs(fuzz::scratchFolder());
    fuzz::writeFile(prefs.path(), data, size);

    // Input shorter than one record has nothing to decode, and reading it must then give the
    // default record.
    const PrefsRecord stored = size >= PrefsRecord::kLength ? decodePrefs(data) : PrefsRecord{};
    fuzz::check(prefs.read() == stored, "reading disagrees with decoding");
    // A whole record must survive a decode and encode unchanged.
    if (size >= PrefsRecord::kLength)
        fuzz::check(encodePrefs(stored) == Bytes(data, data + PrefsRecord::kLength),
                    "decoding and encoding lose bytes");

    // A record built from the three fields just read is saved over the input.
    const PrefsRecord changed{stored.warnOnDay, stored.daysPrior, stored.warnAhead};
    prefs.save(changed);
    fuzz::check(prefs.read() == changed, "a saved record does not read back");
    const Bytes after = fuzz::readFile(prefs.path());
    // Saving pads a short file up to one record and never shrinks a longer one: 10 bytes grow to
    // kLength, kLength + 5 stay kLength + 5.
    fuzz::check(after.size() == std::max(size, PrefsRecord::kLength), "saving changed the length");
    // Bytes after the first record must stay as written.
    fuzz::check(size <= PrefsRecord::kLength || std::equal(data + PrefsRecord::kLength, data + size,
                                                           after.begin() + PrefsRecord::kLength),
                "saving changed bytes after the record");
    return 0;
}
