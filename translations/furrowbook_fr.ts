<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Furrow</name>
    <message>
        <location filename="../src/companion/autostart.cpp" line="+17"/>
        <source>the path &apos;%1&apos; holds a control character, which an autostart entry cannot start</source>
        <translation>le chemin &apos;%1&apos; contient un caractère de contrôle, qu&apos;une entrée de démarrage automatique ne peut pas lancer</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>impossible de créer le dossier &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>impossible d&apos;écrire &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <location filename="../src/companion/open_date.cpp" line="+21"/>
        <source>open: %1 %2 is not a day of %3 (DAY MONTH of the current year)</source>
        <translation>open : %1 %2 n&apos;est pas un jour de %3 (JOUR MOIS de l&apos;année en cours)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no calendar at &apos;%1&apos;: start the calendar once, or pass --folder DIR</source>
        <translation>aucun calendrier à &apos;%1&apos; : lancez le calendrier une fois, ou indiquez --folder DIR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Day of the month.</source>
        <translation>Jour du mois.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month, 1 to 12.</source>
        <translation>Mois, de 1 à 12.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: give DAY MONTH, such as &apos;furrow open 5 3&apos; for 5 March</source>
        <translation>open : indiquez JOUR MOIS, par exemple &apos;furrow open 5 3&apos; pour le 5 mars</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: DAY and MONTH must be numbers, not &apos;%1&apos; &apos;%2&apos;</source>
        <translation>open : JOUR et MOIS doivent être des nombres, pas &apos;%1&apos; &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/agenda.cpp" line="+62"/>
        <source>How many days from today, 1 to 366 (1).</source>
        <translation>Nombre de jours à partir d&apos;aujourd&apos;hui, de 1 à 366 (1).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: unexpected argument &apos;%1&apos;</source>
        <translation>agenda : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: --days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>agenda : --days attend un nombre de 1 à 366, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_export.cpp" line="+17"/>
        <source>The iCalendar file to write, - for standard output.</source>
        <translation>Le fichier iCalendar à écrire, - pour la sortie standard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>export: give one FILE, or - for standard output</source>
        <translation>export : indiquez un FICHIER, ou - pour la sortie standard</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exported: %1</source>
        <translation>Exportés : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_import.cpp" line="+17"/>
        <source>The iCalendar file to read.</source>
        <translation>Le fichier iCalendar à lire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: give one FILE</source>
        <translation>import : indiquez un FICHIER</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: %1</source>
        <translation>import : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/companion.cpp" line="+17"/>
        <source>Reminders of the Furrowbook calendar, outside its window.</source>
        <translation>Les rappels du calendrier Furrowbook, hors de sa fenêtre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands:</source>
        <translation>Commandes :</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/companion/invocation.cpp" line="+17"/>
        <source>Reminders of the program folder DIR.</source>
        <translation>Les rappels du dossier du programme DIR.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start `furrow notify` at every login, then exit.</source>
        <translation>Lancer `furrow notify` à chaque connexion, puis quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What to do.</source>
        <translation>Ce qu&apos;il faut faire.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>command [arguments]</source>
        <translation>commande [arguments]</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>furrow notify starts at every login: %1</source>
        <translation>furrow notify démarre à chaque connexion : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no command given (see furrow --help)</source>
        <translation>aucune commande indiquée (voir furrow --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos; (see furrow --help)</source>
        <translation>commande inconnue &apos;%1&apos; (voir furrow --help)</translation>
    </message>
    <message>
        <location filename="../src/companion/invocation.cpp" line="+24"/>
        <source>the calendar of &apos;%1&apos; has no day %2 %3 this year</source>
        <translation>le calendrier de &apos;%1&apos; n&apos;a pas de jour %2 %3 cette année</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the calendar of &apos;%1&apos; runs but did not answer: %2</source>
        <translation>le calendrier de &apos;%1&apos; est lancé mais n&apos;a pas répondu : %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot start &apos;%1&apos;: %2</source>
        <translation>impossible de lancer &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <location filename="../src/companion/notification_service.cpp" line="+63"/>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot open the calendar: %1</source>
        <translation>impossible d&apos;ouvrir le calendrier : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notifier.cpp" line="+58"/>
        <source>cannot read the reminders of %1: %2</source>
        <translation>impossible de lire les rappels du %1 : %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no notification service on the session bus (%1); trying again every minute</source>
        <translation>aucun service de notification sur le bus de session (%1) ; nouvel essai chaque minute</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>notify: unexpected argument &apos;%1&apos;</source>
        <translation>notify : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/program_location.cpp" line="+16"/>
        <source>start the calendar once, or pass --folder DIR</source>
        <translation>lancez le calendrier une fois, ou indiquez --folder DIR</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the program folder &apos;%1&apos; is not a folder</source>
        <translation>le dossier du programme &apos;%1&apos; n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no hand-off file &apos;%1&apos;: %2</source>
        <translation>pas de fichier de transmission &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hand-off file &apos;%1&apos; does not say where the calendar is: %2</source>
        <translation>le fichier de transmission &apos;%1&apos; n&apos;indique pas où se trouve le calendrier : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the hand-off file &apos;%1&apos; does not name the calendar (&apos;%2&apos; is not the executable furrowbook in an existing folder): pass --folder DIR, the folder that holds furrowbook</source>
        <translation>le fichier de transmission &apos;%1&apos; n&apos;indique pas le calendrier (&apos;%2&apos; n&apos;est pas l&apos;exécutable furrowbook dans un dossier existant) : indiquez --folder DIR, le dossier qui contient furrowbook</translation>
    </message>
    <message>
        <location filename="../src/companion/verbs.cpp" line="+26"/>
        <source>Prints the reminders of today and the following days (--days N).</source>
        <translation>Affiche les rappels d&apos;aujourd&apos;hui et des jours suivants (--days N).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the calendar on DAY MONTH.</source>
        <translation>Ouvre le calendrier au JOUR MOIS.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows each of today&apos;s reminders when it falls due, until stopped.</source>
        <translation>Affiche chaque rappel du jour à son heure, jusqu&apos;à l&apos;arrêt.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every reminder to an iCalendar FILE (- for standard output).</source>
        <translation>Écrit tous les rappels dans un FICHIER iCalendar (- pour la sortie standard).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adds the events of an iCalendar FILE as reminders.</source>
        <translation>Ajoute les événements d&apos;un FICHIER iCalendar comme rappels.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Syncs the reminders both ways with their CalDAV calendar (--url, --user, ...).</source>
        <translation>Synchronise les rappels dans les deux sens avec leur calendrier CalDAV (--url, --user, ...).</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_sync.cpp" line="+19"/>
        <source>The calendar collection&apos;s URL.</source>
        <translation>L&apos;URL de la collection du calendrier.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user name.</source>
        <translation>Le nom d&apos;utilisateur.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A command whose first line of output is the password (run without a shell).</source>
        <translation>Une commande dont la première ligne de sortie est le mot de passe (lancée sans shell).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A certificate authority to trust (PEM).</source>
        <translation>Une autorité de certification à laquelle se fier (PEM).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go on when one side went from many items to none.</source>
        <translation>Continuer quand l&apos;un des côtés est passé de nombreux éléments à aucun.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>sync: %1</source>
        <translation>sync : %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sync: no password for %1: pass --password-command CMD, or keep it in the keyring through the calendar&apos;s Tools &gt; Sync Settings... (%2)</source>
        <translation>sync : pas de mot de passe pour %1 : indiquez --password-command CMD, ou gardez-le dans le trousseau par Outils &gt; Paramètres de synchronisation... du calendrier (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>sync: unexpected argument &apos;%1&apos;</source>
        <translation>sync : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>sync: no calendar URL: pass --url URL, or set it up in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync : pas d&apos;URL de calendrier : indiquez --url URL, ou configurez-la dans Outils &gt; Paramètres de synchronisation... du calendrier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>sync: %1; run again with --allow-mass-delete if that is what you want</source>
        <translation>sync : %1 ; relancez avec --allow-mass-delete si c&apos;est bien ce que vous voulez</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; the next run resumes</source>
        <translation>sync : %1 ; la prochaine exécution reprendra là</translation>
    </message>
    <message>
        <location filename="../src/companion/standard_output.cpp" line="+66"/>
        <source>the output stream failed</source>
        <translation>le flux de sortie a échoué</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write to standard output: %1</source>
        <translation>impossible d&apos;écrire sur la sortie standard : %1</translation>
    </message>
</context>
<context>
    <name>fb::FindWorker</name>
    <message>
        <location filename="../src/find/find_worker.cpp" line="+34"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>fb::FoundModel</name>
    <message>
        <location filename="../src/find/found_model.cpp" line="+21"/>
        <source>%1/%2 every year</source>
        <translation>%1/%2 chaque année</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>fb::Guard</name>
    <message>
        <location filename="../src/ui/guard.cpp" line="+30"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>fb::Messages</name>
    <message>
        <location filename="../src/ui/messages.cpp" line="+11"/>
        <location filename="../src/ui/messages.h" line="+9"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
</context>
<context>
    <name>fb::MonthCalendar</name>
    <message>
        <location filename="../src/mainwindow/month_calendar.cpp" line="+60"/>
        <source>No reminders this month</source>
        <translation>Aucun rappel ce mois-ci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days with reminders: %1</source>
        <translation>Jours avec des rappels : %1</translation>
    </message>
</context>
<context>
    <name>fb::MonthPrinter</name>
    <message>
        <location filename="../src/print/month_printer.cpp" line="+97"/>
        <source>%1 %2</source>
        <comment>the printed month&apos;s title: month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>+ %1 more</source>
        <translation>+ %1 de plus</translation>
    </message>
</context>
<context>
    <name>fb::Notice</name>
    <message>
        <location filename="../src/companion/notify_schedule.cpp" line="+15"/>
        <source>Reminders for today</source>
        <translation>Rappels du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>fb::PasswordDialog</name>
    <message>
        <location filename="../src/sync/password_prompt.cpp" line="+15"/>
        <source>Sync Password</source>
        <translation>Mot de passe de synchronisation</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

Password of %2 at %3 (kept until Furrowbook ends):</source>
        <translation>%1

Mot de passe de %2 sur %3 (gardé jusqu&apos;à la fermeture de Furrowbook) :</translation>
    </message>
</context>
<context>
    <name>fb::ReminderForm</name>
    <message>
        <location filename="../src/mainwindow/reminder_form.cpp" line="+40"/>
        <source>The reminder hour must be a number.</source>
        <translation>L&apos;heure du rappel doit être un nombre.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder hour must be under 24.</source>
        <translation>L&apos;heure du rappel doit être inférieure à 24.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reminder minute must be a number.</source>
        <translation>La minute du rappel doit être un nombre.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reminder minute must be under 60.</source>
        <translation>La minute du rappel doit être inférieure à 60.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reminder time %1 is too long: a reminder keeps %2 characters.</source>
        <translation>L&apos;heure %1 est trop longue : un rappel en garde %2 caractères.</translation>
    </message>
</context>
<context>
    <name>fb::StorageError</name>
    <message>
        <location filename="../src/storage/file_system.cpp" line="+25"/>
        <location line="+9"/>
        <location line="+13"/>
        <source>open</source>
        <translation>ouvrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <location line="+58"/>
        <source>examine</source>
        <translation>examiner</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+13"/>
        <source>read</source>
        <translation>lire</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+9"/>
        <source>write</source>
        <translation>écrire</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>close</source>
        <translation>fermer</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>create folder</source>
        <translation>créer le dossier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>remove</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>replace</source>
        <translation>remplacer</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+22"/>
        <source>list</source>
        <translation>lister</translation>
    </message>
    <message>
        <location filename="../src/storage/storage_error.cpp" line="+33"/>
        <source>Is a named pipe, not a regular file</source>
        <translation>Est un tube nommé, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a regular file</source>
        <translation>Est un socket, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a regular file</source>
        <translation>Est un périphérique, pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Is not a regular file</source>
        <translation>N&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing was written; try again in a moment</source>
        <translation>rien n&apos;a été écrit ; réessayez dans un instant</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+50"/>
        <source>%1 %2: %3.</source>
        <translation>%1 %2 : %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (%2 %3)</source>
        <translation>%1 (%2 %3)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>%1 &apos;%2&apos;: %3</source>
        <translation>%1 &apos;%2&apos; : %3</translation>
    </message>
    <message>
        <location filename="../src/handoff/handoff_file.cpp" line="+44"/>
        <source>another program is writing the hand-off file</source>
        <translation>un autre programme écrit en ce moment le fichier de transmission</translation>
    </message>
    <message>
        <location filename="../src/storage/change_lock.cpp" line="+65"/>
        <source>another program is writing the reminders in</source>
        <translation>un autre programme écrit en ce moment les rappels dans</translation>
    </message>
</context>
<context>
    <name>fb::SyncCommand</name>
    <message>
        <location filename="../src/sync/sync_command.cpp" line="+132"/>
        <source>No calendar is set up for syncing yet.

Set one up now?</source>
        <translation>Aucun calendrier n&apos;est encore configuré pour la synchronisation.

En configurer un maintenant ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+74"/>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1

Delete them on the other side too?</source>
        <translation>%1

Les supprimer aussi de l&apos;autre côté ?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The sync did not complete: %1

The next sync carries on from where this one stopped.</source>
        <translation>La synchronisation n&apos;a pas abouti : %1

La prochaine synchronisation reprendra là où celle-ci s&apos;est arrêtée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

The calendar has moved to %1; the sync settings now name it.</source>
        <translation>

Le calendrier a été déplacé vers %1 ; les paramètres de synchronisation indiquent désormais cette adresse.</translation>
    </message>
</context>
<context>
    <name>fb::SyncWorker</name>
    <message>
        <location filename="../src/sync/sync_worker.cpp" line="+44"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>fb::caldav</name>
    <message>
        <location filename="../src/caldav/sync_lock.cpp" line="+28"/>
        <source>A sync of this calendar is already running.</source>
        <translation>Une synchronisation de ce calendrier est déjà en cours.</translation>
    </message>
    <message>
        <location filename="../src/caldav/sync_run.h" line="+40"/>
        <source>Incomplete: the server did not list every event, so nothing was deleted for lack of one; the next sync tries again.</source>
        <translation>Incomplet : le serveur n&apos;a pas listé tous les événements, donc rien n&apos;a été supprimé faute d&apos;en trouver un ; la prochaine synchronisation réessaiera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the title on the server held more than a reminder can keep; the edit made here replaced it</source>
        <translation>%1 : le titre sur le serveur contenait plus qu&apos;un rappel ne peut garder ; la modification faite ici l&apos;a remplacé</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every one of the %1 synced reminders is gone from this calendar. Nothing was changed; sync again allowing the mass delete if the server should lose them all.</source>
        <translation>Les %1 rappels synchronisés ont tous disparu de ce calendrier. Rien n&apos;a été modifié ; synchronisez à nouveau en autorisant la suppression en masse si le serveur doit tous les perdre.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every one of the %1 synced events is gone from the server. Nothing was changed; sync again allowing the mass delete if this calendar should lose them all.</source>
        <translation>Les %1 événements synchronisés ont tous disparu du serveur. Rien n&apos;a été modifié ; synchronisez à nouveau en autorisant la suppression en masse si ce calendrier doit tous les perdre.</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+76"/>
        <source>Uploaded: %1
Downloaded: %2
Changed: %3
Deleted: %4
Conflicts kept: %5</source>
        <translation>Envoyés : %1
Reçus : %2
Modifiés : %3
Supprimés : %4
Conflits conservés : %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancelled: the next sync goes on from here.</source>
        <translation>Annulée : la prochaine synchronisation reprendra d&apos;ici.</translation>
    </message>
</context>
<context>
    <name>fb::frmCal</name>
    <message>
        <location filename="../src/mainwindow/frmcal.cpp" line="+96"/>
        <source>Furrowbook from the Tilthwise</source>
        <translation>Furrowbook par Tilthwise</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Month calendar</source>
        <translation>Calendrier du mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reminders of the day</source>
        <translation>Rappels du jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder times</source>
        <translation>Heures des rappels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Delete All Reminders</source>
        <translation>Supprimer tous les rappels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete All Reminders This Month</source>
        <translation>Supprimer tous les rappels du mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete All Reminders Today</source>
        <translation>Supprimer tous les rappels du jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Delete Reminder</source>
        <translation>Supprimer le rappel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New reminder</source>
        <translation>Nouveau rappel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Heure du rappel, de 0 à 23</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minute du rappel, de 0 à 59</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Now:</source>
        <translation>Il est :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time now</source>
        <translation>Heure actuelle</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Todays Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminder text</source>
        <translation>Texte du rappel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Day Event</source>
        <translation>Un seul jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yearly Event</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Avec l&apos;heure du rappel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Reminder</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reminder</source>
        <translation>&amp;Rappel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders &amp;Today</source>
        <translation>Tous les rappels du &amp;jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders This &amp;Month</source>
        <translation>Tous les rappels du &amp;mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All Reminders</source>
        <translation>&amp;Tous les rappels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to iCalendar...</source>
        <translation>&amp;Exporter vers iCalendar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importer un fichier iCalendar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sync Now</source>
        <translation>Synchroniser &amp;maintenant</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Aperçu avant impression...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Month...</source>
        <translation>Im&amp;primer le mois...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <location line="+3"/>
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="+41"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit &amp;Reminder...</source>
        <translation>&amp;Modifier le rappel...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Rechercher...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sync Settings...</source>
        <translation>Paramètres de &amp;synchronisation...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Furrowbook</source>
        <translation>À &amp;propos de Furrowbook</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_about.cpp" line="+17"/>
        <location filename="../src/mainwindow/frmcal_print.cpp" line="+28"/>
        <source>Furrowbook %1</source>
        <translation>Furrowbook %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A month calendar with reminders.</source>
        <translation>Un calendrier mensuel avec des rappels.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders and preferences are kept in the program folder:</source>
        <translation>Les rappels et les préférences sont conservés dans le dossier du programme :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hand-off file shared with the companion program:</source>
        <translation>Le fichier de transmission partagé avec le programme compagnon :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Furrowbook</source>
        <translation>À propos de Furrowbook</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_dayview.cpp" line="+28"/>
        <source>New reminder for %1</source>
        <translation>Nouveau rappel pour le %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Today&apos;s date %1</source>
        <translation>Date du jour %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time now %1</source>
        <translation>Heure actuelle %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="+26"/>
        <source>Delete Reminders?</source>
        <translation>Supprimer les rappels ?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo Delete Reminder</source>
        <translation>&amp;Annuler la suppression du rappel</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to delete all the reminders for today?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels de ce jour ?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo Delete All Reminders Today</source>
        <translation>&amp;Annuler la suppression des rappels du jour</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you want to delete all the reminders this month?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels de ce mois ?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Undo Delete Reminders This Month</source>
        <translation>&amp;Annuler la suppression des rappels du mois</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete all the reminders?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels ?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Undo Delete All Reminders</source>
        <translation>&amp;Annuler la suppression de tous les rappels</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>%1: could not %2: %3</source>
        <translation>%1 : %2 impossible : %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not tried after that failure</source>
        <translation>%1 : pas tenté après cet échec</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some reminders could not be deleted. These files stayed:
%1</source>
        <translation>Certains rappels n&apos;ont pas pu être supprimés. Ces fichiers sont restés :
%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="-4"/>
        <source>The deleted reminders could not be put back.
%1</source>
        <translation>Les rappels supprimés n&apos;ont pas pu être rétablis.
%1</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The reminder could not be changed.
%1</source>
        <translation>Le rappel n&apos;a pas pu être modifié.
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Another program deleted this reminder after you opened it. Your change was not stored.</source>
        <translation>Un autre programme a supprimé ce rappel après que vous l&apos;avez ouvert. Votre modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+15"/>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Another program changed this reminder after you opened it. It now reads:

%1

Your change was not stored. Press OK again to store it instead, or Cancel to keep the newer text.</source>
        <translation>Un autre programme a modifié ce rappel après que vous l&apos;avez ouvert. Il indique maintenant :

%1

Votre modification n&apos;a pas été enregistrée. Appuyez de nouveau sur OK pour l&apos;enregistrer à la place, ou sur Annuler pour garder le texte plus récent.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_ical.cpp" line="+27"/>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+10"/>
        <location line="+6"/>
        <source>Export to iCalendar</source>
        <translation>Exporter vers iCalendar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting the reminders to %1...</source>
        <translation>Exportation des rappels vers %1...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Importing the events of %1...</source>
        <translation>Importation des événements de %1...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Exported: %1
To: %2</source>
        <translation>Exportés : %1
Vers : %2</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Import iCalendar</source>
        <translation>Importer un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_startup.cpp" line="+65"/>
        <source>Reminders for today:</source>
        <translation>Rappels du jour :</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Reminders for %1:</source>
        <translation>Rappels du %1 :</translation>
    </message>
</context>
<context>
    <name>fb::frmEditReminder</name>
    <message>
        <location filename="../src/mainwindow/frmeditreminder.cpp" line="+45"/>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reminder text</source>
        <translation>Texte du rappel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Day Event</source>
        <translation>Un seul jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yearly Event</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Avec l&apos;heure du rappel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Heure du rappel, de 0 à 23</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minute du rappel, de 0 à 59</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>fb::frmFind</name>
    <message>
        <location filename="../src/find/frmfind.cpp" line="+42"/>
        <source>Find Reminders</source>
        <translation>Rechercher des rappels</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>&amp;Find:</source>
        <translation>&amp;Chercher :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to find</source>
        <translation>Mots à chercher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists the reminders whose text holds every word typed here</source>
        <translation>Liste les rappels dont le texte contient chaque mot tapé ici</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reminders found</source>
        <translation>Rappels trouvés</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
        <source>Type at least %1 characters of a reminder.</source>
        <translation>Tapez au moins %1 caractères d&apos;un rappel.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No reminder holds these words.</source>
        <translation>Aucun rappel ne contient ces mots.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 reminder found.</source>
        <translation>1 rappel trouvé.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 reminders found.</source>
        <translation>%1 rappels trouvés.</translation>
    </message>
</context>
<context>
    <name>fb::frmPref</name>
    <message>
        <location filename="../src/preferences/frmpref.cpp" line="+38"/>
        <source>Defaults loaded:</source>
        <translation>Rappels par défaut chargés :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please do not click this again unless you delete all reminders</source>
        <translation>Ne cliquez plus sur ce bouton, sauf si vous supprimez tous les rappels,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as otherwise you will have these events repeated on the days.</source>
        <translation>sinon ces événements seront répétés à ces jours.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Calendar Preferences</source>
        <translation>Préférences du calendrier</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Display warning on reminder day</source>
        <translation>Avertir le jour du rappel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display warning</source>
        <translation>Avertir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>days prior to the reminder day</source>
        <translation>jours avant le jour du rappel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days prior to the reminder day</source>
        <translation>Jours avant le jour du rappel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Load Default Reminders</source>
        <translation>Charger les fêtes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>fb::frmProgress</name>
    <message>
        <location filename="../src/mainwindow/frmprogress.cpp" line="+37"/>
        <source>What is done</source>
        <translation>Avancement</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancelling...</source>
        <translation>Annulation...</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncProgress</name>
    <message>
        <location filename="../src/sync/frmsyncprogress.cpp" line="+32"/>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync progress</source>
        <translation>Progression de la synchronisation</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Items done</source>
        <translation>Éléments traités</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Syncing with %1</source>
        <translation>Synchronisation avec %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing the reminders with the calendar...</source>
        <translation>Comparaison des rappels avec le calendrier...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> (stopping after the current item)</source>
        <translation> (arrêt après l&apos;élément en cours)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncSettings</name>
    <message>
        <location filename="../src/sync/frmsyncsettings.cpp" line="+45"/>
        <source>Sync Settings</source>
        <translation>Paramètres de synchronisation</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Calendar &amp;URL:</source>
        <translation>&amp;URL du calendrier :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar URL</source>
        <translation>URL du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address of the CalDAV calendar to keep in step</source>
        <translation>L&apos;adresse du calendrier CalDAV à garder synchronisé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User &amp;name:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in your desktop&apos;s secret store, never in a file.</source>
        <translation>Gardé dans le coffre à secrets de votre bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;CA file:</source>
        <translation>Fichier &amp;CA :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA file</source>
        <translation>Fichier CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional: a server&apos;s own certificate authority</source>
        <translation>Facultatif : l&apos;autorité de certification propre à un serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A PEM file of the certificate authority a server of your own uses; optional</source>
        <translation>Un fichier PEM de l&apos;autorité de certification qu&apos;utilise un serveur à vous ; facultatif</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the CA file</source>
        <translation>Choisir le fichier CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync &amp;every</source>
        <translation>Synchroniser &amp;toutes les</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes between syncs</source>
        <translation>Minutes entre deux synchronisations</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Given by the password command</source>
        <translation>Fourni par la commande de mot de passe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept; type a new one to change it</source>
        <translation>Gardé ; tapez-en un nouveau pour le changer</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Certificate Authority</source>
        <translation>Autorité de certification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificats (*.pem *.crt *.cer);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There is no CA file %1.</source>
        <translation>Il n&apos;y a pas de fichier CA %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type the password too: the secret store keeps one for each address and user.</source>
        <translation>Tapez aussi le mot de passe : le coffre à secrets en garde un pour chaque adresse et chaque utilisateur.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1.

The password is not written anywhere else. Furrowbook uses it until it ends, and asks for it again at the first sync after each start.</source>
        <translation>%1.

Le mot de passe n&apos;est écrit nulle part ailleurs. Furrowbook l&apos;utilise jusqu&apos;à sa fermeture et le redemande à la première synchronisation après chaque démarrage.</translation>
    </message>
</context>
<context>
    <name>fb::ical</name>
    <message>
        <location filename="../src/ical/ical_import.cpp" line="+33"/>
        <location line="+128"/>
        <source>The file is not an iCalendar file.</source>
        <translation>Le fichier n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+119"/>
        <source>The iCalendar file is cut off: it ends inside its calendar.</source>
        <translation>Le fichier iCalendar est tronqué : il se termine à l&apos;intérieur de son calendrier.</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_event.cpp" line="+37"/>
        <source>it repeats monthly</source>
        <translation>il se répète tous les mois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats weekly</source>
        <translation>il se répète toutes les semaines</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats daily</source>
        <translation>il se répète tous les jours</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats more than once a day</source>
        <translation>il se répète plusieurs fois par jour</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it repeats a given number of times</source>
        <translation>il se répète un nombre donné de fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats until a date</source>
        <translation>il se répète jusqu&apos;à une date</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it repeats in another calendar than the Gregorian</source>
        <translation>il se répète selon un autre calendrier que le grégorien</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it repeats on other days of the year than its start</source>
        <translation>il se répète à d&apos;autres jours de l&apos;année que son début</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>cancelled</source>
        <translation>il a été annulé</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a to-do, not an event</source>
        <translation>c&apos;est une tâche, pas un événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a journal entry, not an event</source>
        <translation>c&apos;est une entrée de journal, pas un événement</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it changes one occurrence of a repeating event</source>
        <translation>il modifie une occurrence d&apos;un événement répété</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has extra or excluded dates</source>
        <translation>il a des dates ajoutées ou exclues</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>it has no start date</source>
        <translation>il n&apos;a pas de date de début</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it has more than one repetition rule</source>
        <translation>il a plus d&apos;une règle de répétition</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its date is outside the years 1 to 9999</source>
        <translation>sa date est en dehors des années 1 à 9999</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its date is not a day of the calendar</source>
        <translation>sa date n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its time is not a time of day</source>
        <translation>son heure n&apos;est pas une heure de la journée</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no summary</source>
        <translation>il n&apos;a pas de titre</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_import.h" line="+30"/>
        <source>it repeats every %1 years</source>
        <translation>il se répète tous les %1 ans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a property could not be read (%1)</source>
        <translation>une propriété n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no summary)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="-59"/>
        <source>The import was cancelled before any reminder was written.</source>
        <translation>L&apos;importation a été annulée avant qu&apos;aucun rappel ne soit écrit.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The import was cancelled; the days written before it keep their new reminders.
Not imported: %1</source>
        <translation>L&apos;importation a été annulée ; les jours écrits avant gardent leurs nouveaux rappels.
Non importés : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Imported: %1
Already there: %2
Left out: %3</source>
        <translation>Importés : %1
Déjà présents : %2
Laissés de côté : %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+49"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="-43"/>
        <source>Characters replaced: %1 (Windows-1252 lacks them)</source>
        <translation>Caractères remplacés : %1 (absents de Windows-1252)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: stored as %2</source>
        <translation>%1 : enregistré comme %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read as local time: %1 (time zone unknown)</source>
        <translation>Lu en heure locale : %1 (fuseau horaire inconnu)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: time zone %2</source>
        <translation>%1 : fuseau horaire %2</translation>
    </message>
    <message>
        <location line="-53"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
</TS>
