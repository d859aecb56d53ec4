// A writer process for the tests of several programs changing one folder at once.
//
//   fb_store_writer FOLDER append DAY MONTH YEAR TAG N   N one-day reminders "TAG i", one by one
//   fb_store_writer FOLDER tidy DAY MONTH YEAR N          N listings' removal of an unused day
#include "storage/reminder_store.h"

#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char **argv) {
    try {
        if (argc < 7)
            return 2;
        fb::ReminderStore store(argv[1]);
        const std::string verb = argv[2];
        const int day = std::atoi(argv[3]);
        const int month = std::atoi(argv[4]);
        const int year = std::atoi(argv[5]);
        if (verb == "append" && argc == 8) {
            for (int i = 0, n = std::atoi(argv[7]); i < n; ++i) {
                fb::ReminderRecord r;
                r.text = std::string(argv[6]) + " " + std::to_string(i);
                r.year = static_cast<std::int16_t>(year);
                store.append(day, month, r);
            }
            return 0;
        }
        if (verb == "tidy") {
            for (int i = 0, n = std::atoi(argv[6]); i < n; ++i)
                store.removeDayIfUnused({day, month, year});
            return 0;
        }
        return 2;
    } catch (const std::exception &e) {
        std::cerr << "fb_store_writer: " << e.what() << '\n';
        return 1;
    }
}
