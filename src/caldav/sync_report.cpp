// The report of a sync run as the user reads it, in English (the window's twin translates).
#include "caldav/sync_run.h"

#include "storage/code_page.h"
#include "storage/translatable.h"

#include <string_view>

namespace fb::caldav {

// Five counts head every report; the lines after them show only when they apply, in the order
// refused, cancelled, incomplete, failures, left-out events, same-event files, replaced titles.
std::string describeSync(const SyncReport &report) {
    std::string text = "Uploaded: " + std::to_string(report.uploaded) +
                       "\nDownloaded: " + std::to_string(report.downloaded) +
                       "\nChanged: " + std::to_string(report.changed) +
                       "\nDeleted: " + std::to_string(report.deleted) +
                       "\nConflicts kept: " + std::to_string(report.conflictsKept);
    if (report.refused > 0)
        text += "\nNot sent (refused by the server): " + std::to_string(report.refused);
    if (report.cancelled)
        text += "\nCancelled: the next sync goes on from here.";
    if (report.incomplete)
        text += std::string("\n") + kIncompleteListing;
    const auto list = [&](const std::vector<ical::LeftOut> &lines, const std::string &indent) {
        for (std::size_t i = 0; i < lines.size() && i < kSyncReasonsShown; ++i)
            text += "\n" + indent + withoutControls(lines[i].summary) + ": " + lines[i].reason;
        if (lines.size() > kSyncReasonsShown)
            text +=
                "\n" + indent + "and " + std::to_string(lines.size() - kSyncReasonsShown) + " more";
    };
    // Failures get a count line and then indented reasons, so they stand apart from the left-out
    // events listed after them without indent.
    if (!report.failed.empty()) {
        text += "\nFailed: " + std::to_string(report.failed.size());
        list(report.failed, "  ");
    }
    list(report.leftOut, "");
    for (const auto &[name, kept] : report.sameEventFiles) {
        // Filled in one pass, so that a name holding "%1" stays as it is.
        const std::string_view form = kSameEventFile;
        text += "\n";
        // Only "%1" and "%2" are blanks; ++i skips the digit just used. Any other '%', or one at
        // the very end, is copied as it stands. "%2" appears twice in the form, and each one gets
        // the kept file's name.
        for (std::size_t i = 0; i < form.size(); ++i) {
            if (form[i] == '%' && i + 1 < form.size() &&
                (form[i + 1] == '1' || form[i + 1] == '2')) {
                text += withoutControls(form[++i] == '1' ? name : kept);
                continue;
            }
            text += form[i];
        }
    }
    for (const std::string &title : report.titlesReplaced)
        text += "\n" + fillIn(kTitleReplaced, withoutControls(title));
    return text;
}

} // namespace fb::caldav
