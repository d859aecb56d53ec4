// Bringing the events folder's index up to date after a verb that wrote the folder.
#include "events_index_update.h"

#include "events/event_index.h"
#include "events/events_folder.h"

#include <exception>

namespace fb {

void updateEventsIndex(const std::string &programFolder, FileSystem &fs) {
    try {
        events::EventsFolder folder(programFolder, fs);
        if (!fs.isFolder(folder.folder()))
            return;
        events::EventIndex index(folder);
        index.refresh();
    } catch (const std::exception &) {
        // The writes the verb reported stand; the index is only a reader's shortcut.
    }
}

} // namespace fb
