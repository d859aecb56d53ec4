// The preferences file.
#include "prefs_record.h"

#include "storage/change_lock.h"
#include "storage/record_file.h"

namespace fb {

// Lays the fields out in declaration order, two bytes each at offsets 0, 2 and 4, which fills the
// six-byte record exactly.
Bytes encodePrefs(const PrefsRecord &r) {
    Bytes out(PrefsRecord::kLength);
    writeInt16(out.data(), r.warnAhead);
    writeInt16(out.data() + 2, r.warnOnDay);
    writeInt16(out.data() + 4, r.daysPrior);
    return out;
}

// Reads the same offsets into the fields in declaration order, mirroring encodePrefs; `at` must
// point at six readable bytes.
PrefsRecord decodePrefs(const unsigned char *at) {
    return {readInt16(at), readInt16(at + 2), readInt16(at + 4)};
}

PrefsFile::PrefsFile(const std::string &programFolder, FileSystem &fs)
    : folder_(programFolder), path_(joinPath(programFolder, "Preferences.rmx")), fs_(fs) {}

PrefsRecord PrefsFile::read() {
    RecordFile file(fs_);
    file.open(path_, PrefsRecord::kLength);
    // Record 1, the same number save writes to.
    const Bytes record = file.read(1);
    file.close();
    return decodePrefs(record.data());
}

void PrefsFile::save(const PrefsRecord &record) {
    // The lock lives until save returns, so the whole rewrite below runs inside it.
    const ChangeLock section = lockProgramFolder(fs_, folder_);
    // Never half of one record and half of the other, whatever the disk does.
    rewriteRecords(fs_, path_, PrefsRecord::kLength, {{1, encodePrefs(record)}});
}

} // namespace fb
