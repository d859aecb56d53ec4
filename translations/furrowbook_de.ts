<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Furrow</name>
    <message>
        <location filename="../src/companion/autostart.cpp" line="+17"/>
        <source>the path &apos;%1&apos; holds a control character, which an autostart entry cannot start</source>
        <translation>der Pfad &apos;%1&apos; enthält ein Steuerzeichen, mit dem ein Autostart-Eintrag nicht starten kann</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>der Ordner &apos;%1&apos; kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/open_date.cpp" line="+27"/>
        <source>open: %1 %2 is not a day of %3 (DAY MONTH of the current year)</source>
        <translation>open: %1 %2 ist kein Tag des Jahres %3 (TAG MONAT des laufenden Jahres)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no calendar at &apos;%1&apos;: start the calendar once, or pass --folder DIR</source>
        <translation>kein Kalender unter &apos;%1&apos;: den Kalender einmal starten oder --folder DIR angeben</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Day of the month.</source>
        <translation>Tag des Monats.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month, 1 to 12.</source>
        <translation>Monat, 1 bis 12.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: give DAY MONTH, such as &apos;furrow open 5 3&apos; for 5 March</source>
        <translation>open: TAG MONAT angeben, etwa &apos;furrow open 5 3&apos; für den 5. März</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: DAY and MONTH must be numbers, not &apos;%1&apos; &apos;%2&apos;</source>
        <translation>open: TAG und MONAT müssen Zahlen sein, nicht &apos;%1&apos; &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/agenda.cpp" line="+32"/>
        <source>How many days from today, 1 to 366 (1).</source>
        <translation>Wie viele Tage ab heute, 1 bis 366 (1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first day, YYYY-MM-DD (today).</source>
        <translation>Der erste Tag, JJJJ-MM-TT (heute).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: unexpected argument &apos;%1&apos;</source>
        <translation>agenda: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: --days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>agenda: --days erwartet eine Zahl von 1 bis 366, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>agenda: --from &apos;%1&apos; is not a day of %2</source>
        <translation>agenda: --from „%1“ ist kein Tag des Jahres %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>agenda: --from takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>agenda: --from erwartet ein Datum als JJJJ-MM-TT, nicht „%1“</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_export.cpp" line="+21"/>
        <source>The iCalendar file to write, - for standard output.</source>
        <translation>Die zu schreibende iCalendar-Datei, - für die Standardausgabe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>export: give one FILE, or - for standard output</source>
        <translation>export: eine DATEI angeben, oder - für die Standardausgabe</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>export: left out %1: %2</source>
        <translation>export: ausgelassen %1: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_import.cpp" line="+20"/>
        <source>The iCalendar file to read.</source>
        <translation>Die zu lesende iCalendar-Datei.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: give one FILE</source>
        <translation>import: eine DATEI angeben</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Importing</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import: %1</source>
        <translation>import: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/companion.cpp" line="+14"/>
        <source>Reminders of the Furrowbook calendar, outside its window.</source>
        <translation>Erinnerungen des Furrowbook-Kalenders, außerhalb seines Fensters.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/companion/invocation.cpp" line="+31"/>
        <source>Reminders of the program folder DIR.</source>
        <translation>Erinnerungen des Programmordners ORDNER.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/companion/invocation.cpp" line="+1"/>
        <source>DIR</source>
        <translation>ORDNER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start `furrow notify` at every login, then exit.</source>
        <translation>`furrow notify` bei jeder Anmeldung starten, dann beenden.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What to do.</source>
        <translation>Was zu tun ist.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>command</source>
        <translation>befehl</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>command [arguments]</source>
        <translation>befehl [argumente]</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>furrow notify starts at every login: %1</source>
        <translation>furrow notify startet bei jeder Anmeldung: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no command given (see furrow --help)</source>
        <translation>kein Befehl angegeben (siehe furrow --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos; (see furrow --help)</source>
        <translation>unbekannter Befehl &apos;%1&apos; (siehe furrow --help)</translation>
    </message>
    <message>
        <location filename="../src/companion/invocation.cpp" line="+42"/>
        <source>the calendar of &apos;%1&apos; has no day %2 %3 this year</source>
        <translation>der Kalender von &apos;%1&apos; hat dieses Jahr keinen Tag %2 %3</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the calendar of &apos;%1&apos; runs but did not answer: %2</source>
        <translation>der Kalender von &apos;%1&apos; läuft, hat aber nicht geantwortet: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot start &apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; kann nicht gestartet werden: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/notification_service.cpp" line="+65"/>
        <source>no session bus</source>
        <translation>kein Sitzungsbus</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snooze 5 minutes</source>
        <translation>In 5 Minuten erneut erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 10 minutes</source>
        <translation>In 10 Minuten erneut erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 15 minutes</source>
        <translation>In 15 Minuten erneut erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 1 hour</source>
        <translation>In 1 Stunde erneut erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close this notice to see “%1” again in %2 minutes. Left alone, it goes away by itself after %3 minutes and nothing more is shown.</source>
        <translation>Schließen Sie diesen Hinweis, um „%1“ in %2 Minuten wieder zu sehen. Unberührt verschwindet er nach %3 Minuten von selbst, und es wird nichts weiter angezeigt.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remind me again in %1 minutes</source>
        <translation>In %1 Minuten erneut erinnern</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>cannot open the calendar: %1</source>
        <translation>der Kalender kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notifier.cpp" line="+190"/>
        <source>cannot read the reminders of %1: %2</source>
        <translation>die Erinnerungen vom %1 können nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>no notification service on the session bus (%1); trying again every minute</source>
        <translation>kein Benachrichtigungsdienst auf dem Sitzungsbus (%1); neuer Versuch jede Minute</translation>
    </message>
    <message>
        <location line="-113"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+218"/>
        <source>%1 (at %2)</source>
        <translation>%1 (um %2)</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+214"/>
        <source>%1 (%2 at %3)</source>
        <translation>%1 (%2 um %3)</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+84"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>cannot keep what was shown: %1</source>
        <translation>das Angezeigte kann nicht festgehalten werden: %1</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>notify: unexpected argument &apos;%1&apos;</source>
        <translation>notify: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/program_location.cpp" line="+10"/>
        <source>start the calendar once, or pass --folder DIR</source>
        <translation>den Kalender einmal starten oder --folder DIR angeben</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the program folder &apos;%1&apos; is not a folder</source>
        <translation>der Programmordner &apos;%1&apos; ist kein Ordner</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no hand-off file &apos;%1&apos;: %2</source>
        <translation>keine Übergabedatei &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hand-off file &apos;%1&apos; does not say where the calendar is: %2</source>
        <translation>die Übergabedatei &apos;%1&apos; sagt nicht, wo der Kalender ist: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the hand-off file &apos;%1&apos; does not name the calendar (&apos;%2&apos; is not the executable furrowbook in an existing folder): pass --folder DIR, the folder that holds furrowbook</source>
        <translation>die Übergabedatei &apos;%1&apos; nennt den Kalender nicht (&apos;%2&apos; ist nicht das ausführbare furrowbook in einem vorhandenen Ordner): geben Sie --folder DIR an, den Ordner mit furrowbook</translation>
    </message>
    <message>
        <location filename="../src/companion/verbs.cpp" line="+27"/>
        <source>Prints the reminders of today, or of --from DATE, and the following days (--days N).</source>
        <translation>Gibt die Erinnerungen von heute oder von --from DATUM und den folgenden Tagen aus (--days N).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adds a reminder on DATE: one-day, --yearly, or repeating (--every day|week|month|year).</source>
        <translation>Fügt eine Erinnerung am DATUM hinzu: einmalig, --yearly oder wiederholt (--every day|week|month|year).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the calendar on DAY MONTH.</source>
        <translation>Öffnet den Kalender am TAG MONAT.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows each of today&apos;s reminders when it falls due, until stopped.</source>
        <translation>Zeigt jede Erinnerung von heute zu ihrer Zeit, bis zum Beenden.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every reminder to an iCalendar FILE (- for standard output).</source>
        <translation>Schreibt alle Erinnerungen in eine iCalendar-DATEI (- für die Standardausgabe).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adds the events of an iCalendar FILE as reminders.</source>
        <translation>Fügt die Termine einer iCalendar-DATEI als Erinnerungen hinzu.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Syncs the reminders both ways with their CalDAV calendar (--url, --user, ...).</source>
        <translation>Gleicht die Erinnerungen in beide Richtungen mit ihrem CalDAV-Kalender ab (--url, --user, ...).</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_sync.cpp" line="+21"/>
        <source>The calendar collection&apos;s URL.</source>
        <translation>Die URL der Kalendersammlung.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user name.</source>
        <translation>Der Benutzername.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A command whose first line of output is the password (run without a shell).</source>
        <translation>Ein Befehl, dessen erste Ausgabezeile das Passwort ist (ohne Shell ausgeführt).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A certificate authority to trust (PEM).</source>
        <translation>Eine Zertifizierungsstelle, der vertraut wird (PEM).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go on when one side went from many items to none.</source>
        <translation>Weitermachen, wenn eine Seite von vielen Einträgen auf keinen gefallen ist.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+106"/>
        <source>sync: %1</source>
        <translation>sync: %1</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>sync: no password for %1: no desktop session is running (as under cron or ssh), so the desktop&apos;s password store cannot be asked. Give a password command instead: --password-command CMD, or Password command in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync: kein Passwort für %1: es läuft keine Desktop-Sitzung (wie unter cron oder ssh), daher kann der Passwortspeicher des Desktops nicht gefragt werden. Geben Sie stattdessen einen Passwortbefehl an: --password-command BEFEHL, oder Passwortbefehl in Extras &gt; Synchronisierung einrichten... des Kalenders</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sync: no password for %1: pass --password-command CMD, or keep it in the keyring through the calendar&apos;s Tools &gt; Sync Settings... (%2)</source>
        <translation>sync: kein Passwort für %1: geben Sie --password-command CMD an, oder legen Sie es über Extras &gt; Synchronisierung einrichten... des Kalenders im Schlüsselbund ab (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>sync: %1, and no calendars were found there: %2</source>
        <translation>sync: %1, und dort wurden keine Kalender gefunden: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1, and the account holds no calendar for events; make one in the calendar&apos;s Tools &gt; Sync Settings... or on the server</source>
        <translation>sync: %1, und das Konto hat keinen Kalender für Termine; legen Sie einen in Extras &gt; Synchronisierung einrichten... des Kalenders oder auf dem Server an</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>sync: %1; the calendars found there: %2; name one with --url URL</source>
        <translation>sync: %1; die dort gefundenen Kalender: %2; nennen Sie einen mit --url URL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>sync: unexpected argument &apos;%1&apos;</source>
        <translation>sync: unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sync: no calendar URL: pass --url URL, or set it up in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync: keine Kalender-URL: geben Sie --url URL an, oder richten Sie sie im Kalender unter Extras &gt; Synchronisierung einrichten... ein</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>sync: %1 Run again with --allow-mass-delete to delete them on the other side too.</source>
        <translation>sync: %1 Führen Sie den Befehl erneut mit --allow-mass-delete aus, um sie auch auf der anderen Seite zu löschen.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>sync: %1 Run again with --reupload to put this calendar&apos;s reminders back on the server, or with --allow-mass-delete to delete them here too.</source>
        <translation>sync: %1 Führen Sie den Befehl erneut mit --reupload aus, um die Erinnerungen dieses Kalenders wieder auf den Server zu bringen, oder mit --allow-mass-delete, um sie auch hier zu löschen.</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Put every reminder whose event the server lost back on the server (after the server was emptied, or the calendar deleted: it is made again at its URL); nothing here is deleted.</source>
        <translation>Jede Erinnerung, deren Termin der Server verloren hat, wieder auf den Server bringen (nachdem der Server geleert oder der Kalender gelöscht wurde: er wird unter seiner URL neu angelegt); hier wird nichts gelöscht.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use --url, --user, --password-command and --ca-file for this run only; without it they are saved for the runs after.</source>
        <translation>--url, --user, --password-command und --ca-file nur für diesen Lauf verwenden; ohne diese Option werden sie für die folgenden Läufe gespeichert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sync: %1; no sync can go on until the user name or password is corrected (--user, --password-command, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync: %1; keine Synchronisierung ist möglich, bis der Benutzername oder das Passwort korrigiert ist (--user, --password-command oder Extras &gt; Synchronisierung einrichten... des Kalenders)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; no sync can go on until the URL is corrected (--url, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync: %1; keine Synchronisierung ist möglich, bis die URL korrigiert ist (--url oder Extras &gt; Synchronisierung einrichten... des Kalenders)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1; run again with --reupload to make the calendar again at its URL and put this calendar&apos;s reminders back on it, or name another with --url URL</source>
        <translation>sync: %1; führen Sie den Befehl erneut mit --reupload aus, um den Kalender unter seiner URL neu anzulegen und die Erinnerungen dieses Kalenders wieder darauf zu bringen, oder nennen Sie einen anderen mit --url URL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; once the server answers, the next run resumes</source>
        <translation>sync: %1; sobald der Server antwortet, macht der nächste Lauf dort weiter</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sync: %1; the next run resumes</source>
        <translation>sync: %1; der nächste Lauf macht dort weiter</translation>
    </message>
    <message>
        <location filename="../src/companion/standard_output.cpp" line="+66"/>
        <source>the output stream failed</source>
        <translation>der Ausgabestrom ist fehlgeschlagen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write to standard output: %1</source>
        <translation>Schreiben auf die Standardausgabe nicht möglich: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/add_reminder.cpp" line="+27"/>
        <source>%1 &apos;%2&apos; is not a day of %3</source>
        <translation>%1 „%2“ ist kein Tag des Jahres %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>%1 „%2“ ist kein Datum der Form JJJJ-MM-TT</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 erwartet eine Zahl von %2 bis %3, nicht „%4“</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--on takes weekdays such as MO,TH or mon,thu or 1TU,-1FR, not &apos;%1&apos;</source>
        <translation>--on erwartet Wochentage wie MO,TH oder mon,thu oder 1TU,-1FR, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 lies after the year %2, which calendar files cannot hold</source>
        <translation>%1 liegt nach dem Jahr %2, das Kalenderdateien nicht fassen können</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>--alarm takes 0 or a number and m, h, d or w (15m, 1h, 2d), not &apos;%1&apos;</source>
        <translation>--alarm erwartet 0 oder eine Zahl mit m, h, d oder w (15m, 1h, 2d), nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+1"/>
        <source>the date</source>
        <translation>das Datum</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--time takes a time of day as HH:MM, not &apos;%1&apos;</source>
        <translation>--time erwartet eine Uhrzeit als HH:MM, nicht „%1“</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the reminder has no text</source>
        <translation>die Erinnerung hat keinen Text</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--yearly cannot go with --every, --interval, --on, --until or --count</source>
        <translation>--yearly passt nicht zu --every, --interval, --on, --until oder --count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--interval, --on, --until and --count need --every</source>
        <translation>--interval, --on, --until und --count brauchen --every</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give --until or --count, not both</source>
        <translation>--until oder --count angeben, nicht beides</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--every takes day, week, month or year, not &apos;%1&apos;</source>
        <translation>--every erwartet day, week, month oder year, nicht „%1“</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the rule gives no date from %1 on</source>
        <translation>die Regel ergibt ab %1 kein Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first date the rule gives</source>
        <translation>das erste Datum, das die Regel ergibt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time, HH:MM.</source>
        <translation>Die Uhrzeit, HH:MM.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every year on the date.</source>
        <translation>Jedes Jahr an diesem Datum.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeats every day, week, month or year.</source>
        <translation>Wiederholt sich jeden Tag, jede Woche, jeden Monat oder jedes Jahr.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every N periods (1).</source>
        <translation>Alle N Zeiträume (1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On these weekdays: MO,TH; 1TU or -1FR for the first Tuesday or last Friday of a month.</source>
        <translation>An diesen Wochentagen: MO,TH; 1TU oder -1FR für den ersten Dienstag oder letzten Freitag eines Monats.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The last date, YYYY-MM-DD.</source>
        <translation>Das letzte Datum, JJJJ-MM-TT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many times.</source>
        <translation>Wie oft.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remind this long before: 15m, 1h, 2d, or 0 at the start (repeatable).</source>
        <translation>So lange vorher erinnern: 15m, 1h, 2d oder 0 zu Beginn (wiederholbar).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The date, YYYY-MM-DD.</source>
        <translation>Das Datum, JJJJ-MM-TT.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder&apos;s text.</source>
        <translation>Der Text der Erinnerung.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>give a date and the reminder&apos;s text</source>
        <translation>ein Datum und den Text der Erinnerung angeben</translation>
    </message>
    <message>
        <location filename="../src/companion/events_on_demand.cpp" line="+22"/>
        <source>cannot read the events folder: %1</source>
        <translation>der Ordner events kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notify_entry.cpp" line="+45"/>
        <source>the notify module runs `furrow notify` only</source>
        <translation>das Modul für Benachrichtigungen führt nur `furrow notify` aus</translation>
    </message>
</context>
<context>
    <name>fb::AlarmChooser</name>
    <message>
        <location filename="../src/mainwindow/alarm_chooser.cpp" line="+25"/>
        <source>Remind me</source>
        <translation>Erinnern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At the start</source>
        <translation>Zu Beginn</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 minutes before</source>
        <translation>%1 Minuten vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hour before</source>
        <translation>1 Stunde vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 day before</source>
        <translation>1 Tag vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other…</source>
        <translation>Andere…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How long before</source>
        <translation>Wie lange vorher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes before</source>
        <translation>Minuten vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hours before</source>
        <translation>Stunden vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>days before</source>
        <translation>Tage vorher</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Reminds at the start</source>
        <translation>Erinnert zu Beginn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 minute after the start</source>
        <translation>Erinnert 1 Minute nach Beginn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes after the start</source>
        <translation>Erinnert %1 Minuten nach Beginn</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 day before</source>
        <translation>Erinnert 1 Tag vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 days before</source>
        <translation>Erinnert %1 Tage vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminds 1 hour before</source>
        <translation>Erinnert 1 Stunde vorher</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 hours before</source>
        <translation>Erinnert %1 Stunden vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds 1 minute before</source>
        <translation>Erinnert 1 Minute vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes before</source>
        <translation>Erinnert %1 Minuten vorher</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reminds at a set time</source>
        <translation>Erinnert zu einer festen Uhrzeit</translation>
    </message>
</context>
<context>
    <name>fb::FindWorker</name>
    <message>
        <location filename="../src/find/find_worker.cpp" line="+39"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>fb::FoundModel</name>
    <message>
        <location filename="../src/find/found_model.cpp" line="+21"/>
        <source>%1/%2 every year</source>
        <translation>%1.%2. jedes Jahr</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>fb::Guard</name>
    <message>
        <location filename="../src/ui/guard.cpp" line="+30"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>fb::Messages</name>
    <message>
        <location filename="../src/ui/messages.cpp" line="+12"/>
        <location filename="../src/ui/messages.h" line="+12"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
</context>
<context>
    <name>fb::MonthCalendar</name>
    <message>
        <location filename="../src/mainwindow/month_calendar.cpp" line="+60"/>
        <source>No reminders this month</source>
        <translation>Keine Erinnerungen in diesem Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days with reminders: %1</source>
        <translation>Tage mit Erinnerungen: %1</translation>
    </message>
</context>
<context>
    <name>fb::MonthPrinter</name>
    <message>
        <location filename="../src/print/month_printer.cpp" line="+144"/>
        <source>%1 %2</source>
        <comment>the printed month&apos;s title: month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>+ %1 more</source>
        <translation>+ %1 weitere</translation>
    </message>
</context>
<context>
    <name>fb::Notice</name>
    <message>
        <location filename="../src/companion/notify_schedule.cpp" line="+16"/>
        <source>Reminders for today</source>
        <translation>Erinnerungen für heute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missed reminders</source>
        <translation>Verpasste Erinnerungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>fb::PasswordDialog</name>
    <message>
        <location filename="../src/sync/password_prompt.cpp" line="+15"/>
        <source>Sync Password</source>
        <translation>Synchronisierungspasswort</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

Password of %2 at %3 (kept until Furrowbook ends):</source>
        <translation>%1

Passwort von %2 bei %3 (bleibt bis zum Beenden von Furrowbook erhalten):</translation>
    </message>
</context>
<context>
    <name>fb::PrintModuleText</name>
    <message>
        <location filename="../src/print/print_module.cpp" line="+18"/>
        <source>Printing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>Zum Drucken wird das Modul %1 gebraucht, das nicht geladen werden konnte (%2). Installieren Sie Furrowbook erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s print module.</source>
        <translation>Das Modul %1 ist nicht das Druckmodul von Furrowbook.</translation>
    </message>
</context>
<context>
    <name>fb::ReminderForm</name>
    <message>
        <location filename="../src/mainwindow/reminder_form.cpp" line="+40"/>
        <source>The reminder hour must be a number.</source>
        <translation>Die Stunde der Erinnerung muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder hour must be under 24.</source>
        <translation>Die Stunde der Erinnerung muss kleiner als 24 sein.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reminder minute must be a number.</source>
        <translation>Die Minute der Erinnerung muss eine Zahl sein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reminder minute must be under 60.</source>
        <translation>Die Minute der Erinnerung muss kleiner als 60 sein.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reminder time %1 is too long: a reminder keeps %2 characters.</source>
        <translation>Die Uhrzeit %1 ist zu lang: Eine Erinnerung fasst %2 Zeichen.</translation>
    </message>
</context>
<context>
    <name>fb::StorageError</name>
    <message>
        <location filename="../src/storage/file_system.cpp" line="+25"/>
        <location line="+9"/>
        <location line="+13"/>
        <source>open</source>
        <translation>öffnen</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <location line="+58"/>
        <source>examine</source>
        <translation>prüfen</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+13"/>
        <source>read</source>
        <translation>lesen</translation>
    </message>
    <message>
        <location filename="../src/events/index_format.cpp" line="+113"/>
        <location filename="../src/storage/file_system.cpp" line="+17"/>
        <location line="+9"/>
        <location line="+191"/>
        <location line="+5"/>
        <source>write</source>
        <translation>schreiben</translation>
    </message>
    <message>
        <location filename="../src/storage/file_system.cpp" line="-191"/>
        <source>close</source>
        <translation>schließen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>create folder</source>
        <translation>Ordner anlegen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>remove</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>replace</source>
        <translation>ersetzen</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+27"/>
        <source>list</source>
        <translation>auflisten</translation>
    </message>
    <message>
        <location filename="../src/storage/storage_error.cpp" line="+33"/>
        <source>Is a named pipe, not a regular file</source>
        <translation>Ist eine benannte Pipe, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a regular file</source>
        <translation>Ist ein Socket, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a regular file</source>
        <translation>Ist ein Gerät, keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Is not a regular file</source>
        <translation>Ist keine reguläre Datei</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing was written; try again in a moment</source>
        <translation>es wurde nichts geschrieben; versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+50"/>
        <source>%1 %2: %3.</source>
        <translation>%1 %2: %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &apos;%2&apos;: %3</source>
        <translation>%1 &apos;%2&apos;: %3</translation>
    </message>
    <message>
        <location filename="../src/handoff/handoff_file.cpp" line="+44"/>
        <source>another program is writing the hand-off file</source>
        <translation>ein anderes Programm schreibt gerade die Übergabedatei</translation>
    </message>
    <message>
        <location filename="../src/storage/change_lock.cpp" line="+65"/>
        <source>another program is writing the reminders in</source>
        <translation>ein anderes Programm schreibt gerade die Erinnerungen in</translation>
    </message>
</context>
<context>
    <name>fb::SyncCommand</name>
    <message>
        <location filename="../src/sync/sync_command.cpp" line="+29"/>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>No calendar is set up for syncing yet.

Set one up now?</source>
        <translation>Es ist noch kein Kalender zum Synchronisieren eingerichtet.

Jetzt einen einrichten?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+97"/>
        <location line="+37"/>
        <location line="+10"/>
        <source>Sync Now</source>
        <translation>Jetzt synchronisieren</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Syncing with %1</source>
        <translation>Synchronisierung mit %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparing the reminders with the calendar...</source>
        <translation>Die Erinnerungen werden mit dem Kalender verglichen...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1.

Make the calendar again at the same address and upload this calendar&apos;s reminders to it? (Or choose another calendar in Tools &gt; Sync Settings...)</source>
        <translation>%1.

Den Kalender unter derselben Adresse neu anlegen und die Erinnerungen dieses Kalenders hochladen? (Oder unter Extras &gt; Synchronisierung einrichten... einen anderen Kalender wählen)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sync stopped: %1

Nothing syncs until the user name or password is corrected (Tools &gt; Sync Settings...).</source>
        <translation>Die Synchronisierung wurde angehalten: %1

Nichts wird synchronisiert, bis der Benutzername oder das Passwort korrigiert ist (Extras &gt; Synchronisierung einrichten...).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sync stopped: %1

Nothing syncs until the calendar URL is corrected (Tools &gt; Sync Settings...; Find Calendars there offers an account&apos;s calendars).</source>
        <translation>Die Synchronisierung wurde angehalten: %1

Nichts wird synchronisiert, bis die Kalender-URL korrigiert ist (Extras &gt; Synchronisierung einrichten...; Kalender finden bietet dort die Kalender eines Kontos an).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sync did not complete: %1

Nothing was lost: once the server answers again, the next sync carries on from where this one stopped.</source>
        <translation>Die Synchronisierung wurde nicht abgeschlossen: %1

Es ging nichts verloren: Sobald der Server wieder antwortet, macht die nächste Synchronisierung dort weiter, wo diese aufgehört hat.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1

Delete them on the other side too?</source>
        <translation>%1

Auch auf der anderen Seite löschen?</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The sync did not complete: %1

The next sync carries on from where this one stopped.</source>
        <translation>Die Synchronisierung wurde nicht abgeschlossen: %1

Die nächste Synchronisierung macht dort weiter, wo diese aufgehört hat.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The sync did not start: %1</source>
        <translation>Die Synchronisierung wurde nicht begonnen: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1

If the server lost them by mistake, upload this calendar&apos;s reminders again.</source>
        <translation>%1

Wenn der Server sie versehentlich verloren hat, laden Sie die Erinnerungen dieses Kalenders erneut hoch.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete them on the other side too</source>
        <translation>Auch auf der anderen Seite löschen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upload this calendar&apos;s reminders again</source>
        <translation>Erinnerungen dieses Kalenders erneut hochladen</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>

The calendar has moved to %1; the sync settings now name it.</source>
        <translation>

Der Kalender ist nach %1 umgezogen; die Synchronisierungseinstellungen nennen jetzt diese Adresse.</translation>
    </message>
</context>
<context>
    <name>fb::SyncWorker</name>
    <message>
        <location filename="../src/sync/sync_worker.cpp" line="+52"/>
        <source>%1; Find Calendars in Tools &gt; Sync Settings... offers its calendars</source>
        <translation>%1; Kalender finden in Extras &gt; Synchronisierung einrichten... bietet seine Kalender an</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown error</source>
        <translation>Unbekannter Fehler</translation>
    </message>
</context>
<context>
    <name>fb::caldav</name>
    <message>
        <location filename="../src/caldav/sync_lock.cpp" line="+34"/>
        <source>A sync of this calendar is already running.</source>
        <translation>Eine Synchronisierung dieses Kalenders läuft bereits.</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+107"/>
        <source>Uploaded: %1
Downloaded: %2
Changed: %3
Deleted: %4
Conflicts kept: %5</source>
        <translation>Hochgeladen: %1
Heruntergeladen: %2
Geändert: %3
Gelöscht: %4
Konflikte behalten: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not sent (refused by the server): %1</source>
        <translation>Nicht gesendet (vom Server abgelehnt): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelled: the next sync goes on from here.</source>
        <translation>Abgebrochen: Die nächste Synchronisierung macht hier weiter.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed: %1</source>
        <translation>Fehlgeschlagen: %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/sync_run.h" line="+56"/>
        <source>its address lies outside this calendar; not touched</source>
        <translation>seine Adresse liegt außerhalb dieses Kalenders; nicht angerührt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server refused it (HTTP status %1)</source>
        <translation>der Server hat es abgelehnt (HTTP-Status %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incomplete: the server did not list every event, so nothing was deleted for lack of one; the next sync tries again.</source>
        <translation>Unvollständig: Der Server hat nicht jeden Termin aufgeführt, daher wurde nichts gelöscht, nur weil er fehlte; die nächste Synchronisierung versucht es erneut.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the title on the server held more than a reminder can keep; the edit made here replaced it</source>
        <translation>%1: Der Titel auf dem Server enthielt mehr, als eine Erinnerung aufnehmen kann; die hier vorgenommene Änderung hat ihn ersetzt</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the calendar %1 is gone from the server (it answers 404)</source>
        <translation>der Kalender %1 ist vom Server verschwunden (er antwortet mit 404)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events file %1 holds the same event (UID) as %2; only %2 is synced</source>
        <translation>Die Termindatei %1 enthält denselben Termin (UID) wie %2; nur %2 wird synchronisiert</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Every one of the %1 synced reminders is gone from this calendar. Nothing was changed, so that the server does not lose them all.</source>
        <translation>Alle %1 synchronisierten Erinnerungen sind aus diesem Kalender verschwunden. Es wurde nichts geändert, damit der Server sie nicht alle verliert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every one of the %1 synced events is gone from the server. Nothing was changed, so that this calendar does not lose them all.</source>
        <translation>Alle %1 synchronisierten Termine sind vom Server verschwunden. Es wurde nichts geändert, damit dieser Kalender sie nicht alle verliert.</translation>
    </message>
</context>
<context>
    <name>fb::caldav::NetText</name>
    <message>
        <location filename="../src/caldav/net/multistatus.cpp" line="+32"/>
        <source>the answer is not a multistatus</source>
        <translation>die Antwort ist kein Multistatus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the server&apos;s answer could not be read (%1)</source>
        <translation>die Antwort des Servers konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>elements nested more than %1 deep</source>
        <translation>Elemente mehr als %1 Ebenen tief verschachtelt</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a response without an href</source>
        <translation>eine Antwort ohne href</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="+28"/>
        <source>the password command has an unbalanced &apos; quote</source>
        <translation>im Passwortbefehl fehlt ein schließendes &apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command has an unbalanced &quot; quote</source>
        <translation>im Passwortbefehl fehlt ein schließendes &quot;</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the password command “%1” did not start: %2</source>
        <translation>der Passwortbefehl „%1“ ließ sich nicht starten: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” did not finish</source>
        <translation>der Passwortbefehl „%1“ wurde nicht fertig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the password command “%1” failed (exit status %2)</source>
        <translation>der Passwortbefehl „%1“ ist fehlgeschlagen (Exit-Status %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” printed no password</source>
        <translation>der Passwortbefehl „%1“ hat kein Passwort ausgegeben</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/password_source.cpp" line="+55"/>
        <source>no password is stored for this address and user</source>
        <translation>für diese Adresse und diesen Benutzer ist kein Passwort gespeichert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored password could not be removed</source>
        <translation>das gespeicherte Passwort konnte nicht entfernt werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused at the desktop&apos;s prompt</source>
        <translation>der Zugriff wurde in der Abfrage des Desktops abgelehnt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was denied</source>
        <translation>der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no secret store is running on this desktop</source>
        <translation>auf diesem Desktop läuft kein Geheimnisspeicher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this system has no secret store</source>
        <translation>dieses System hat keinen Geheimnisspeicher</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the secret store failed (%1)</source>
        <translation>der Geheimnisspeicher ist fehlgeschlagen (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the keyring gave no password: %1</source>
        <translation>der Schlüsselbund hat kein Passwort geliefert: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the keyring did not keep the password: %1</source>
        <translation>der Schlüsselbund hat das Passwort nicht gespeichert: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the keyring did not forget the password: %1</source>
        <translation>der Schlüsselbund hat das Passwort nicht gelöscht: %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="-25"/>
        <source>the password command is empty</source>
        <translation>der Passwortbefehl ist leer</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+134"/>
        <source>the server answered %1 to %2</source>
        <translation>der Server hat auf %2 mit %1 geantwortet</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/collection_url.cpp" line="+29"/>
        <source>the calendar URL is not a valid http:// or https:// address</source>
        <translation>die Kalender-URL ist keine gültige http://- oder https://-Adresse</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must begin with https://</source>
        <translation>die Kalender-URL muss mit https:// beginnen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must not hold a password; use the keyring or a password command</source>
        <translation>die Kalender-URL darf kein Passwort enthalten; verwenden Sie den Schlüsselbund oder einen Passwortbefehl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plain http:// is only accepted for this machine (127.0.0.1, ::1, localhost): the password and the calendar would cross the network unencrypted; use https://</source>
        <translation>unverschlüsseltes http:// wird nur für diesen Rechner angenommen (127.0.0.1, ::1, localhost): Passwort und Kalender gingen unverschlüsselt über das Netz; verwenden Sie https://</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+29"/>
        <source>there is no CA file “%1”</source>
        <translation>es gibt keine CA-Datei „%1“</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no certificate could be read from the CA file “%1”</source>
        <translation>aus der CA-Datei „%1“ konnte kein Zertifikat gelesen werden</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the server redirected %1 more than %2 times</source>
        <translation>der Server hat %1 mehr als %2-mal umgeleitet</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server redirected %1 to %2, another server; not followed</source>
        <translation>der Server hat %1 nach %2 umgeleitet, auf einen anderen Server; nicht gefolgt</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the server&apos;s answer to %1 is larger than %2 MB; the run stopped</source>
        <translation>die Antwort des Servers auf %1 ist größer als %2 MB; der Lauf wurde angehalten</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server&apos;s answer to %1 did not end within %2 s</source>
        <translation>die Antwort des Servers auf %1 endete nicht innerhalb von %2 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the server did not answer %1 within %2 s</source>
        <translation>der Server hat %1 nicht innerhalb von %2 s beantwortet</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>nothing answers at %1 (connection refused): the server is not running, or the URL names the wrong port</source>
        <translation>unter %1 antwortet nichts (Verbindung abgelehnt): Der Server läuft nicht, oder die URL nennt den falschen Port</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no server named %1 was found: check the calendar URL</source>
        <translation>kein Server namens %1 gefunden: prüfen Sie die Kalender-URL</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>%1 failed: %2</source>
        <translation>%1 ist fehlgeschlagen: %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>the server refused the user name or password (401) for %1</source>
        <translation>der Server hat Benutzername oder Passwort für %1 abgelehnt (401)</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+231"/>
        <source>the server failed on %1 (%2)</source>
        <translation>der Server ist bei %1 gescheitert (%2)</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>there is no calendar at %1 (404)</source>
        <translation>unter %1 gibt es keinen Kalender (404)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no CalDAV account was found at %1</source>
        <translation>unter %1 wurde kein CalDAV-Konto gefunden</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>no calendar home is known to make a calendar in</source>
        <translation>es ist kein Kalender-Stammordner bekannt, in dem ein Kalender angelegt werden könnte</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>every name tried for a new calendar is taken</source>
        <translation>jeder für einen neuen Kalender versuchte Name ist vergeben</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 is not a calendar</source>
        <translation>%1 ist kein Kalender</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_job.cpp" line="+14"/>
        <source>no calendar URL is set up for syncing</source>
        <translation>für die Synchronisierung ist keine Kalender-URL eingerichtet</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_settings.cpp" line="+34"/>
        <source>%1 in %2 must be a whole number from %3 to %4, not &quot;%5&quot;</source>
        <translation>%1 in %2 muss eine ganze Zahl von %3 bis %4 sein, nicht „%5“</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot make the folder %1</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot make the folder %1 private to its owner</source>
        <translation>der Ordner %1 kann nicht auf seinen Besitzer beschränkt werden</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot make the folder of %1</source>
        <translation>der Ordner von %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_module.cpp" line="+12"/>
        <source>Syncing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>Zum Synchronisieren wird das Modul %1 gebraucht, das nicht geladen werden konnte (%2). Installieren Sie Furrowbook erneut.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s sync module.</source>
        <translation>Das Modul %1 ist nicht das Synchronisierungsmodul von Furrowbook.</translation>
    </message>
</context>
<context>
    <name>fb::events</name>
    <message>
        <location filename="../src/events/event_file.cpp" line="+26"/>
        <source>listed once: its repetition rule finds no dates in reach</source>
        <translation>einmal aufgeführt: seine Wiederholungsregel findet keine erreichbaren Daten</translation>
    </message>
    <message>
        <location line="+886"/>
        <location line="+7"/>
        <source>not an iCalendar file</source>
        <translation>keine iCalendar-Datei</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>an event without a start that can be read</source>
        <translation>ein Termin ohne lesbaren Beginn</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>two events with one UID</source>
        <translation>zwei Termine mit derselben UID</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no event</source>
        <translation>kein Termin</translation>
    </message>
    <message>
        <location filename="../src/events/events_folder.cpp" line="+319"/>
        <location line="+179"/>
        <source>the time is not a time of day</source>
        <translation>die Uhrzeit ist keine Tageszeit</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>the reminder has no text</source>
        <translation>die Erinnerung hat keinen Text</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>the date or time is not one</source>
        <translation>Datum oder Uhrzeit ist ungültig</translation>
    </message>
    <message>
        <location filename="../src/events/repetition.cpp" line="+19"/>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every second</source>
        <translation>Jede Sekunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every week</source>
        <translation>Jede Woche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every month</source>
        <translation>Jeden Monat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every year</source>
        <translation>Jedes Jahr</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 seconds</source>
        <translation>Alle %1 Sekunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 minutes</source>
        <translation>Alle %1 Minuten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 hours</source>
        <translation>Alle %1 Stunden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 days</source>
        <translation>Alle %1 Tage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 weeks</source>
        <translation>Alle %1 Wochen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 months</source>
        <translation>Alle %1 Monate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 years</source>
        <translation>Alle %1 Jahre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first %1</source>
        <translation>ersten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second %1</source>
        <translation>zweiten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the third %1</source>
        <translation>dritten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fourth %1</source>
        <translation>vierten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fifth %1</source>
        <translation>fünften %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last %1</source>
        <translation>letzten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second to last %1</source>
        <translation>vorletzten %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number %1 of %2</source>
        <translation>Nummer %1 von %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the first date is not a day of the calendar</source>
        <translation>das erste Datum ist kein Tag des Kalenders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a reminder repeats at most once a day</source>
        <translation>eine Erinnerung wiederholt sich höchstens einmal am Tag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the interval must be a number from 1 to 999</source>
        <translation>der Abstand muss eine Zahl von 1 bis 999 sein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number of times must be from 1 to 9999</source>
        <translation>die Anzahl muss zwischen 1 und 9999 liegen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give an end date or a number of times, not both</source>
        <translation>ein Enddatum oder eine Anzahl angeben, nicht beides</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end date is not a day of the calendar</source>
        <translation>das Enddatum ist kein Tag des Kalenders</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the end date lies before the first date</source>
        <translation>das Enddatum liegt vor dem ersten Datum</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a weekday is not one of Monday to Sunday</source>
        <translation>ein Wochentag ist keiner von Montag bis Sonntag</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the nth weekday (1 to 5, or -1 for the last) is for a monthly or yearly rule</source>
        <translation>der n-te Wochentag (1 bis 5, oder -1 für den letzten) gilt nur für eine monatliche oder jährliche Regel</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a day of the month must be 1 to 31 or -1 to -31</source>
        <translation>ein Tag des Monats muss 1 bis 31 oder -1 bis -31 sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a month must be 1 to 12</source>
        <translation>ein Monat muss 1 bis 12 sein</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a position in the period needs weekdays or days to pick from</source>
        <translation>eine Position im Zeitraum braucht Wochentage oder Tage zur Auswahl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the rule says more than can be stored here</source>
        <translation>die Regel sagt mehr, als hier gespeichert werden kann</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the last day</source>
        <translation>letzten Tag</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>%1 on %2</source>
        <translation>%1 am %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+16"/>
        <source>%1 on day %2</source>
        <translation>%1 am Tag %2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 in %2</source>
        <translation>%1 im %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of these</source>
        <translation>davon</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, only %2</source>
        <translation>%1, nur %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, until %2</source>
        <translation>%1, bis %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, once</source>
        <translation>%1, einmal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 times</source>
        <translation>%1, %2-mal</translation>
    </message>
    <message>
        <location filename="../src/events/event_file.h" line="+46"/>
        <source>too large to be read (over 10 MB)</source>
        <translation>zu groß zum Lesen (über 10 MB)</translation>
    </message>
</context>
<context>
    <name>fb::frmAlarmSettings</name>
    <message>
        <location filename="../src/mainwindow/frmalarmsettings.cpp" line="+21"/>
        <source>Reminder Alarms</source>
        <translation>Erinnerungsalarme</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Remind of timed reminders early</source>
        <translation>Bei Erinnerungen mit Uhrzeit &amp;vorher erinnern</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes before</source>
        <translation>Minuten vorher</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minutes before:</source>
        <translation>&amp;Minuten vorher:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The alarm settings could not be stored.
%1</source>
        <translation>Die Alarmeinstellungen konnten nicht gespeichert werden.
%1</translation>
    </message>
</context>
<context>
    <name>fb::frmCal</name>
    <message>
        <location filename="../src/mainwindow/frmcal.cpp" line="+103"/>
        <source>Furrowbook from the Tilthwise</source>
        <translation>Furrowbook von Tilthwise</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Month calendar</source>
        <translation>Monatskalender</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reminders of the day</source>
        <translation>Erinnerungen des Tages</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminder times</source>
        <translation>Uhrzeiten der Erinnerungen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="+110"/>
        <source>Delete All Reminders</source>
        <translation>Alle Erinnerungen löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete All Reminders This Month</source>
        <translation>Alle Erinnerungen dieses Monats löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-57"/>
        <source>Delete All Reminders Today</source>
        <translation>Alle Erinnerungen heute löschen</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="+238"/>
        <source>Delete Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New reminder</source>
        <translation>Neue Erinnerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Stunde der Erinnerung, 0 bis 23</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minute der Erinnerung, 0 bis 59</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Now:</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time now</source>
        <translation>Aktuelle Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Todays Date:</source>
        <translation>Heute:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>Heutiges Datum</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminder text</source>
        <translation>Text der Erinnerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Day Event</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yearly Event</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Mit Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Reminder</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reminder</source>
        <translation>&amp;Erinnerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders &amp;Today</source>
        <translation>Alle Erinnerungen &amp;heute</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders This &amp;Month</source>
        <translation>Alle Erinnerungen dieses &amp;Monats</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All Reminders</source>
        <translation>&amp;Alle Erinnerungen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to iCalendar...</source>
        <translation>Nach iCalendar &amp;exportieren...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import iCalendar...</source>
        <translation>iCalendar &amp;importieren...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sync Now</source>
        <translation>Jetzt &amp;synchronisieren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>Druck&amp;vorschau...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Month...</source>
        <translation>Monat &amp;drucken...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+61"/>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit &amp;Reminder...</source>
        <translation>Erinnerung &amp;bearbeiten...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Repeating Reminder...</source>
        <translation>&amp;Neue wiederkehrende Erinnerung...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sync Settings...</source>
        <translation>&amp;Synchronisierung einrichten...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder &amp;Alarms...</source>
        <translation>Erinnerungs&amp;alarme...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Furrowbook</source>
        <translation>Ü&amp;ber Furrowbook</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_about.cpp" line="+17"/>
        <location filename="../src/mainwindow/frmcal_print.cpp" line="+17"/>
        <source>Furrowbook %1</source>
        <translation>Furrowbook %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A month calendar with reminders.</source>
        <translation>Ein Monatskalender mit Erinnerungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders and preferences are kept in the program folder:</source>
        <translation>Erinnerungen und Einstellungen liegen im Programmordner:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hand-off file shared with the companion program:</source>
        <translation>Die Übergabedatei, die mit dem Begleitprogramm geteilt wird:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Furrowbook</source>
        <translation>Über Furrowbook</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_dayview.cpp" line="+27"/>
        <source>New reminder for %1</source>
        <translation>Neue Erinnerung für den %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Repeats on chosen dates</source>
        <translation>Wiederholt sich an gewählten Tagen</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Today&apos;s date %1</source>
        <translation>Heutiges Datum %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Time now %1</source>
        <translation>Aktuelle Uhrzeit %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-21"/>
        <source>Delete Reminders?</source>
        <translation>Erinnerungen löschen?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Are you sure you want to delete all the reminders for today?</source>
        <translation>Möchten Sie wirklich alle Erinnerungen dieses Tages löschen?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Are you sure you want to delete all the reminders this month?</source>
        <translation>Möchten Sie wirklich alle Erinnerungen dieses Monats löschen?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Are you sure you want to delete all the reminders?</source>
        <translation>Möchten Sie wirklich alle Erinnerungen löschen?</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete Reminders This Month</source>
        <translation>Erinnerungen dieses Monats löschen</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Some repeating reminders could not be deleted.
%1</source>
        <translation>Einige wiederkehrende Erinnerungen konnten nicht gelöscht werden.
%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: could not %2: %3</source>
        <translation>%1: %2 nicht möglich: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not tried after that failure</source>
        <translation>%1: nach diesem Fehler nicht mehr versucht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some reminders could not be deleted. These files stayed:
%1</source>
        <translation>Einige Erinnerungen konnten nicht gelöscht werden. Diese Dateien sind geblieben:
%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="+58"/>
        <source>The reminder could not be changed.
%1</source>
        <translation>Die Erinnerung konnte nicht geändert werden.
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Another program deleted this reminder after you opened it. Your change was not stored.</source>
        <translation>Ein anderes Programm hat diese Erinnerung gelöscht, nachdem Sie sie geöffnet hatten. Ihre Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+21"/>
        <location line="+15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-116"/>
        <location line="+78"/>
        <location line="+9"/>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Another program changed this reminder after you opened it. It now reads:

%1

Your change was not stored. Press OK again to store it instead, or Cancel to keep the newer text.</source>
        <translation>Ein anderes Programm hat diese Erinnerung geändert, nachdem Sie sie geöffnet hatten. Sie lautet jetzt:

%1

Ihre Änderung wurde nicht gespeichert. Drücken Sie erneut OK, um stattdessen Ihre zu speichern, oder Abbrechen, um den neueren Text zu behalten.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_ical.cpp" line="+29"/>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>iCalendar-Dateien (*.ics);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+94"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+6"/>
        <source>Export to iCalendar</source>
        <translation>Nach iCalendar exportieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting the reminders to %1...</source>
        <translation>Die Erinnerungen werden nach %1 exportiert...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Importing the events of %1...</source>
        <translation>Die Termine aus %1 werden importiert...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>To: %1</source>
        <translation>Nach: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+8"/>
        <source>Import iCalendar</source>
        <translation>iCalendar importieren</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_startup.cpp" line="+77"/>
        <source>Reminders for today:</source>
        <translation>Erinnerungen für heute:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminders for %1:</source>
        <translation>Erinnerungen für den %1:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-89"/>
        <source>&quot;%1&quot; repeats. Change only the reminder of %2, or every date?</source>
        <translation>„%1“ wiederholt sich. Nur die Erinnerung vom %2 ändern oder jeden Termin?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only this date</source>
        <translation>Nur diesen Tag</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every date</source>
        <translation>Jeden Termin</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The repeating reminder could not be stored.
%1</source>
        <translation>Die wiederkehrende Erinnerung konnte nicht gespeichert werden.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repeating reminder could not be stored: %1</source>
        <translation>Die wiederkehrende Erinnerung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Repeating Reminder</source>
        <translation>Neue wiederkehrende Erinnerung</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another program changed or deleted this repeating reminder after you opened it. Your change was not stored.</source>
        <translation>Ein anderes Programm hat diese wiederkehrende Erinnerung geändert oder gelöscht, nachdem Sie sie geöffnet haben. Ihre Änderung wurde nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; repeats. What do you want to delete?</source>
        <translation>„%1“ wiederholt sich. Was möchten Sie löschen?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete only the reminder of %1</source>
        <translation>Nur die Erinnerung vom %1 löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete every repetition</source>
        <translation>Jede Wiederholung löschen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The repeating reminder could not be deleted.
%1</source>
        <translation>Die wiederkehrende Erinnerung konnte nicht gelöscht werden.
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repeating reminders are kept; Delete Reminder deletes them one at a time.</source>
        <translation>Wiederkehrende Erinnerungen bleiben erhalten; „Erinnerung löschen“ löscht sie einzeln.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_entry.cpp" line="+49"/>
        <source>Set Reminder</source>
        <comment>the step Edit &gt; Undo names</comment>
        <translation>Erinnerung speichern</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="-3"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The reminders could not be put back.
%1</source>
        <translation>Die Erinnerungen konnten nicht wiederhergestellt werden.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot;, so it can no longer be undone. Nothing was changed.</source>
        <translation>Ein anderes Programm hat die Erinnerungen nach „%1“ geändert, daher lässt sich das nicht mehr rückgängig machen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The change could not be made again.
%1</source>
        <translation>Die Änderung konnte nicht wiederholt werden.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot; was undone, so it can no longer be redone. Nothing was changed.</source>
        <translation>Ein anderes Programm hat die Erinnerungen geändert, nachdem „%1“ rückgängig gemacht wurde, daher lässt es sich nicht mehr wiederholen. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>fb::frmEditReminder</name>
    <message>
        <location filename="../src/mainwindow/frmeditreminder.cpp" line="+37"/>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder text</source>
        <translation>Text der Erinnerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Day Event</source>
        <translation>Einmalig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yearly Event</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Mit Uhrzeit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Stunde der Erinnerung, 0 bis 23</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minute der Erinnerung, 0 bis 59</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>fb::frmFind</name>
    <message>
        <location filename="../src/find/frmfind.cpp" line="+40"/>
        <source>Find Reminders</source>
        <translation>Erinnerungen suchen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Find:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to find</source>
        <translation>Zu suchende Wörter</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists the reminders whose text holds every word typed here</source>
        <translation>Listet die Erinnerungen, deren Text jedes hier eingegebene Wort enthält</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reminders found</source>
        <translation>Gefundene Erinnerungen</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search result</source>
        <translation>Suchergebnis</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Type at least %1 characters of a reminder.</source>
        <translation>Geben Sie mindestens %1 Zeichen einer Erinnerung ein.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No reminder holds these words.</source>
        <translation>Keine Erinnerung enthält diese Wörter.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 reminder found.</source>
        <translation>1 Erinnerung gefunden.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 reminders found.</source>
        <translation>%1 Erinnerungen gefunden.</translation>
    </message>
</context>
<context>
    <name>fb::frmPref</name>
    <message>
        <location filename="../src/preferences/frmpref.cpp" line="+38"/>
        <source>Defaults loaded:</source>
        <translation>Standarderinnerungen geladen:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please do not click this again unless you delete all reminders</source>
        <translation>Bitte klicken Sie nicht noch einmal darauf, außer Sie löschen alle Erinnerungen,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as otherwise you will have these events repeated on the days.</source>
        <translation>sonst stehen diese Termine doppelt an ihren Tagen.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Calendar Preferences</source>
        <translation>Kalendereinstellungen</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Display warning on reminder day</source>
        <translation>Am Tag der Erinnerung hinweisen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display warning</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>days prior to the reminder day</source>
        <translation>Tage vor dem Tag der Erinnerung</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days prior to the reminder day</source>
        <translation>Tage vor dem Tag der Erinnerung</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+86"/>
        <source>Load Default Reminders</source>
        <translation>Feiertage laden</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>fb::frmProgress</name>
    <message>
        <location filename="../src/ui/frmprogress.cpp" line="+33"/>
        <source>What is done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far it is</source>
        <translation>Wie weit es ist</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+31"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopping after the current item...</source>
        <translation>Hält nach dem aktuellen Eintrag an...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (stopping after the current item)</source>
        <translation>%1 (hält nach dem aktuellen Eintrag an)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
</context>
<context>
    <name>fb::frmRepeatingReminder</name>
    <message>
        <location filename="../src/mainwindow/frmrepeating.cpp" line="+54"/>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New Repeating Reminder</source>
        <translation>Neue wiederkehrende Erinnerung</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Every Date</source>
        <translation>Jeden Termin bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit This Date</source>
        <translation>Diesen Tag bearbeiten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Reminder</source>
        <translation>Erinnerung bearbeiten</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Text:</source>
        <translation>&amp;Text:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At a &amp;time</source>
        <translation>Zu einer &amp;Uhrzeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;First date:</source>
        <translation>&amp;Erster Tag:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Date:</source>
        <translation>&amp;Datum:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remind &amp;me:</source>
        <translation>E&amp;rinnern:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every</source>
        <translation>Alle</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On a date</source>
        <translation>An einem Datum</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After a number of times</source>
        <translation>Nach einer Anzahl von Malen</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last date</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> times</source>
        <translation> Mal</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of times</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Repeats:</source>
        <translation>&amp;Wiederholung:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Every:</source>
        <translation>&amp;Alle:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On:</source>
        <translation>Am:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the month:</source>
        <translation>Im Monat:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the year:</source>
        <translation>Im Jahr:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;nds:</source>
        <translation>E&amp;ndet:</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>On day %1</source>
        <translation>Am %1. Tag</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2</source>
        <translation>Am %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the last %1</source>
        <translation>Am letzten %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1/%2</source>
        <translation>Am %1.%2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2 of %3</source>
        <translation>Am %1 %2 im %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the last %1 of %2</source>
        <translation>Am letzten %1 im %2</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Type the reminder&apos;s text.</source>
        <translation>Geben Sie den Text der Erinnerung ein.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tick at least one weekday.</source>
        <translation>Kreuzen Sie mindestens einen Wochentag an.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The rule stays as stored.</source>
        <translation>Die Regel bleibt, wie sie gespeichert ist.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1. It gives no date.</source>
        <translation>%1. Das ergibt keinen Termin.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. The first dates: %2.</source>
        <translation>%1. Die ersten Termine: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule stays so until you choose another repetition.</source>
        <translation>Die Regel bleibt so, bis Sie eine andere Wiederholung wählen.</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncSettings</name>
    <message>
        <location filename="../src/sync/frmsyncsettings.cpp" line="+31"/>
        <source>Sync Settings</source>
        <translation>Synchronisierung einrichten</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Calendar &amp;URL:</source>
        <translation>Kalender-&amp;URL:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Calendar URL</source>
        <translation>Kalender-URL</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address of the CalDAV calendar to keep in step</source>
        <translation>Die Adresse des CalDAV-Kalenders, mit dem abgeglichen wird</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>User &amp;name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept in your desktop&apos;s secret store, never in a file.</source>
        <translation>Im Geheimnisspeicher Ihres Desktops abgelegt, nie in einer Datei.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;CA file:</source>
        <translation>&amp;CA-Datei:</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CA file</source>
        <translation>CA-Datei</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>&amp;Find Calendars...</source>
        <translation>Kalender &amp;finden...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the calendars of this address</source>
        <translation>Die Kalender dieser Adresse finden</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s or the account&apos;s address is enough: its calendars are offered</source>
        <translation>Die Adresse des Servers oder des Kontos genügt: seine Kalender werden angeboten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New calendar</source>
        <translation>Neuer Kalender</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password co&amp;mmand:</source>
        <translation>Pass&amp;wortbefehl:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password command</source>
        <translation>Passwortbefehl</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A command whose first line of output is the password, for syncing from cron too</source>
        <translation>Ein Befehl, dessen erste Ausgabezeile das Passwort ist, auch zum Synchronisieren aus cron</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Optional: a server&apos;s own certificate authority</source>
        <translation>Optional: die eigene Zertifizierungsstelle eines Servers</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A PEM file of the certificate authority a server of your own uses; optional</source>
        <translation>Eine PEM-Datei der Zertifizierungsstelle, die ein eigener Server verwendet; optional</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the CA file</source>
        <translation>CA-Datei auswählen</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync &amp;every</source>
        <translation>Synchronisieren &amp;alle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between syncs</source>
        <translation>Minuten zwischen Synchronisierungen</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>The calendar &quot;%1&quot; is made in this account when you save.</source>
        <translation>Der Kalender „%1“ wird beim Speichern in diesem Konto angelegt.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>There is no CA file “%1”.</source>
        <translation>Es gibt keine CA-Datei „%1“.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is not written anywhere else. Furrowbook uses it until it ends, and asks for it again at the first sync after each start. A password command keeps it for every start.</source>
        <translation>Das Passwort wird nirgends sonst gespeichert. Furrowbook verwendet es bis zum Beenden und fragt bei der ersten Synchronisierung nach jedem Start erneut danach. Ein Passwortbefehl liefert es bei jedem Start.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No desktop session is running, so your desktop&apos;s password store cannot keep the password.</source>
        <translation>Es läuft keine Desktop-Sitzung, daher kann der Passwortspeicher Ihres Desktops das Passwort nicht aufbewahren.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your desktop&apos;s password store is locked, or it refused to keep the password.</source>
        <translation>Der Passwortspeicher Ihres Desktops ist gesperrt oder hat das Aufbewahren des Passworts abgelehnt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your desktop&apos;s password store did not keep the password.</source>
        <translation>Der Passwortspeicher Ihres Desktops hat das Passwort nicht aufbewahrt.</translation>
    </message>
    <message>
        <location line="-200"/>
        <source>Kept; type a new one to change it</source>
        <translation>Gespeichert; zum Ändern ein neues eingeben</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1.

Type the password, then find the calendars again.</source>
        <translation>%1.

Geben Sie das Passwort ein und suchen Sie die Kalender erneut.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a calendar: it is ready to sync.</source>
        <translation>%1 ist ein Kalender: er kann synchronisiert werden.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New calendar &quot;%1&quot;</source>
        <translation>Neuer Kalender „%1“</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds no calendar for events yet. Make one?</source>
        <translation>%1 hat noch keinen Kalender für Termine. Einen anlegen?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a calendar itself. Which of its calendars should Furrowbook keep in step?</source>
        <translation>%1 ist selbst kein Kalender. Welchen seiner Kalender soll Furrowbook abgleichen?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Certificate Authority</source>
        <translation>Zertifizierungsstelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Zertifikate (*.pem *.crt *.cer);;Alle Dateien (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type the password command, or choose the password instead.</source>
        <translation>Geben Sie den Passwortbefehl ein oder wählen Sie stattdessen das Passwort.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type the password too: the secret store keeps one for each address and user.</source>
        <translation>Geben Sie auch das Passwort ein: Der Geheimnisspeicher bewahrt eines für jede Adresse und jeden Benutzer auf.</translation>
    </message>
</context>
<context>
    <name>fb::ical</name>
    <message>
        <location filename="../src/ical/ical_import.cpp" line="+37"/>
        <location line="+233"/>
        <source>The file is not an iCalendar file.</source>
        <translation>Die Datei ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+224"/>
        <source>The iCalendar file is cut off: it ends inside its calendar.</source>
        <translation>Die iCalendar-Datei ist abgeschnitten: Sie endet mitten im Kalender.</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_event.cpp" line="+38"/>
        <source>it repeats monthly</source>
        <translation>es wiederholt sich monatlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats weekly</source>
        <translation>es wiederholt sich wöchentlich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats daily</source>
        <translation>es wiederholt sich täglich</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats more than once a day</source>
        <translation>es wiederholt sich mehrmals am Tag</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it repeats a given number of times</source>
        <translation>es wiederholt sich eine bestimmte Anzahl von Malen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats until a date</source>
        <translation>es wiederholt sich bis zu einem Datum</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it repeats in another calendar than the Gregorian</source>
        <translation>es wiederholt sich nach einem anderen als dem gregorianischen Kalender</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it repeats on other days of the year than its start</source>
        <translation>es wiederholt sich an anderen Tagen des Jahres als seinem Beginn</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>cancelled</source>
        <translation>es wurde abgesagt</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a to-do, not an event</source>
        <translation>es ist eine Aufgabe, kein Termin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a journal entry, not an event</source>
        <translation>es ist ein Journaleintrag, kein Termin</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>it changes one occurrence of a repeating event</source>
        <translation>es ändert ein einzelnes Vorkommen eines wiederkehrenden Termins</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has extra or excluded dates</source>
        <translation>es hat zusätzliche oder ausgenommene Daten</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+5"/>
        <location filename="../src/ical/placement.cpp" line="+211"/>
        <source>it has no start date</source>
        <translation>es hat kein Anfangsdatum</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>it has more than one repetition rule</source>
        <translation>es hat mehr als eine Wiederholungsregel</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>its date is outside the years 1 to 9999</source>
        <translation>sein Datum liegt außerhalb der Jahre 1 bis 9999</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>its date is not a day of the calendar</source>
        <translation>sein Datum ist kein Tag des Kalenders</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>its time is not a time of day</source>
        <translation>seine Uhrzeit ist keine Tageszeit</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>it has no summary</source>
        <translation>es hat keinen Titel</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_import.h" line="+31"/>
        <source>it repeats every %1 years</source>
        <translation>es wiederholt sich alle %1 Jahre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a property could not be read (%1)</source>
        <translation>eine Eigenschaft konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its date lies after the year 3000, which calendar files cannot hold</source>
        <translation>sein Datum liegt nach dem Jahr 3000, das Kalenderdateien nicht fassen können</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no summary)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="-101"/>
        <source>The import was cancelled before any reminder was written.</source>
        <translation>Der Import wurde abgebrochen, bevor eine Erinnerung geschrieben wurde.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The import was cancelled; the days written before it keep their new reminders.
Not imported: %1</source>
        <translation>Der Import wurde abgebrochen; die zuvor geschriebenen Tage behalten ihre neuen Erinnerungen.
Nicht importiert: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported: %1 (%2 of them into the events folder)
Already there: %3
Left out: %4</source>
        <translation>Importiert: %1 (davon %2 in den Ordner der Termine)
Schon vorhanden: %3
Ausgelassen: %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Imported: %1
Already there: %2
Left out: %3</source>
        <translation>Importiert: %1
Schon vorhanden: %2
Ausgelassen: %3</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+106"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Characters replaced: %1 (Windows-1252 lacks them)</source>
        <translation>Zeichen ersetzt: %1 (in Windows-1252 nicht vorhanden)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: stored as %2</source>
        <translation>%1: gespeichert als %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read as local time: %1 (time zone unknown)</source>
        <translation>Als Ortszeit gelesen: %1 (Zeitzone unbekannt)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: time zone %2</source>
        <translation>%1: Zeitzone %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exported: %1 (%2 of them from the events folder)
Left out: %3</source>
        <translation>Exportiert: %1 (davon %2 aus dem Ordner der Termine)
Ausgelassen: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported: %1
Left out: %2</source>
        <translation>Exportiert: %1
Ausgelassen: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+136"/>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
</TS>
