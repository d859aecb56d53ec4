// Texts made below the windows in English, shown in the user's language by the Qt side.
#pragma once

#include "caldav/sync_run.h"
#include "ical/ical_export.h"
#include "ical/ical_import.h"
#include "storage/storage_error.h"

#include <QString>
#include <span>
#include <string>

namespace fb {

// `english`, a text marked FB_TRANSLATE_NOOP(context, ...) or one of `forms` filled in by
// fillIn, in the user's language. A text it does not know stays as it is.
QString translatedPlain(const char *context, const std::string &english,
                        std::span<const char *const> forms = {});

// A storage failure as the user reads it: the system's reason, then the operation and the
// file ("Permission denied (open /x/9/14.rmd)").
QString failureText(const StorageError &failure);

// The same failure as one line of furrow's standard error ("open '/x/9/14.rmd': Permission
// denied").
QString failureLine(const StorageError &failure);

// The counts of an import, one line each, then the events left out with their reasons.
QString importReport(const ical::ImportCounts &counts);
// The counts of an export in the import's words, then the reminders left out with their reasons.
QString exportReport(const ical::ExportedCalendar &calendar);
// The counts of a sync, one line each, then the events left on the server with their reasons.
QString syncReport(const caldav::SyncReport &report);
// Why a sync stopped before changing anything.
QString massDeleteText(const caldav::MassDeleteRefused &refused);
// Another message of the sync below the windows, translated where it is one of the marked ones.
QString syncText(const std::exception &failure);
// Why a file could not be imported at all.
QString notImportableText(const ical::NotImportable &failure);

} // namespace fb
