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
        <location filename="../src/companion/open_date.cpp" line="+27"/>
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
        <location filename="../src/companion/agenda.cpp" line="+32"/>
        <source>How many days from today, 1 to 366 (1).</source>
        <translation>Nombre de jours à partir d&apos;aujourd&apos;hui, de 1 à 366 (1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first day, YYYY-MM-DD (today).</source>
        <translation>Le premier jour, AAAA-MM-JJ (aujourd&apos;hui).</translation>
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
        <location line="+11"/>
        <source>agenda: --from &apos;%1&apos; is not a day of %2</source>
        <translation>agenda : --from « %1 » n&apos;est pas un jour de l&apos;année %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>agenda: --from takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>agenda : --from attend une date AAAA-MM-JJ, pas « %1 »</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_export.cpp" line="+21"/>
        <source>The iCalendar file to write, - for standard output.</source>
        <translation>Le fichier iCalendar à écrire, - pour la sortie standard.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>export: give one FILE, or - for standard output</source>
        <translation>export : indiquez un FICHIER, ou - pour la sortie standard</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>export: left out %1: %2</source>
        <translation>export : omis %1 : %2</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_import.cpp" line="+20"/>
        <source>The iCalendar file to read.</source>
        <translation>Le fichier iCalendar à lire.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: give one FILE</source>
        <translation>import : indiquez un FICHIER</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Importing</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import: %1</source>
        <translation>import : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/companion.cpp" line="+14"/>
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
        <location filename="../src/companion/invocation.cpp" line="+31"/>
        <source>Reminders of the program folder DIR.</source>
        <translation>Les rappels du dossier du programme DOSSIER.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/companion/invocation.cpp" line="+1"/>
        <source>DIR</source>
        <translation>DOSSIER</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start `furrow notify` at every login, then exit.</source>
        <translation>Lancer `furrow notify` à chaque connexion, puis quitter.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What to do.</source>
        <translation>Ce qu&apos;il faut faire.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>command</source>
        <translation>commande</translation>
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
        <location filename="../src/companion/invocation.cpp" line="+42"/>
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
        <location filename="../src/companion/notification_service.cpp" line="+65"/>
        <source>no session bus</source>
        <translation>pas de bus de session</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snooze 5 minutes</source>
        <translation>Rappeler dans 5 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 10 minutes</source>
        <translation>Rappeler dans 10 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 15 minutes</source>
        <translation>Rappeler dans 15 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 1 hour</source>
        <translation>Rappeler dans 1 heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close this notice to see “%1” again in %2 minutes. Left alone, it goes away by itself after %3 minutes and nothing more is shown.</source>
        <translation>Fermez cet avis pour revoir « %1 » dans %2 minutes. Sinon, il disparaît de lui-même au bout de %3 minutes et rien de plus n’est affiché.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remind me again in %1 minutes</source>
        <translation>Me le rappeler dans %1 minutes</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>cannot open the calendar: %1</source>
        <translation>impossible d&apos;ouvrir le calendrier : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notifier.cpp" line="+190"/>
        <source>cannot read the reminders of %1: %2</source>
        <translation>impossible de lire les rappels du %1 : %2</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>no notification service on the session bus (%1); trying again every minute</source>
        <translation>aucun service de notification sur le bus de session (%1) ; nouvel essai chaque minute</translation>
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
        <translation>%1 (à %2)</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+214"/>
        <source>%1 (%2 at %3)</source>
        <translation>%1 (%2 à %3)</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+84"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>cannot keep what was shown: %1</source>
        <translation>impossible de garder ce qui a été affiché : %1</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>notify: unexpected argument &apos;%1&apos;</source>
        <translation>notify : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/program_location.cpp" line="+10"/>
        <source>start the calendar once, or pass --folder DIR</source>
        <translation>lancez le calendrier une fois, ou indiquez --folder DIR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the program folder &apos;%1&apos; is not a folder</source>
        <translation>le dossier du programme &apos;%1&apos; n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no hand-off file &apos;%1&apos;: %2</source>
        <translation>pas de fichier de transmission &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hand-off file &apos;%1&apos; does not say where the calendar is: %2</source>
        <translation>le fichier de transmission &apos;%1&apos; n&apos;indique pas où se trouve le calendrier : %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the hand-off file &apos;%1&apos; does not name the calendar (&apos;%2&apos; is not the executable furrowbook in an existing folder): pass --folder DIR, the folder that holds furrowbook</source>
        <translation>le fichier de transmission &apos;%1&apos; n&apos;indique pas le calendrier (&apos;%2&apos; n&apos;est pas l&apos;exécutable furrowbook dans un dossier existant) : indiquez --folder DIR, le dossier qui contient furrowbook</translation>
    </message>
    <message>
        <location filename="../src/companion/verbs.cpp" line="+27"/>
        <source>Prints the reminders of today, or of --from DATE, and the following days (--days N).</source>
        <translation>Affiche les rappels d&apos;aujourd&apos;hui, ou de --from DATE, et des jours suivants (--days N).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adds a reminder on DATE: one-day, --yearly, or repeating (--every day|week|month|year).</source>
        <translation>Ajoute un rappel à la DATE : d&apos;un jour, --yearly ou répété (--every day|week|month|year).</translation>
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
        <location filename="../src/companion/calendar_sync.cpp" line="+21"/>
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
        <location line="+55"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+106"/>
        <source>sync: %1</source>
        <translation>sync : %1</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>sync: no password for %1: no desktop session is running (as under cron or ssh), so the desktop&apos;s password store cannot be asked. Give a password command instead: --password-command CMD, or Password command in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync : pas de mot de passe pour %1 : aucune session de bureau n&apos;est ouverte (comme sous cron ou ssh), le trousseau du bureau ne peut donc pas être interrogé. Donnez plutôt une commande de mot de passe : --password-command CMD, ou Commande du mot de passe dans Outils &gt; Paramètres de synchronisation... du calendrier</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sync: no password for %1: pass --password-command CMD, or keep it in the keyring through the calendar&apos;s Tools &gt; Sync Settings... (%2)</source>
        <translation>sync : pas de mot de passe pour %1 : indiquez --password-command CMD, ou gardez-le dans le trousseau par Outils &gt; Paramètres de synchronisation... du calendrier (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>sync: %1, and no calendars were found there: %2</source>
        <translation>sync : %1, et aucun calendrier n&apos;y a été trouvé : %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1, and the account holds no calendar for events; make one in the calendar&apos;s Tools &gt; Sync Settings... or on the server</source>
        <translation>sync : %1, et le compte n&apos;a aucun calendrier d&apos;événements ; créez-en un dans Outils &gt; Paramètres de synchronisation... du calendrier ou sur le serveur</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>sync: %1; the calendars found there: %2; name one with --url URL</source>
        <translation>sync : %1 ; les calendriers trouvés à cette adresse : %2 ; indiquez-en un avec --url URL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>sync: unexpected argument &apos;%1&apos;</source>
        <translation>sync : argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sync: no calendar URL: pass --url URL, or set it up in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync : pas d&apos;URL de calendrier : indiquez --url URL, ou configurez-la dans Outils &gt; Paramètres de synchronisation... du calendrier</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>sync: %1 Run again with --allow-mass-delete to delete them on the other side too.</source>
        <translation>sync : %1 Relancez avec --allow-mass-delete pour les supprimer aussi de l&apos;autre côté.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>sync: %1 Run again with --reupload to put this calendar&apos;s reminders back on the server, or with --allow-mass-delete to delete them here too.</source>
        <translation>sync : %1 Relancez avec --reupload pour remettre les rappels de ce calendrier sur le serveur, ou avec --allow-mass-delete pour les supprimer ici aussi.</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Put every reminder whose event the server lost back on the server (after the server was emptied, or the calendar deleted: it is made again at its URL); nothing here is deleted.</source>
        <translation>Remettre sur le serveur chaque rappel dont le serveur a perdu l&apos;événement (après que le serveur a été vidé, ou le calendrier supprimé : il est recréé à son URL) ; rien n&apos;est supprimé ici.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use --url, --user, --password-command and --ca-file for this run only; without it they are saved for the runs after.</source>
        <translation>Utiliser --url, --user, --password-command et --ca-file pour cette exécution seulement ; sans cette option, ils sont enregistrés pour les exécutions suivantes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sync: %1; no sync can go on until the user name or password is corrected (--user, --password-command, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync : %1 ; aucune synchronisation n&apos;est possible tant que le nom d&apos;utilisateur ou le mot de passe n&apos;est pas corrigé (--user, --password-command, ou Outils &gt; Paramètres de synchronisation... du calendrier)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; no sync can go on until the URL is corrected (--url, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync : %1 ; aucune synchronisation n&apos;est possible tant que l&apos;URL n&apos;est pas corrigée (--url, ou Outils &gt; Paramètres de synchronisation... du calendrier)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1; run again with --reupload to make the calendar again at its URL and put this calendar&apos;s reminders back on it, or name another with --url URL</source>
        <translation>sync : %1 ; relancez avec --reupload pour recréer le calendrier à son URL et y remettre les rappels de ce calendrier, ou indiquez-en un autre avec --url URL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; once the server answers, the next run resumes</source>
        <translation>sync : %1 ; dès que le serveur répondra, la prochaine exécution reprendra là</translation>
    </message>
    <message>
        <location line="+7"/>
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
    <message>
        <location filename="../src/companion/add_reminder.cpp" line="+27"/>
        <source>%1 &apos;%2&apos; is not a day of %3</source>
        <translation>%1 « %2 » n&apos;est pas un jour de l&apos;année %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>%1 « %2 » n&apos;est pas une date AAAA-MM-JJ</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 attend un nombre de %2 à %3, pas « %4 »</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--on takes weekdays such as MO,TH or mon,thu or 1TU,-1FR, not &apos;%1&apos;</source>
        <translation>--on attend des jours de la semaine comme MO,TH ou mon,thu ou 1TU,-1FR, et non &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 lies after the year %2, which calendar files cannot hold</source>
        <translation>%1 est postérieure à l&apos;an %2, que les fichiers d&apos;agenda ne peuvent pas contenir</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>--alarm takes 0 or a number and m, h, d or w (15m, 1h, 2d), not &apos;%1&apos;</source>
        <translation>--alarm attend 0 ou un nombre suivi de m, h, d ou w (15m, 1h, 2d), et non &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+1"/>
        <source>the date</source>
        <translation>la date</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--time takes a time of day as HH:MM, not &apos;%1&apos;</source>
        <translation>--time attend une heure HH:MM, pas « %1 »</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the reminder has no text</source>
        <translation>le rappel n&apos;a pas de texte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--yearly cannot go with --every, --interval, --on, --until or --count</source>
        <translation>--yearly ne va pas avec --every, --interval, --on, --until ou --count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--interval, --on, --until and --count need --every</source>
        <translation>--interval, --on, --until et --count demandent --every</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give --until or --count, not both</source>
        <translation>donnez --until ou --count, pas les deux</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--every takes day, week, month or year, not &apos;%1&apos;</source>
        <translation>--every attend day, week, month ou year, pas « %1 »</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the rule gives no date from %1 on</source>
        <translation>la règle ne donne aucune date à partir du %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first date the rule gives</source>
        <translation>la première date que donne la règle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time, HH:MM.</source>
        <translation>L&apos;heure, HH:MM.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every year on the date.</source>
        <translation>Chaque année à cette date.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeats every day, week, month or year.</source>
        <translation>Se répète chaque jour, semaine, mois ou année.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every N periods (1).</source>
        <translation>Toutes les N périodes (1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On these weekdays: MO,TH; 1TU or -1FR for the first Tuesday or last Friday of a month.</source>
        <translation>Ces jours de la semaine : MO,TH ; 1TU ou -1FR pour le premier mardi ou le dernier vendredi du mois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The last date, YYYY-MM-DD.</source>
        <translation>La dernière date, AAAA-MM-JJ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many times.</source>
        <translation>Combien de fois.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remind this long before: 15m, 1h, 2d, or 0 at the start (repeatable).</source>
        <translation>Rappeler tant de temps avant : 15m, 1h, 2d, ou 0 au début (répétable).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The date, YYYY-MM-DD.</source>
        <translation>La date, AAAA-MM-JJ.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder&apos;s text.</source>
        <translation>Le texte du rappel.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>give a date and the reminder&apos;s text</source>
        <translation>donnez une date et le texte du rappel</translation>
    </message>
    <message>
        <location filename="../src/companion/events_on_demand.cpp" line="+22"/>
        <source>cannot read the events folder: %1</source>
        <translation>impossible de lire le dossier events : %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notify_entry.cpp" line="+45"/>
        <source>the notify module runs `furrow notify` only</source>
        <translation>le module de notification n&apos;exécute que `furrow notify`</translation>
    </message>
</context>
<context>
    <name>fb::AlarmChooser</name>
    <message>
        <location filename="../src/mainwindow/alarm_chooser.cpp" line="+25"/>
        <source>Remind me</source>
        <translation>Me rappeler</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At the start</source>
        <translation>Au début</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 minutes before</source>
        <translation>%1 minutes avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hour before</source>
        <translation>1 heure avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 day before</source>
        <translation>1 jour avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other…</source>
        <translation>Autre…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How long before</source>
        <translation>Combien de temps avant</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes before</source>
        <translation>minutes avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hours before</source>
        <translation>heures avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>days before</source>
        <translation>jours avant</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Reminds at the start</source>
        <translation>Rappel au début</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 minute after the start</source>
        <translation>Rappel 1 minute après le début</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes after the start</source>
        <translation>Rappel %1 minutes après le début</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 day before</source>
        <translation>Rappel 1 jour avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 days before</source>
        <translation>Rappel %1 jours avant</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminds 1 hour before</source>
        <translation>Rappel 1 heure avant</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 hours before</source>
        <translation>Rappel %1 heures avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds 1 minute before</source>
        <translation>Rappel 1 minute avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes before</source>
        <translation>Rappel %1 minutes avant</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reminds at a set time</source>
        <translation>Rappel à une heure fixe</translation>
    </message>
</context>
<context>
    <name>fb::FindWorker</name>
    <message>
        <location filename="../src/find/find_worker.cpp" line="+39"/>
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
        <location filename="../src/ui/messages.cpp" line="+12"/>
        <location filename="../src/ui/messages.h" line="+12"/>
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
        <location filename="../src/print/month_printer.cpp" line="+144"/>
        <source>%1 %2</source>
        <comment>the printed month&apos;s title: month name, year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>+ %1 more</source>
        <translation>+ %1 de plus</translation>
    </message>
</context>
<context>
    <name>fb::Notice</name>
    <message>
        <location filename="../src/companion/notify_schedule.cpp" line="+16"/>
        <source>Reminders for today</source>
        <translation>Rappels du jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missed reminders</source>
        <translation>Rappels manqués</translation>
    </message>
    <message>
        <location line="+4"/>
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
    <name>fb::PrintModuleText</name>
    <message>
        <location filename="../src/print/print_module.cpp" line="+18"/>
        <source>Printing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>L&apos;impression a besoin du module %1, qui n&apos;a pas pu être chargé (%2). Réinstallez Furrowbook.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s print module.</source>
        <translation>Le module %1 n&apos;est pas le module d&apos;impression de Furrowbook.</translation>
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
        <location filename="../src/events/index_format.cpp" line="+113"/>
        <location filename="../src/storage/file_system.cpp" line="+17"/>
        <location line="+9"/>
        <location line="+191"/>
        <location line="+5"/>
        <source>write</source>
        <translation>écrire</translation>
    </message>
    <message>
        <location filename="../src/storage/file_system.cpp" line="-191"/>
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
        <location line="+30"/>
        <location line="+27"/>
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
        <location filename="../src/sync/sync_command.cpp" line="+29"/>
        <source>Sync</source>
        <translation>Synchronisation</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>No calendar is set up for syncing yet.

Set one up now?</source>
        <translation>Aucun calendrier n&apos;est encore configuré pour la synchronisation.

En configurer un maintenant ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+97"/>
        <location line="+37"/>
        <location line="+10"/>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Syncing with %1</source>
        <translation>Synchronisation avec %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparing the reminders with the calendar...</source>
        <translation>Comparaison des rappels avec le calendrier...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1.

Make the calendar again at the same address and upload this calendar&apos;s reminders to it? (Or choose another calendar in Tools &gt; Sync Settings...)</source>
        <translation>%1.

Recréer le calendrier à la même adresse et y envoyer les rappels de ce calendrier ? (Ou choisissez un autre calendrier dans Outils &gt; Paramètres de synchronisation...)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sync stopped: %1

Nothing syncs until the user name or password is corrected (Tools &gt; Sync Settings...).</source>
        <translation>La synchronisation s&apos;est arrêtée : %1

Rien ne se synchronise tant que le nom d&apos;utilisateur ou le mot de passe n&apos;est pas corrigé (Outils &gt; Paramètres de synchronisation...).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sync stopped: %1

Nothing syncs until the calendar URL is corrected (Tools &gt; Sync Settings...; Find Calendars there offers an account&apos;s calendars).</source>
        <translation>La synchronisation s&apos;est arrêtée : %1

Rien ne se synchronise tant que l&apos;URL du calendrier n&apos;est pas corrigée (Outils &gt; Paramètres de synchronisation... ; Trouver les calendriers y propose les calendriers d&apos;un compte).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sync did not complete: %1

Nothing was lost: once the server answers again, the next sync carries on from where this one stopped.</source>
        <translation>La synchronisation n&apos;a pas abouti : %1

Rien n&apos;a été perdu : dès que le serveur répondra de nouveau, la prochaine synchronisation reprendra là où celle-ci s&apos;est arrêtée.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1

Delete them on the other side too?</source>
        <translation>%1

Les supprimer aussi de l&apos;autre côté ?</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The sync did not complete: %1

The next sync carries on from where this one stopped.</source>
        <translation>La synchronisation n&apos;a pas abouti : %1

La prochaine synchronisation reprendra là où celle-ci s&apos;est arrêtée.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The sync did not start: %1</source>
        <translation>La synchronisation n&apos;a pas commencé : %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1

If the server lost them by mistake, upload this calendar&apos;s reminders again.</source>
        <translation>%1

Si le serveur les a perdus par erreur, envoyez de nouveau les rappels de ce calendrier.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete them on the other side too</source>
        <translation>Les supprimer aussi de l&apos;autre côté</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upload this calendar&apos;s reminders again</source>
        <translation>Envoyer de nouveau les rappels de ce calendrier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>

The calendar has moved to %1; the sync settings now name it.</source>
        <translation>

Le calendrier a été déplacé vers %1 ; les paramètres de synchronisation indiquent désormais cette adresse.</translation>
    </message>
</context>
<context>
    <name>fb::SyncWorker</name>
    <message>
        <location filename="../src/sync/sync_worker.cpp" line="+52"/>
        <source>%1; Find Calendars in Tools &gt; Sync Settings... offers its calendars</source>
        <translation>%1 ; Trouver les calendriers dans Outils &gt; Paramètres de synchronisation... propose ses calendriers</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown error</source>
        <translation>Erreur inconnue</translation>
    </message>
</context>
<context>
    <name>fb::caldav</name>
    <message>
        <location filename="../src/caldav/sync_lock.cpp" line="+34"/>
        <source>A sync of this calendar is already running.</source>
        <translation>Une synchronisation de ce calendrier est déjà en cours.</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+107"/>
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
        <source>Not sent (refused by the server): %1</source>
        <translation>Non envoyés (refusés par le serveur) : %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelled: the next sync goes on from here.</source>
        <translation>Annulée : la prochaine synchronisation reprendra d&apos;ici.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed: %1</source>
        <translation>Échecs : %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/sync_run.h" line="+56"/>
        <source>its address lies outside this calendar; not touched</source>
        <translation>son adresse est en dehors de ce calendrier ; laissé tel quel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server refused it (HTTP status %1)</source>
        <translation>le serveur l’a refusé (statut HTTP %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incomplete: the server did not list every event, so nothing was deleted for lack of one; the next sync tries again.</source>
        <translation>Incomplet : le serveur n&apos;a pas listé tous les événements, donc rien n&apos;a été supprimé faute d&apos;en trouver un ; la prochaine synchronisation réessaiera.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the title on the server held more than a reminder can keep; the edit made here replaced it</source>
        <translation>%1 : le titre sur le serveur contenait plus qu&apos;un rappel ne peut garder ; la modification faite ici l&apos;a remplacé</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the calendar %1 is gone from the server (it answers 404)</source>
        <translation>le calendrier %1 a disparu du serveur (il répond 404)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events file %1 holds the same event (UID) as %2; only %2 is synced</source>
        <translation>Le fichier d&apos;événements %1 contient le même événement (UID) que %2 ; seul %2 est synchronisé</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Every one of the %1 synced reminders is gone from this calendar. Nothing was changed, so that the server does not lose them all.</source>
        <translation>Les %1 rappels synchronisés ont tous disparu de ce calendrier. Rien n&apos;a été modifié, pour que le serveur ne les perde pas tous.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every one of the %1 synced events is gone from the server. Nothing was changed, so that this calendar does not lose them all.</source>
        <translation>Les %1 événements synchronisés ont tous disparu du serveur. Rien n&apos;a été modifié, pour que ce calendrier ne les perde pas tous.</translation>
    </message>
</context>
<context>
    <name>fb::caldav::NetText</name>
    <message>
        <location filename="../src/caldav/net/multistatus.cpp" line="+32"/>
        <source>the answer is not a multistatus</source>
        <translation>la réponse n&apos;est pas un multistatus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the server&apos;s answer could not be read (%1)</source>
        <translation>la réponse du serveur n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>elements nested more than %1 deep</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a response without an href</source>
        <translation>une réponse sans href</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="+28"/>
        <source>the password command has an unbalanced &apos; quote</source>
        <translation>la commande de mot de passe a un guillemet &apos; non fermé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command has an unbalanced &quot; quote</source>
        <translation>la commande de mot de passe a un guillemet &quot; non fermé</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the password command “%1” did not start: %2</source>
        <translation>la commande de mot de passe « %1 » n&apos;a pas démarré : %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” did not finish</source>
        <translation>la commande de mot de passe « %1 » ne s&apos;est pas terminée</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the password command “%1” failed (exit status %2)</source>
        <translation>la commande de mot de passe « %1 » a échoué (code de sortie %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” printed no password</source>
        <translation>la commande de mot de passe « %1 » n&apos;a affiché aucun mot de passe</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/password_source.cpp" line="+55"/>
        <source>no password is stored for this address and user</source>
        <translation>aucun mot de passe n&apos;est enregistré pour cette adresse et cet utilisateur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored password could not be removed</source>
        <translation>le mot de passe enregistré n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused at the desktop&apos;s prompt</source>
        <translation>l&apos;accès a été refusé à la demande du bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was denied</source>
        <translation>l&apos;accès a été refusé</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no secret store is running on this desktop</source>
        <translation>aucun coffre à secrets ne fonctionne sur ce bureau</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this system has no secret store</source>
        <translation>ce système n&apos;a pas de coffre à secrets</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the secret store failed (%1)</source>
        <translation>le coffre à secrets a échoué (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the keyring gave no password: %1</source>
        <translation>le trousseau n&apos;a fourni aucun mot de passe : %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the keyring did not keep the password: %1</source>
        <translation>le trousseau n&apos;a pas gardé le mot de passe : %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the keyring did not forget the password: %1</source>
        <translation>le trousseau n&apos;a pas oublié le mot de passe : %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="-25"/>
        <source>the password command is empty</source>
        <translation>la commande de mot de passe est vide</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+134"/>
        <source>the server answered %1 to %2</source>
        <translation>le serveur a répondu %1 à %2</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/collection_url.cpp" line="+29"/>
        <source>the calendar URL is not a valid http:// or https:// address</source>
        <translation>l&apos;URL du calendrier n&apos;est pas une adresse http:// ou https:// valide</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must begin with https://</source>
        <translation>l&apos;URL du calendrier doit commencer par https://</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must not hold a password; use the keyring or a password command</source>
        <translation>l&apos;URL du calendrier ne doit pas contenir de mot de passe ; utilisez le trousseau ou une commande de mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plain http:// is only accepted for this machine (127.0.0.1, ::1, localhost): the password and the calendar would cross the network unencrypted; use https://</source>
        <translation>le http:// simple n&apos;est accepté que pour cette machine (127.0.0.1, ::1, localhost) : le mot de passe et le calendrier traverseraient le réseau sans chiffrement ; utilisez https://</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+29"/>
        <source>there is no CA file “%1”</source>
        <translation>il n&apos;y a pas de fichier CA « %1 »</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no certificate could be read from the CA file “%1”</source>
        <translation>aucun certificat n&apos;a pu être lu dans le fichier CA « %1 »</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the server redirected %1 more than %2 times</source>
        <translation>le serveur a redirigé %1 plus de %2 fois</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server redirected %1 to %2, another server; not followed</source>
        <translation>le serveur a redirigé %1 vers %2, un autre serveur ; redirection non suivie</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the server&apos;s answer to %1 is larger than %2 MB; the run stopped</source>
        <translation>la réponse du serveur à %1 dépasse %2 Mo ; la synchronisation s&apos;est arrêtée</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server&apos;s answer to %1 did not end within %2 s</source>
        <translation>la réponse du serveur à %1 ne s&apos;est pas terminée en %2 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the server did not answer %1 within %2 s</source>
        <translation>le serveur n&apos;a pas répondu à %1 en %2 s</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>nothing answers at %1 (connection refused): the server is not running, or the URL names the wrong port</source>
        <translation>rien ne répond à %1 (connexion refusée) : le serveur ne tourne pas, ou l&apos;URL indique le mauvais port</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no server named %1 was found: check the calendar URL</source>
        <translation>aucun serveur nommé %1 n&apos;a été trouvé : vérifiez l&apos;URL du calendrier</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>%1 failed: %2</source>
        <translation>%1 a échoué : %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>the server refused the user name or password (401) for %1</source>
        <translation>le serveur a refusé le nom d&apos;utilisateur ou le mot de passe (401) pour %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+231"/>
        <source>the server failed on %1 (%2)</source>
        <translation>le serveur a échoué sur %1 (%2)</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>there is no calendar at %1 (404)</source>
        <translation>il n&apos;y a pas de calendrier à %1 (404)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no CalDAV account was found at %1</source>
        <translation>aucun compte CalDAV n&apos;a été trouvé à %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>no calendar home is known to make a calendar in</source>
        <translation>aucun dossier de calendriers n&apos;est connu pour y créer un calendrier</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>every name tried for a new calendar is taken</source>
        <translation>tous les noms essayés pour un nouveau calendrier sont pris</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 is not a calendar</source>
        <translation>%1 n&apos;est pas un calendrier</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_job.cpp" line="+14"/>
        <source>no calendar URL is set up for syncing</source>
        <translation>aucune URL de calendrier n&apos;est configurée pour la synchronisation</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_settings.cpp" line="+34"/>
        <source>%1 in %2 must be a whole number from %3 to %4, not &quot;%5&quot;</source>
        <translation>%1 dans %2 doit être un nombre entier de %3 à %4, et non « %5 »</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot make the folder %1</source>
        <translation>impossible de créer le dossier %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot make the folder %1 private to its owner</source>
        <translation>impossible de réserver le dossier %1 à son propriétaire</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot read %1</source>
        <translation>impossible de lire %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot make the folder of %1</source>
        <translation>impossible de créer le dossier de %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>cannot write %1</source>
        <translation>impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_module.cpp" line="+12"/>
        <source>Syncing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>La synchronisation a besoin du module %1, qui n&apos;a pas pu être chargé (%2). Réinstallez Furrowbook.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s sync module.</source>
        <translation>Le module %1 n&apos;est pas le module de synchronisation de Furrowbook.</translation>
    </message>
</context>
<context>
    <name>fb::events</name>
    <message>
        <location filename="../src/events/event_file.cpp" line="+26"/>
        <source>listed once: its repetition rule finds no dates in reach</source>
        <translation>listé une seule fois : sa règle de répétition ne trouve aucune date à portée</translation>
    </message>
    <message>
        <location line="+886"/>
        <location line="+7"/>
        <source>not an iCalendar file</source>
        <translation>pas un fichier iCalendar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>an event without a start that can be read</source>
        <translation>un événement sans début lisible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>two events with one UID</source>
        <translation>deux événements avec le même UID</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no event</source>
        <translation>aucun événement</translation>
    </message>
    <message>
        <location filename="../src/events/events_folder.cpp" line="+319"/>
        <location line="+179"/>
        <source>the time is not a time of day</source>
        <translation>l&apos;heure n&apos;est pas une heure du jour</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>the reminder has no text</source>
        <translation>le rappel n&apos;a pas de texte</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>the date or time is not one</source>
        <translation>la date ou l&apos;heure n&apos;est pas valable</translation>
    </message>
    <message>
        <location filename="../src/events/repetition.cpp" line="+19"/>
        <source>Monday</source>
        <translation>lundi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>mardi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>mercredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>jeudi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>vendredi</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>samedi</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>dimanche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>janvier</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>février</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>mars</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>avril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mai</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>juin</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>juillet</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>août</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octobre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>novembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>décembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every second</source>
        <translation>Chaque seconde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute</source>
        <translation>Chaque minute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every hour</source>
        <translation>Chaque heure</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every week</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every year</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 seconds</source>
        <translation>Toutes les %1 secondes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 minutes</source>
        <translation>Toutes les %1 minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 hours</source>
        <translation>Toutes les %1 heures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 days</source>
        <translation>Tous les %1 jours</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 weeks</source>
        <translation>Toutes les %1 semaines</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 months</source>
        <translation>Tous les %1 mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 years</source>
        <translation>Tous les %1 ans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first %1</source>
        <translation>premier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second %1</source>
        <translation>deuxième %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the third %1</source>
        <translation>troisième %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fourth %1</source>
        <translation>quatrième %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fifth %1</source>
        <translation>cinquième %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last %1</source>
        <translation>dernier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second to last %1</source>
        <translation>avant-dernier %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number %1 of %2</source>
        <translation>numéro %1 de %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the first date is not a day of the calendar</source>
        <translation>la première date n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a reminder repeats at most once a day</source>
        <translation>un rappel se répète au plus une fois par jour</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the interval must be a number from 1 to 999</source>
        <translation>l&apos;intervalle doit être un nombre de 1 à 999</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number of times must be from 1 to 9999</source>
        <translation>le nombre de fois doit aller de 1 à 9999</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give an end date or a number of times, not both</source>
        <translation>donnez une date de fin ou un nombre de fois, pas les deux</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end date is not a day of the calendar</source>
        <translation>la date de fin n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the end date lies before the first date</source>
        <translation>la date de fin précède la première date</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a weekday is not one of Monday to Sunday</source>
        <translation>un jour n&apos;est pas l&apos;un de lundi à dimanche</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the nth weekday (1 to 5, or -1 for the last) is for a monthly or yearly rule</source>
        <translation>le n-ième jour de la semaine (1 à 5, ou -1 pour le dernier) est pour une règle mensuelle ou annuelle</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a day of the month must be 1 to 31 or -1 to -31</source>
        <translation>un jour du mois doit aller de 1 à 31 ou de -1 à -31</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a month must be 1 to 12</source>
        <translation>un mois doit aller de 1 à 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a position in the period needs weekdays or days to pick from</source>
        <translation>une position dans la période demande des jours parmi lesquels choisir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the rule says more than can be stored here</source>
        <translation>la règle dit plus que ce qui peut être gardé ici</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the last day</source>
        <translation>dernier jour</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>%1 on %2</source>
        <translation>%1 le %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+16"/>
        <source>%1 on day %2</source>
        <translation>%1 le jour %2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of these</source>
        <translation>de ceux-ci</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, only %2</source>
        <translation>%1, seulement %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, until %2</source>
        <translation>%1, jusqu&apos;au %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, once</source>
        <translation>%1, une fois</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 times</source>
        <translation>%1, %2 fois</translation>
    </message>
    <message>
        <location filename="../src/events/event_file.h" line="+46"/>
        <source>too large to be read (over 10 MB)</source>
        <translation>trop volumineux pour être lu (plus de 10 Mo)</translation>
    </message>
</context>
<context>
    <name>fb::frmAlarmSettings</name>
    <message>
        <location filename="../src/mainwindow/frmalarmsettings.cpp" line="+21"/>
        <source>Reminder Alarms</source>
        <translation>Alarmes des rappels</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Remind of timed reminders early</source>
        <translation>&amp;Prévenir en avance pour les rappels avec heure</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes before</source>
        <translation>Minutes avant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minutes before:</source>
        <translation>&amp;Minutes avant :</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The alarm settings could not be stored.
%1</source>
        <translation>Les paramètres d&apos;alarme n&apos;ont pas pu être enregistrés.
%1</translation>
    </message>
</context>
<context>
    <name>fb::frmCal</name>
    <message>
        <location filename="../src/mainwindow/frmcal.cpp" line="+103"/>
        <source>Furrowbook from the Tilthwise</source>
        <translation>Furrowbook par Tilthwise</translation>
    </message>
    <message>
        <location line="+35"/>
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
        <location line="+2"/>
        <source>Reminder times</source>
        <translation>Heures des rappels</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="+110"/>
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
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-57"/>
        <source>Delete All Reminders Today</source>
        <translation>Supprimer tous les rappels du jour</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="+238"/>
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
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+61"/>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit &amp;Reminder...</source>
        <translation>&amp;Modifier le rappel...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Repeating Reminder...</source>
        <translation>&amp;Nouveau rappel répété...</translation>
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
        <location line="+1"/>
        <source>Reminder &amp;Alarms...</source>
        <translation>&amp;Alarmes des rappels...</translation>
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
        <location filename="../src/mainwindow/frmcal_print.cpp" line="+17"/>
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
        <location filename="../src/mainwindow/frmcal_dayview.cpp" line="+27"/>
        <source>New reminder for %1</source>
        <translation>Nouveau rappel pour le %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Repeats on chosen dates</source>
        <translation>Se répète à des dates choisies</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Today&apos;s date %1</source>
        <translation>Date du jour %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Time now %1</source>
        <translation>Heure actuelle %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-21"/>
        <source>Delete Reminders?</source>
        <translation>Supprimer les rappels ?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Are you sure you want to delete all the reminders for today?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels de ce jour ?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Are you sure you want to delete all the reminders this month?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels de ce mois ?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Are you sure you want to delete all the reminders?</source>
        <translation>Voulez-vous vraiment supprimer tous les rappels ?</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete Reminders This Month</source>
        <translation>Supprimer les rappels de ce mois</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Some repeating reminders could not be deleted.
%1</source>
        <translation>Certains rappels répétés n&apos;ont pas pu être supprimés.
%1</translation>
    </message>
    <message>
        <location line="+19"/>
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
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="+58"/>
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
        <location line="-19"/>
        <location line="+21"/>
        <location line="+15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-116"/>
        <location line="+78"/>
        <location line="+9"/>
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
        <location filename="../src/mainwindow/frmcal_ical.cpp" line="+29"/>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Fichiers iCalendar (*.ics);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+94"/>
        <source>Import</source>
        <translation>Importation</translation>
    </message>
    <message>
        <location line="-84"/>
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
        <location line="+17"/>
        <source>Importing the events of %1...</source>
        <translation>Importation des événements de %1...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>To: %1</source>
        <translation>Vers : %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+8"/>
        <source>Import iCalendar</source>
        <translation>Importer un fichier iCalendar</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_startup.cpp" line="+77"/>
        <source>Reminders for today:</source>
        <translation>Rappels du jour :</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminders for %1:</source>
        <translation>Rappels du %1 :</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-89"/>
        <source>&quot;%1&quot; repeats. Change only the reminder of %2, or every date?</source>
        <translation>« %1 » se répète. Modifier seulement le rappel du %2, ou toutes les dates ?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only this date</source>
        <translation>Seulement cette date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every date</source>
        <translation>Toutes les dates</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The repeating reminder could not be stored.
%1</source>
        <translation>Le rappel répété n&apos;a pas pu être enregistré.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repeating reminder could not be stored: %1</source>
        <translation>Le rappel répété n&apos;a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Repeating Reminder</source>
        <translation>Nouveau rappel répété</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another program changed or deleted this repeating reminder after you opened it. Your change was not stored.</source>
        <translation>Un autre programme a modifié ou supprimé ce rappel répété après que vous l&apos;avez ouvert. Votre modification n&apos;a pas été enregistrée.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; repeats. What do you want to delete?</source>
        <translation>« %1 » se répète. Que voulez-vous supprimer ?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete only the reminder of %1</source>
        <translation>Supprimer seulement le rappel du %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete every repetition</source>
        <translation>Supprimer toutes les répétitions</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The repeating reminder could not be deleted.
%1</source>
        <translation>Le rappel répété n&apos;a pas pu être supprimé.
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repeating reminders are kept; Delete Reminder deletes them one at a time.</source>
        <translation>Les rappels répétés sont conservés ; « Supprimer le rappel » les supprime un par un.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_entry.cpp" line="+49"/>
        <source>Set Reminder</source>
        <comment>the step Edit &gt; Undo names</comment>
        <translation>Enregistrer le rappel</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="-3"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The reminders could not be put back.
%1</source>
        <translation>Les rappels n&apos;ont pas pu être rétablis.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot;, so it can no longer be undone. Nothing was changed.</source>
        <translation>Un autre programme a modifié les rappels après « %1 », qui ne peut donc plus être annulé. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The change could not be made again.
%1</source>
        <translation>La modification n&apos;a pas pu être rétablie.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot; was undone, so it can no longer be redone. Nothing was changed.</source>
        <translation>Un autre programme a modifié les rappels après l&apos;annulation de « %1 », qui ne peut donc plus être rétabli. Rien n&apos;a été modifié.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
</context>
<context>
    <name>fb::frmEditReminder</name>
    <message>
        <location filename="../src/mainwindow/frmeditreminder.cpp" line="+37"/>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder text</source>
        <translation>Texte du rappel</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+7"/>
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
        <location filename="../src/find/frmfind.cpp" line="+40"/>
        <source>Find Reminders</source>
        <translation>Rechercher des rappels</translation>
    </message>
    <message>
        <location line="+23"/>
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
        <location line="+21"/>
        <source>Search result</source>
        <translation>Résultat de la recherche</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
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
        <location line="+86"/>
        <source>Load Default Reminders</source>
        <translation>Charger les fêtes</translation>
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
        <translation>Avancement</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far it is</source>
        <translation>Où en est le travail</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+31"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopping after the current item...</source>
        <translation>Arrêt après l&apos;élément en cours...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (stopping after the current item)</source>
        <translation>%1 (arrêt après l&apos;élément en cours)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stopping...</source>
        <translation>Arrêt...</translation>
    </message>
</context>
<context>
    <name>fb::frmRepeatingReminder</name>
    <message>
        <location filename="../src/mainwindow/frmrepeating.cpp" line="+54"/>
        <source>first</source>
        <translation>premier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>second</source>
        <translation>deuxième</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>third</source>
        <translation>troisième</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fourth</source>
        <translation>quatrième</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New Repeating Reminder</source>
        <translation>Nouveau rappel répété</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Every Date</source>
        <translation>Modifier toutes les dates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit This Date</source>
        <translation>Modifier cette date</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Reminder</source>
        <translation>Modifier le rappel</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texte :</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At a &amp;time</source>
        <translation>À une &amp;heure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;First date:</source>
        <translation>&amp;Première date :</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Date:</source>
        <translation>&amp;Date :</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remind &amp;me:</source>
        <translation>&amp;Me rappeler :</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Daily</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekly</source>
        <translation>Chaque semaine</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monthly</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yearly</source>
        <translation>Chaque année</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On a date</source>
        <translation>À une date</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After a number of times</source>
        <translation>Après un nombre de fois</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last date</source>
        <translation>Dernière date</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> times</source>
        <translation> fois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Repeats:</source>
        <translation>&amp;Répétition :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Every:</source>
        <translation>&amp;Tous les :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On:</source>
        <translation>Le :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the month:</source>
        <translation>Dans le mois :</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the year:</source>
        <translation>Dans l&apos;année :</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;nds:</source>
        <translation>&amp;Fin :</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>On day %1</source>
        <translation>Le %1 du mois</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2</source>
        <translation>Le %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the last %1</source>
        <translation>Le dernier %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1/%2</source>
        <translation>Le %1/%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2 of %3</source>
        <translation>Le %1 %2 de %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the last %1 of %2</source>
        <translation>Le dernier %1 de %2</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Type the reminder&apos;s text.</source>
        <translation>Tapez le texte du rappel.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tick at least one weekday.</source>
        <translation>Cochez au moins un jour de la semaine.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The rule stays as stored.</source>
        <translation>La règle reste telle qu’elle est enregistrée.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1. It gives no date.</source>
        <translation>%1. Cela ne donne aucune date.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. The first dates: %2.</source>
        <translation>%1. Les premières dates : %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule stays so until you choose another repetition.</source>
        <translation>La règle reste ainsi jusqu&apos;à ce que vous choisissiez une autre répétition.</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncSettings</name>
    <message>
        <location filename="../src/sync/frmsyncsettings.cpp" line="+31"/>
        <source>Sync Settings</source>
        <translation>Paramètres de synchronisation</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Calendar &amp;URL:</source>
        <translation>&amp;URL du calendrier :</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Calendar URL</source>
        <translation>URL du calendrier</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address of the CalDAV calendar to keep in step</source>
        <translation>L&apos;adresse du calendrier CalDAV à garder synchronisé</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>User &amp;name:</source>
        <translation>&amp;Nom d&apos;utilisateur :</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>User name</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept in your desktop&apos;s secret store, never in a file.</source>
        <translation>Gardé dans le coffre à secrets de votre bureau, jamais dans un fichier.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;CA file:</source>
        <translation>Fichier &amp;CA :</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CA file</source>
        <translation>Fichier CA</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>&amp;Find Calendars...</source>
        <translation>Trouver les ca&amp;lendriers...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the calendars of this address</source>
        <translation>Trouver les calendriers de cette adresse</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s or the account&apos;s address is enough: its calendars are offered</source>
        <translation>L&apos;adresse du serveur ou du compte suffit : ses calendriers sont proposés</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New calendar</source>
        <translation>Nouveau calendrier</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password co&amp;mmand:</source>
        <translation>Co&amp;mmande du mot de passe :</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password command</source>
        <translation>Commande du mot de passe</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A command whose first line of output is the password, for syncing from cron too</source>
        <translation>Une commande dont la première ligne de sortie est le mot de passe, aussi pour synchroniser depuis cron</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Optional: a server&apos;s own certificate authority</source>
        <translation>Facultatif : l&apos;autorité de certification propre à un serveur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A PEM file of the certificate authority a server of your own uses; optional</source>
        <translation>Un fichier PEM de l&apos;autorité de certification qu&apos;utilise un serveur à vous ; facultatif</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browse...</source>
        <translation>Pa&amp;rcourir...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the CA file</source>
        <translation>Choisir le fichier CA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync &amp;every</source>
        <translation>Synchroniser &amp;toutes les</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between syncs</source>
        <translation>Minutes entre deux synchronisations</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minutes</source>
        <translation>minutes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>The calendar &quot;%1&quot; is made in this account when you save.</source>
        <translation>Le calendrier « %1 » est créé dans ce compte lors de l&apos;enregistrement.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>There is no CA file “%1”.</source>
        <translation>Il n&apos;y a pas de fichier CA « %1 ».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is not written anywhere else. Furrowbook uses it until it ends, and asks for it again at the first sync after each start. A password command keeps it for every start.</source>
        <translation>Le mot de passe n&apos;est écrit nulle part ailleurs. Furrowbook l&apos;utilise jusqu&apos;à sa fermeture et le redemande à la première synchronisation après chaque démarrage. Une commande de mot de passe le fournit à chaque démarrage.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No desktop session is running, so your desktop&apos;s password store cannot keep the password.</source>
        <translation>Aucune session de bureau n&apos;est ouverte, le trousseau de votre bureau ne peut donc pas garder le mot de passe.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your desktop&apos;s password store is locked, or it refused to keep the password.</source>
        <translation>Le trousseau de votre bureau est verrouillé, ou il a refusé de garder le mot de passe.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your desktop&apos;s password store did not keep the password.</source>
        <translation>Le trousseau de votre bureau n&apos;a pas gardé le mot de passe.</translation>
    </message>
    <message>
        <location line="-200"/>
        <source>Kept; type a new one to change it</source>
        <translation>Gardé ; tapez-en un nouveau pour le changer</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1.

Type the password, then find the calendars again.</source>
        <translation>%1.

Saisissez le mot de passe, puis cherchez de nouveau les calendriers.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a calendar: it is ready to sync.</source>
        <translation>%1 est un calendrier : il est prêt à être synchronisé.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New calendar &quot;%1&quot;</source>
        <translation>Nouveau calendrier « %1 »</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds no calendar for events yet. Make one?</source>
        <translation>%1 n&apos;a encore aucun calendrier d&apos;événements. En créer un ?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a calendar itself. Which of its calendars should Furrowbook keep in step?</source>
        <translation>%1 n&apos;est pas lui-même un calendrier. Lequel de ses calendriers Furrowbook doit-il synchroniser ?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Certificate Authority</source>
        <translation>Autorité de certification</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificats (*.pem *.crt *.cer);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type the password command, or choose the password instead.</source>
        <translation>Saisissez la commande du mot de passe, ou choisissez plutôt le mot de passe.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type the password too: the secret store keeps one for each address and user.</source>
        <translation>Tapez aussi le mot de passe : le coffre à secrets en garde un pour chaque adresse et chaque utilisateur.</translation>
    </message>
</context>
<context>
    <name>fb::ical</name>
    <message>
        <location filename="../src/ical/ical_import.cpp" line="+37"/>
        <location line="+233"/>
        <source>The file is not an iCalendar file.</source>
        <translation>Le fichier n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+224"/>
        <source>The iCalendar file is cut off: it ends inside its calendar.</source>
        <translation>Le fichier iCalendar est tronqué : il se termine à l&apos;intérieur de son calendrier.</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_event.cpp" line="+38"/>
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
        <location line="+128"/>
        <source>cancelled</source>
        <translation>il a été annulé</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a to-do, not an event</source>
        <translation>c&apos;est une tâche, pas un événement</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a journal entry, not an event</source>
        <translation>c&apos;est une entrée de journal, pas un événement</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>it changes one occurrence of a repeating event</source>
        <translation>il modifie une occurrence d&apos;un événement répété</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has extra or excluded dates</source>
        <translation>il a des dates ajoutées ou exclues</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+5"/>
        <location filename="../src/ical/placement.cpp" line="+211"/>
        <source>it has no start date</source>
        <translation>il n&apos;a pas de date de début</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>it has more than one repetition rule</source>
        <translation>il a plus d&apos;une règle de répétition</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>its date is outside the years 1 to 9999</source>
        <translation>sa date est en dehors des années 1 à 9999</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>its date is not a day of the calendar</source>
        <translation>sa date n&apos;est pas un jour du calendrier</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>its time is not a time of day</source>
        <translation>son heure n&apos;est pas une heure de la journée</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>it has no summary</source>
        <translation>il n&apos;a pas de titre</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_import.h" line="+31"/>
        <source>it repeats every %1 years</source>
        <translation>il se répète tous les %1 ans</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a property could not be read (%1)</source>
        <translation>une propriété n&apos;a pas pu être lue (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its date lies after the year 3000, which calendar files cannot hold</source>
        <translation>sa date est postérieure à l’an 3000, que les fichiers d’agenda ne peuvent pas contenir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no summary)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="-101"/>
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
        <location line="+6"/>
        <source>Imported: %1 (%2 of them into the events folder)
Already there: %3
Left out: %4</source>
        <translation>Importés : %1 (dont %2 dans le dossier des événements)
Déjà présents : %3
Laissés de côté : %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Imported: %1
Already there: %2
Left out: %3</source>
        <translation>Importés : %1
Déjà présents : %2
Laissés de côté : %3</translation>
    </message>
    <message>
        <location line="-30"/>
        <location line="+106"/>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <location line="-67"/>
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
        <location line="+11"/>
        <source>Exported: %1 (%2 of them from the events folder)
Left out: %3</source>
        <translation>Exportés : %1 (dont %2 du dossier des événements)
Laissés de côté : %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported: %1
Left out: %2</source>
        <translation>Exportés : %1
Laissés de côté : %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+136"/>
        <source>and %1 more</source>
        <translation>et %1 de plus</translation>
    </message>
</context>
</TS>
