<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Furrow</name>
    <message>
        <location filename="../src/companion/autostart.cpp" line="+17"/>
        <source>the path &apos;%1&apos; holds a control character, which an autostart entry cannot start</source>
        <translation>la ruta &apos;%1&apos; contiene un carácter de control, con el que una entrada de inicio automático no puede arrancar</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>cannot create the folder &apos;%1&apos;</source>
        <translation>no se puede crear la carpeta &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/open_date.cpp" line="+27"/>
        <source>open: %1 %2 is not a day of %3 (DAY MONTH of the current year)</source>
        <translation>open: %1 %2 no es un día de %3 (DÍA MES del año en curso)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>no calendar at &apos;%1&apos;: start the calendar once, or pass --folder DIR</source>
        <translation>no hay calendario en &apos;%1&apos;: inicie el calendario una vez o indique --folder DIR</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Day of the month.</source>
        <translation>Día del mes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Month, 1 to 12.</source>
        <translation>Mes, de 1 a 12.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: give DAY MONTH, such as &apos;furrow open 5 3&apos; for 5 March</source>
        <translation>open: indique DÍA MES, por ejemplo &apos;furrow open 5 3&apos; para el 5 de marzo</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>open: DAY and MONTH must be numbers, not &apos;%1&apos; &apos;%2&apos;</source>
        <translation>open: DÍA y MES deben ser números, no &apos;%1&apos; &apos;%2&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/agenda.cpp" line="+32"/>
        <source>How many days from today, 1 to 366 (1).</source>
        <translation>Cuántos días a partir de hoy, de 1 a 366 (1).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The first day, YYYY-MM-DD (today).</source>
        <translation>El primer día, AAAA-MM-DD (hoy).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: unexpected argument &apos;%1&apos;</source>
        <translation>agenda: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>agenda: --days takes a number from 1 to 366, not &apos;%1&apos;</source>
        <translation>agenda: --days espera un número de 1 a 366, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>agenda: --from &apos;%1&apos; is not a day of %2</source>
        <translation>agenda: --from «%1» no es un día del año %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>agenda: --from takes a date as YYYY-MM-DD, not &apos;%1&apos;</source>
        <translation>agenda: --from espera una fecha AAAA-MM-DD, no «%1»</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_export.cpp" line="+21"/>
        <source>The iCalendar file to write, - for standard output.</source>
        <translation>El archivo iCalendar que se escribe, - para la salida estándar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>export: give one FILE, or - for standard output</source>
        <translation>export: indique un ARCHIVO, o - para la salida estándar</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>export: left out %1: %2</source>
        <translation>export: omitido %1: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_import.cpp" line="+20"/>
        <source>The iCalendar file to read.</source>
        <translation>El archivo iCalendar que se lee.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: give one FILE</source>
        <translation>import: indique un ARCHIVO</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>import: %1</source>
        <translation>import: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/companion.cpp" line="+14"/>
        <source>Reminders of the Furrowbook calendar, outside its window.</source>
        <translation>Los recordatorios del calendario Furrowbook, fuera de su ventana.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Commands:</source>
        <translation>Órdenes:</translation>
    </message>
    <message>
        <location line="+20"/>
        <location filename="../src/companion/invocation.cpp" line="+31"/>
        <source>Reminders of the program folder DIR.</source>
        <translation>Los recordatorios de la carpeta del programa CARPETA.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location filename="../src/companion/invocation.cpp" line="+1"/>
        <source>DIR</source>
        <translation>CARPETA</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Start `furrow notify` at every login, then exit.</source>
        <translation>Iniciar `furrow notify` en cada inicio de sesión y salir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What to do.</source>
        <translation>Qué hacer.</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>command</source>
        <translation>orden</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>command [arguments]</source>
        <translation>orden [argumentos]</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>furrow notify starts at every login: %1</source>
        <translation>furrow notify se inicia en cada inicio de sesión: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>no command given (see furrow --help)</source>
        <translation>no se indicó ninguna orden (véase furrow --help)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>unknown command &apos;%1&apos; (see furrow --help)</source>
        <translation>orden desconocida &apos;%1&apos; (véase furrow --help)</translation>
    </message>
    <message>
        <location filename="../src/companion/invocation.cpp" line="+42"/>
        <source>the calendar of &apos;%1&apos; has no day %2 %3 this year</source>
        <translation>el calendario de &apos;%1&apos; no tiene día %2 %3 este año</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the calendar of &apos;%1&apos; runs but did not answer: %2</source>
        <translation>el calendario de &apos;%1&apos; está en marcha pero no respondió: %2</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>cannot start &apos;%1&apos;: %2</source>
        <translation>no se puede iniciar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location filename="../src/companion/notification_service.cpp" line="+65"/>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Snooze 5 minutes</source>
        <translation>Posponer 5 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 10 minutes</source>
        <translation>Posponer 10 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 15 minutes</source>
        <translation>Posponer 15 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Snooze 1 hour</source>
        <translation>Posponer 1 hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close this notice to see “%1” again in %2 minutes. Left alone, it goes away by itself after %3 minutes and nothing more is shown.</source>
        <translation>Cierre este aviso para ver «%1» de nuevo dentro de %2 minutos. Si no lo toca, desaparece solo a los %3 minutos y no se muestra nada más.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Remind me again in %1 minutes</source>
        <translation>Recordármelo de nuevo en %1 minutos</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>cannot open the calendar: %1</source>
        <translation>no se puede abrir el calendario: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notifier.cpp" line="+190"/>
        <source>cannot read the reminders of %1: %2</source>
        <translation>no se pueden leer los recordatorios del %1: %2</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>no notification service on the session bus (%1); trying again every minute</source>
        <translation>no hay servicio de notificaciones en el bus de sesión (%1); se reintenta cada minuto</translation>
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
        <translation>%1 (a las %2)</translation>
    </message>
    <message>
        <location line="-217"/>
        <location line="+214"/>
        <source>%1 (%2 at %3)</source>
        <translation>%1 (%2 a las %3)</translation>
    </message>
    <message>
        <location line="-130"/>
        <location line="+84"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+77"/>
        <source>cannot keep what was shown: %1</source>
        <translation>no se puede guardar lo que se mostró: %1</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>notify: unexpected argument &apos;%1&apos;</source>
        <translation>notify: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/program_location.cpp" line="+10"/>
        <source>start the calendar once, or pass --folder DIR</source>
        <translation>inicie el calendario una vez o indique --folder DIR</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the program folder &apos;%1&apos; is not a folder</source>
        <translation>la carpeta del programa &apos;%1&apos; no es una carpeta</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no hand-off file &apos;%1&apos;: %2</source>
        <translation>no hay archivo de intercambio &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hand-off file &apos;%1&apos; does not say where the calendar is: %2</source>
        <translation>el archivo de intercambio &apos;%1&apos; no indica dónde está el calendario: %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the hand-off file &apos;%1&apos; does not name the calendar (&apos;%2&apos; is not the executable furrowbook in an existing folder): pass --folder DIR, the folder that holds furrowbook</source>
        <translation>el archivo de intercambio &apos;%1&apos; no indica el calendario (&apos;%2&apos; no es el ejecutable furrowbook en una carpeta existente): indique --folder DIR, la carpeta que contiene furrowbook</translation>
    </message>
    <message>
        <location filename="../src/companion/verbs.cpp" line="+27"/>
        <source>Prints the reminders of today, or of --from DATE, and the following days (--days N).</source>
        <translation>Muestra los recordatorios de hoy, o de --from FECHA, y de los días siguientes (--days N).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Adds a reminder on DATE: one-day, --yearly, or repeating (--every day|week|month|year).</source>
        <translation>Añade un recordatorio en FECHA: de un día, --yearly o repetido (--every day|week|month|year).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Opens the calendar on DAY MONTH.</source>
        <translation>Abre el calendario en DÍA MES.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Shows each of today&apos;s reminders when it falls due, until stopped.</source>
        <translation>Muestra cada recordatorio de hoy a su hora, hasta que se detenga.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Writes every reminder to an iCalendar FILE (- for standard output).</source>
        <translation>Escribe todos los recordatorios en un ARCHIVO iCalendar (- para la salida estándar).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Adds the events of an iCalendar FILE as reminders.</source>
        <translation>Añade los eventos de un ARCHIVO iCalendar como recordatorios.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Syncs the reminders both ways with their CalDAV calendar (--url, --user, ...).</source>
        <translation>Sincroniza los recordatorios en ambos sentidos con su calendario CalDAV (--url, --user, ...).</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_sync.cpp" line="+21"/>
        <source>The calendar collection&apos;s URL.</source>
        <translation>La URL de la colección del calendario.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The user name.</source>
        <translation>El nombre de usuario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A command whose first line of output is the password (run without a shell).</source>
        <translation>Una orden cuya primera línea de salida es la contraseña (se ejecuta sin shell).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A certificate authority to trust (PEM).</source>
        <translation>Una autoridad de certificación de confianza (PEM).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Go on when one side went from many items to none.</source>
        <translation>Continuar cuando uno de los lados pasó de muchos elementos a ninguno.</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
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
        <translation>sync: no hay contraseña para %1: no hay ninguna sesión de escritorio (como en cron o ssh), así que no se puede consultar el almacén de contraseñas del escritorio. Indique en su lugar un comando de contraseña: --password-command CMD, o Comando de contraseña en Herramientas &gt; Ajustes de sincronización... del calendario</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sync: no password for %1: pass --password-command CMD, or keep it in the keyring through the calendar&apos;s Tools &gt; Sync Settings... (%2)</source>
        <translation>sync: no hay contraseña para %1: indique --password-command CMD, o guárdela en el llavero con Herramientas &gt; Ajustes de sincronización... del calendario (%2)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>sync: %1, and no calendars were found there: %2</source>
        <translation>sync: %1, y no se encontró ningún calendario allí: %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1, and the account holds no calendar for events; make one in the calendar&apos;s Tools &gt; Sync Settings... or on the server</source>
        <translation>sync: %1, y la cuenta no tiene ningún calendario de eventos; cree uno en Herramientas &gt; Ajustes de sincronización... del calendario o en el servidor</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>sync: %1; the calendars found there: %2; name one with --url URL</source>
        <translation>sync: %1; los calendarios encontrados allí: %2; indique uno con --url URL</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>sync: unexpected argument &apos;%1&apos;</source>
        <translation>sync: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>sync: no calendar URL: pass --url URL, or set it up in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync: no hay URL de calendario: indique --url URL, o configúrela en Herramientas &gt; Ajustes de sincronización... del calendario</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>sync: %1 Run again with --allow-mass-delete to delete them on the other side too.</source>
        <translation>sync: %1 Vuelva a ejecutarlo con --allow-mass-delete para borrarlos también en el otro lado.</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>sync: %1 Run again with --reupload to put this calendar&apos;s reminders back on the server, or with --allow-mass-delete to delete them here too.</source>
        <translation>sync: %1 Vuelva a ejecutarlo con --reupload para volver a subir al servidor los recordatorios de este calendario, o con --allow-mass-delete para borrarlos también aquí.</translation>
    </message>
    <message>
        <location line="-208"/>
        <source>Put every reminder whose event the server lost back on the server (after the server was emptied, or the calendar deleted: it is made again at its URL); nothing here is deleted.</source>
        <translation>Volver a subir al servidor cada recordatorio cuyo evento perdió el servidor (después de vaciar el servidor o de borrar el calendario: se vuelve a crear en su URL); aquí no se borra nada.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Use --url, --user, --password-command and --ca-file for this run only; without it they are saved for the runs after.</source>
        <translation>Usar --url, --user, --password-command y --ca-file solo para esta ejecución; sin esta opción se guardan para las ejecuciones siguientes.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sync: %1; no sync can go on until the user name or password is corrected (--user, --password-command, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync: %1; no se puede sincronizar hasta que se corrija el nombre de usuario o la contraseña (--user, --password-command, o Herramientas &gt; Ajustes de sincronización... del calendario)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; no sync can go on until the URL is corrected (--url, or the calendar&apos;s Tools &gt; Sync Settings...)</source>
        <translation>sync: %1; no se puede sincronizar hasta que se corrija la URL (--url, o Herramientas &gt; Ajustes de sincronización... del calendario)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>sync: %1; run again with --reupload to make the calendar again at its URL and put this calendar&apos;s reminders back on it, or name another with --url URL</source>
        <translation>sync: %1; vuelva a ejecutarlo con --reupload para volver a crear el calendario en su URL y subir a él los recordatorios de este calendario, o indique otro con --url URL</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>sync: %1; once the server answers, the next run resumes</source>
        <translation>sync: %1; en cuanto el servidor responda, la próxima ejecución continuará desde ahí</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>sync: %1; the next run resumes</source>
        <translation>sync: %1; la próxima ejecución continúa desde ahí</translation>
    </message>
    <message>
        <location filename="../src/companion/standard_output.cpp" line="+66"/>
        <source>the output stream failed</source>
        <translation>falló el flujo de salida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>cannot write to standard output: %1</source>
        <translation>no se puede escribir en la salida estándar: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/add_reminder.cpp" line="+27"/>
        <source>%1 &apos;%2&apos; is not a day of %3</source>
        <translation>%1 «%2» no es un día del año %3</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 &apos;%2&apos; is not a date written YYYY-MM-DD</source>
        <translation>%1 «%2» no es una fecha AAAA-MM-DD</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1 takes a number from %2 to %3, not &apos;%4&apos;</source>
        <translation>%1 espera un número de %2 a %3, no «%4»</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>--on takes weekdays such as MO,TH or mon,thu or 1TU,-1FR, not &apos;%1&apos;</source>
        <translation>--on admite días de la semana como MO,TH o mon,thu o 1TU,-1FR, no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 lies after the year %2, which calendar files cannot hold</source>
        <translation>%1 es posterior al año %2, que los archivos de calendario no pueden contener</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>--alarm takes 0 or a number and m, h, d or w (15m, 1h, 2d), not &apos;%1&apos;</source>
        <translation>--alarm admite 0 o un número seguido de m, h, d o w (15m, 1h, 2d), no &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+24"/>
        <location line="+12"/>
        <location line="+1"/>
        <source>the date</source>
        <translation>la fecha</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>--time takes a time of day as HH:MM, not &apos;%1&apos;</source>
        <translation>--time espera una hora HH:MM, no «%1»</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the reminder has no text</source>
        <translation>el recordatorio no tiene texto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>--yearly cannot go with --every, --interval, --on, --until or --count</source>
        <translation>--yearly no puede ir con --every, --interval, --on, --until ni --count</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>--interval, --on, --until and --count need --every</source>
        <translation>--interval, --on, --until y --count necesitan --every</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give --until or --count, not both</source>
        <translation>indique --until o --count, no ambos</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>--every takes day, week, month or year, not &apos;%1&apos;</source>
        <translation>--every espera day, week, month o year, no «%1»</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>the rule gives no date from %1 on</source>
        <translation>la regla no da ninguna fecha a partir del %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first date the rule gives</source>
        <translation>la primera fecha que da la regla</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The time, HH:MM.</source>
        <translation>La hora, HH:MM.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every year on the date.</source>
        <translation>Cada año en esa fecha.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Repeats every day, week, month or year.</source>
        <translation>Se repite cada día, semana, mes o año.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every N periods (1).</source>
        <translation>Cada N periodos (1).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On these weekdays: MO,TH; 1TU or -1FR for the first Tuesday or last Friday of a month.</source>
        <translation>Estos días de la semana: MO,TH; 1TU o -1FR para el primer martes o el último viernes del mes.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The last date, YYYY-MM-DD.</source>
        <translation>La última fecha, AAAA-MM-DD.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How many times.</source>
        <translation>Cuántas veces.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Remind this long before: 15m, 1h, 2d, or 0 at the start (repeatable).</source>
        <translation>Avisar con esta antelación: 15m, 1h, 2d, o 0 al inicio (se puede repetir).</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The date, YYYY-MM-DD.</source>
        <translation>La fecha, AAAA-MM-DD.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder&apos;s text.</source>
        <translation>El texto del recordatorio.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>give a date and the reminder&apos;s text</source>
        <translation>indique una fecha y el texto del recordatorio</translation>
    </message>
    <message>
        <location filename="../src/companion/events_on_demand.cpp" line="+22"/>
        <source>cannot read the events folder: %1</source>
        <translation>no se puede leer la carpeta events: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notify_entry.cpp" line="+45"/>
        <source>the notify module runs `furrow notify` only</source>
        <translation>el módulo de avisos solo ejecuta `furrow notify`</translation>
    </message>
</context>
<context>
    <name>fb::AlarmChooser</name>
    <message>
        <location filename="../src/mainwindow/alarm_chooser.cpp" line="+25"/>
        <source>Remind me</source>
        <translation>Recordarme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>At the start</source>
        <translation>Al inicio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 minutes before</source>
        <translation>%1 minutos antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 hour before</source>
        <translation>1 hora antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 day before</source>
        <translation>1 día antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other…</source>
        <translation>Otro…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>How long before</source>
        <translation>Cuánto antes</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>minutes before</source>
        <translation>minutos antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>hours before</source>
        <translation>horas antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>days before</source>
        <translation>días antes</translation>
    </message>
    <message>
        <location line="+50"/>
        <source>Reminds at the start</source>
        <translation>Avisa al inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 minute after the start</source>
        <translation>Avisa 1 minuto después del inicio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes after the start</source>
        <translation>Avisa %1 minutos después del inicio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminds 1 day before</source>
        <translation>Avisa 1 día antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 days before</source>
        <translation>Avisa %1 días antes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminds 1 hour before</source>
        <translation>Avisa 1 hora antes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reminds %1 hours before</source>
        <translation>Avisa %1 horas antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds 1 minute before</source>
        <translation>Avisa 1 minuto antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminds %1 minutes before</source>
        <translation>Avisa %1 minutos antes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reminds at a set time</source>
        <translation>Avisa a una hora fija</translation>
    </message>
</context>
<context>
    <name>fb::FindWorker</name>
    <message>
        <location filename="../src/find/find_worker.cpp" line="+39"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>fb::FoundModel</name>
    <message>
        <location filename="../src/find/found_model.cpp" line="+21"/>
        <source>%1/%2 every year</source>
        <translation>%1/%2 cada año</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
</context>
<context>
    <name>fb::Guard</name>
    <message>
        <location filename="../src/ui/guard.cpp" line="+30"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>fb::Messages</name>
    <message>
        <location filename="../src/ui/messages.cpp" line="+12"/>
        <location filename="../src/ui/messages.h" line="+12"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
</context>
<context>
    <name>fb::MonthCalendar</name>
    <message>
        <location filename="../src/mainwindow/month_calendar.cpp" line="+60"/>
        <source>No reminders this month</source>
        <translation>No hay recordatorios este mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Days with reminders: %1</source>
        <translation>Días con recordatorios: %1</translation>
    </message>
</context>
<context>
    <name>fb::MonthPrinter</name>
    <message>
        <location filename="../src/print/month_printer.cpp" line="+144"/>
        <source>%1 %2</source>
        <comment>the printed month&apos;s title: month name, year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>+ %1 more</source>
        <translation>+ %1 más</translation>
    </message>
</context>
<context>
    <name>fb::Notice</name>
    <message>
        <location filename="../src/companion/notify_schedule.cpp" line="+16"/>
        <source>Reminders for today</source>
        <translation>Recordatorios de hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Missed reminders</source>
        <translation>Recordatorios perdidos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reminder</source>
        <translation>Recordatorio</translation>
    </message>
</context>
<context>
    <name>fb::PasswordDialog</name>
    <message>
        <location filename="../src/sync/password_prompt.cpp" line="+15"/>
        <source>Sync Password</source>
        <translation>Contraseña de sincronización</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1

Password of %2 at %3 (kept until Furrowbook ends):</source>
        <translation>%1

Contraseña de %2 en %3 (se conserva hasta que Furrowbook se cierre):</translation>
    </message>
</context>
<context>
    <name>fb::PrintModuleText</name>
    <message>
        <location filename="../src/print/print_module.cpp" line="+18"/>
        <source>Printing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>Para imprimir hace falta el módulo %1, que no se pudo cargar (%2). Instale Furrowbook de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s print module.</source>
        <translation>El módulo %1 no es el módulo de impresión de Furrowbook.</translation>
    </message>
</context>
<context>
    <name>fb::ReminderForm</name>
    <message>
        <location filename="../src/mainwindow/reminder_form.cpp" line="+40"/>
        <source>The reminder hour must be a number.</source>
        <translation>La hora del recordatorio debe ser un número.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The reminder hour must be under 24.</source>
        <translation>La hora del recordatorio debe ser menor que 24.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The reminder minute must be a number.</source>
        <translation>El minuto del recordatorio debe ser un número.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The reminder minute must be under 60.</source>
        <translation>El minuto del recordatorio debe ser menor que 60.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The reminder time %1 is too long: a reminder keeps %2 characters.</source>
        <translation>La hora %1 es demasiado larga: un recordatorio guarda %2 caracteres.</translation>
    </message>
</context>
<context>
    <name>fb::StorageError</name>
    <message>
        <location filename="../src/storage/file_system.cpp" line="+25"/>
        <location line="+9"/>
        <location line="+13"/>
        <source>open</source>
        <translation>abrir</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+24"/>
        <location line="+58"/>
        <source>examine</source>
        <translation>examinar</translation>
    </message>
    <message>
        <location line="-55"/>
        <location line="+13"/>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <location filename="../src/events/index_format.cpp" line="+113"/>
        <location filename="../src/storage/file_system.cpp" line="+17"/>
        <location line="+9"/>
        <location line="+191"/>
        <location line="+5"/>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <location filename="../src/storage/file_system.cpp" line="-191"/>
        <source>close</source>
        <translation>cerrar</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>create folder</source>
        <translation>crear la carpeta</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>remove</source>
        <translation>eliminar</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>replace</source>
        <translation>reemplazar</translation>
    </message>
    <message>
        <location line="+30"/>
        <location line="+27"/>
        <source>list</source>
        <translation>listar</translation>
    </message>
    <message>
        <location filename="../src/storage/storage_error.cpp" line="+33"/>
        <source>Is a named pipe, not a regular file</source>
        <translation>Es una tubería con nombre, no un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a socket, not a regular file</source>
        <translation>Es un socket, no un archivo normal</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Is a device, not a regular file</source>
        <translation>Es un dispositivo, no un archivo normal</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Is not a regular file</source>
        <translation>No es un archivo normal</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>nothing was written; try again in a moment</source>
        <translation>no se escribió nada; inténtelo de nuevo en un momento</translation>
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
        <translation>otro programa está escribiendo el archivo de intercambio</translation>
    </message>
    <message>
        <location filename="../src/storage/change_lock.cpp" line="+65"/>
        <source>another program is writing the reminders in</source>
        <translation>otro programa está escribiendo los recordatorios en</translation>
    </message>
</context>
<context>
    <name>fb::SyncCommand</name>
    <message>
        <location filename="../src/sync/sync_command.cpp" line="+29"/>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <location line="+147"/>
        <source>No calendar is set up for syncing yet.

Set one up now?</source>
        <translation>Todavía no hay ningún calendario configurado para sincronizar.

¿Configurar uno ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+12"/>
        <location line="+97"/>
        <location line="+37"/>
        <location line="+10"/>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <location line="-144"/>
        <source>Syncing with %1</source>
        <translation>Sincronizando con %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Comparing the reminders with the calendar...</source>
        <translation>Comparando los recordatorios con el calendario...</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>%1.

Make the calendar again at the same address and upload this calendar&apos;s reminders to it? (Or choose another calendar in Tools &gt; Sync Settings...)</source>
        <translation>%1.

¿Volver a crear el calendario en la misma dirección y subir a él los recordatorios de este calendario? (O elija otro calendario en Herramientas &gt; Ajustes de sincronización...)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>The sync stopped: %1

Nothing syncs until the user name or password is corrected (Tools &gt; Sync Settings...).</source>
        <translation>La sincronización se detuvo: %1

No se sincroniza nada hasta que se corrija el nombre de usuario o la contraseña (Herramientas &gt; Ajustes de sincronización...).</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The sync stopped: %1

Nothing syncs until the calendar URL is corrected (Tools &gt; Sync Settings...; Find Calendars there offers an account&apos;s calendars).</source>
        <translation>La sincronización se detuvo: %1

No se sincroniza nada hasta que se corrija la URL del calendario (Herramientas &gt; Ajustes de sincronización...; Buscar calendarios ofrece allí los calendarios de una cuenta).</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The sync did not complete: %1

Nothing was lost: once the server answers again, the next sync carries on from where this one stopped.</source>
        <translation>La sincronización no se completó: %1

No se perdió nada: en cuanto el servidor vuelva a responder, la próxima sincronización continuará desde donde se detuvo esta.</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1

Delete them on the other side too?</source>
        <translation>%1

¿Borrarlos también en el otro lado?</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>The sync did not complete: %1

The next sync carries on from where this one stopped.</source>
        <translation>La sincronización no terminó: %1

La próxima sincronización continuará donde se detuvo esta.</translation>
    </message>
    <message>
        <location line="-36"/>
        <source>The sync did not start: %1</source>
        <translation>La sincronización no empezó: %1</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>%1

If the server lost them by mistake, upload this calendar&apos;s reminders again.</source>
        <translation>%1

Si el servidor los perdió por error, vuelva a subir los recordatorios de este calendario.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete them on the other side too</source>
        <translation>Borrarlos también en el otro lado</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Upload this calendar&apos;s reminders again</source>
        <translation>Volver a subir los recordatorios de este calendario</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>

The calendar has moved to %1; the sync settings now name it.</source>
        <translation>

El calendario se ha trasladado a %1; los ajustes de sincronización ahora indican esa dirección.</translation>
    </message>
</context>
<context>
    <name>fb::SyncWorker</name>
    <message>
        <location filename="../src/sync/sync_worker.cpp" line="+52"/>
        <source>%1; Find Calendars in Tools &gt; Sync Settings... offers its calendars</source>
        <translation>%1; Buscar calendarios en Herramientas &gt; Ajustes de sincronización... ofrece sus calendarios</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>fb::caldav</name>
    <message>
        <location filename="../src/caldav/sync_lock.cpp" line="+34"/>
        <source>A sync of this calendar is already running.</source>
        <translation>Ya hay una sincronización de este calendario en curso.</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+107"/>
        <source>Uploaded: %1
Downloaded: %2
Changed: %3
Deleted: %4
Conflicts kept: %5</source>
        <translation>Subidos: %1
Descargados: %2
Cambiados: %3
Borrados: %4
Conflictos conservados: %5</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Not sent (refused by the server): %1</source>
        <translation>No enviados (rechazados por el servidor): %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancelled: the next sync goes on from here.</source>
        <translation>Cancelada: la próxima sincronización continúa desde aquí.</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Failed: %1</source>
        <translation>Fallidos: %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/sync_run.h" line="+56"/>
        <source>its address lies outside this calendar; not touched</source>
        <translation>su dirección está fuera de este calendario; no se ha tocado</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the server refused it (HTTP status %1)</source>
        <translation>el servidor lo rechazó (estado HTTP %1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incomplete: the server did not list every event, so nothing was deleted for lack of one; the next sync tries again.</source>
        <translation>Incompleto: el servidor no listó todos los eventos, así que no se borró nada por faltar alguno; la próxima sincronización lo intentará de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the title on the server held more than a reminder can keep; the edit made here replaced it</source>
        <translation>%1: el título en el servidor contenía más de lo que un recordatorio puede guardar; la modificación hecha aquí lo reemplazó</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>the calendar %1 is gone from the server (it answers 404)</source>
        <translation>el calendario %1 ya no está en el servidor (responde 404)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Events file %1 holds the same event (UID) as %2; only %2 is synced</source>
        <translation>El archivo de eventos %1 contiene el mismo evento (UID) que %2; solo se sincroniza %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Every one of the %1 synced reminders is gone from this calendar. Nothing was changed, so that the server does not lose them all.</source>
        <translation>Los %1 recordatorios sincronizados han desaparecido todos de este calendario. No se ha cambiado nada, para que el servidor no los pierda todos.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Every one of the %1 synced events is gone from the server. Nothing was changed, so that this calendar does not lose them all.</source>
        <translation>Los %1 eventos sincronizados han desaparecido todos del servidor. No se ha cambiado nada, para que este calendario no los pierda todos.</translation>
    </message>
</context>
<context>
    <name>fb::caldav::NetText</name>
    <message>
        <location filename="../src/caldav/net/multistatus.cpp" line="+32"/>
        <source>the answer is not a multistatus</source>
        <translation>la respuesta no es un multistatus</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>the server&apos;s answer could not be read (%1)</source>
        <translation>no se pudo leer la respuesta del servidor (%1)</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>elements nested more than %1 deep</source>
        <translation>elementos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>a response without an href</source>
        <translation>una respuesta sin href</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="+28"/>
        <source>the password command has an unbalanced &apos; quote</source>
        <translation>a la orden de contraseña le falta cerrar una comilla &apos;</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command has an unbalanced &quot; quote</source>
        <translation>a la orden de contraseña le falta cerrar una comilla &quot;</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>the password command “%1” did not start: %2</source>
        <translation>la orden de contraseña «%1» no se inició: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” did not finish</source>
        <translation>la orden de contraseña «%1» no terminó</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the password command “%1” failed (exit status %2)</source>
        <translation>la orden de contraseña «%1» falló (estado de salida %2)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the password command “%1” printed no password</source>
        <translation>la orden de contraseña «%1» no mostró ninguna contraseña</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/password_source.cpp" line="+55"/>
        <source>no password is stored for this address and user</source>
        <translation>no hay ninguna contraseña guardada para esta dirección y este usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the stored password could not be removed</source>
        <translation>no se pudo quitar la contraseña guardada</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was refused at the desktop&apos;s prompt</source>
        <translation>se rechazó el acceso en la ventana de confirmación del escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access was denied</source>
        <translation>se denegó el acceso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>no secret store is running on this desktop</source>
        <translation>no hay ningún almacén de secretos en marcha en este escritorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>this system has no secret store</source>
        <translation>este sistema no tiene almacén de secretos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the secret store failed (%1)</source>
        <translation>el almacén de secretos falló (%1)</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>the keyring gave no password: %1</source>
        <translation>el depósito de claves no dio ninguna contraseña: %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>the keyring did not keep the password: %1</source>
        <translation>el depósito de claves no guardó la contraseña: %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the keyring did not forget the password: %1</source>
        <translation>el depósito de claves no olvidó la contraseña: %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/command_password.cpp" line="-25"/>
        <source>the password command is empty</source>
        <translation>la orden de contraseña está vacía</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+134"/>
        <source>the server answered %1 to %2</source>
        <translation>el servidor respondió %1 a %2</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/collection_url.cpp" line="+29"/>
        <source>the calendar URL is not a valid http:// or https:// address</source>
        <translation>la URL del calendario no es una dirección http:// o https:// válida</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must begin with https://</source>
        <translation>la URL del calendario debe empezar por https://</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the calendar URL must not hold a password; use the keyring or a password command</source>
        <translation>la URL del calendario no debe contener una contraseña; use el depósito de claves o una orden de contraseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>plain http:// is only accepted for this machine (127.0.0.1, ::1, localhost): the password and the calendar would cross the network unencrypted; use https://</source>
        <translation>http:// sin cifrar solo se acepta para esta máquina (127.0.0.1, ::1, localhost): la contraseña y el calendario cruzarían la red sin cifrar; use https://</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/qt_dav_server.cpp" line="+29"/>
        <source>there is no CA file “%1”</source>
        <translation>no existe el archivo de CA «%1»</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>no certificate could be read from the CA file “%1”</source>
        <translation>no se pudo leer ningún certificado del archivo de CA «%1»</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>the server redirected %1 more than %2 times</source>
        <translation>el servidor redirigió %1 más de %2 veces</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server redirected %1 to %2, another server; not followed</source>
        <translation>el servidor redirigió %1 a %2, otro servidor; no se ha seguido</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>the server&apos;s answer to %1 is larger than %2 MB; the run stopped</source>
        <translation>la respuesta del servidor a %1 supera los %2 MB; la sincronización se detuvo</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>the server&apos;s answer to %1 did not end within %2 s</source>
        <translation>la respuesta del servidor a %1 no terminó en %2 s</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the server did not answer %1 within %2 s</source>
        <translation>el servidor no respondió a %1 en %2 s</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>nothing answers at %1 (connection refused): the server is not running, or the URL names the wrong port</source>
        <translation>nada responde en %1 (conexión rechazada): el servidor no está en marcha, o la URL indica un puerto equivocado</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>no server named %1 was found: check the calendar URL</source>
        <translation>no se encontró ningún servidor llamado %1: compruebe la URL del calendario</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+4"/>
        <source>%1 failed: %2</source>
        <translation>%1 falló: %2</translation>
    </message>
    <message>
        <location line="-40"/>
        <source>the server refused the user name or password (401) for %1</source>
        <translation>el servidor rechazó el nombre de usuario o la contraseña (401) para %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+231"/>
        <source>the server failed on %1 (%2)</source>
        <translation>el servidor falló en %1 (%2)</translation>
    </message>
    <message>
        <location line="-188"/>
        <source>there is no calendar at %1 (404)</source>
        <translation>no hay ningún calendario en %1 (404)</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>no CalDAV account was found at %1</source>
        <translation>no se encontró ninguna cuenta CalDAV en %1</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>no calendar home is known to make a calendar in</source>
        <translation>no se conoce ninguna carpeta de calendarios en la que crear un calendario</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>every name tried for a new calendar is taken</source>
        <translation>todos los nombres probados para un calendario nuevo están ocupados</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>%1 is not a calendar</source>
        <translation>%1 no es un calendario</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_job.cpp" line="+14"/>
        <source>no calendar URL is set up for syncing</source>
        <translation>no hay ninguna URL de calendario configurada para sincronizar</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_settings.cpp" line="+34"/>
        <source>%1 in %2 must be a whole number from %3 to %4, not &quot;%5&quot;</source>
        <translation>%1 en %2 debe ser un número entero de %3 a %4, no «%5»</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>cannot make the folder %1</source>
        <translation>no se puede crear la carpeta %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>cannot make the folder %1 private to its owner</source>
        <translation>no se puede restringir la carpeta %1 a su propietario</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>cannot read %1</source>
        <translation>no se puede leer %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>cannot make the folder of %1</source>
        <translation>no se puede crear la carpeta de %1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>cannot write %1</source>
        <translation>no se puede escribir %1</translation>
    </message>
    <message>
        <location filename="../src/caldav/net/sync_module.cpp" line="+12"/>
        <source>Syncing needs the module %1, which could not be loaded (%2). Install Furrowbook again.</source>
        <translation>Para sincronizar hace falta el módulo %1, que no se pudo cargar (%2). Instale Furrowbook de nuevo.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The module %1 is not Furrowbook&apos;s sync module.</source>
        <translation>El módulo %1 no es el módulo de sincronización de Furrowbook.</translation>
    </message>
</context>
<context>
    <name>fb::events</name>
    <message>
        <location filename="../src/events/event_file.cpp" line="+26"/>
        <source>listed once: its repetition rule finds no dates in reach</source>
        <translation>se lista una sola vez: su regla de repetición no encuentra fechas a su alcance</translation>
    </message>
    <message>
        <location line="+886"/>
        <location line="+7"/>
        <source>not an iCalendar file</source>
        <translation>no es un archivo iCalendar</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>an event without a start that can be read</source>
        <translation>un evento sin un inicio legible</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>two events with one UID</source>
        <translation>dos eventos con el mismo UID</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>no event</source>
        <translation>ningún evento</translation>
    </message>
    <message>
        <location filename="../src/events/events_folder.cpp" line="+319"/>
        <location line="+179"/>
        <source>the time is not a time of day</source>
        <translation>la hora no es una hora del día</translation>
    </message>
    <message>
        <location line="-176"/>
        <source>the reminder has no text</source>
        <translation>el recordatorio no tiene texto</translation>
    </message>
    <message>
        <location line="+286"/>
        <source>the date or time is not one</source>
        <translation>la fecha o la hora no es válida</translation>
    </message>
    <message>
        <location filename="../src/events/repetition.cpp" line="+19"/>
        <source>Monday</source>
        <translation>lunes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Tuesday</source>
        <translation>martes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wednesday</source>
        <translation>miércoles</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Thursday</source>
        <translation>jueves</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Friday</source>
        <translation>viernes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Saturday</source>
        <translation>sábado</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sunday</source>
        <translation>domingo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>January</source>
        <translation>enero</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>February</source>
        <translation>febrero</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>March</source>
        <translation>marzo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>April</source>
        <translation>abril</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>May</source>
        <translation>mayo</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>June</source>
        <translation>junio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>July</source>
        <translation>julio</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>August</source>
        <translation>agosto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>September</source>
        <translation>septiembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>October</source>
        <translation>octubre</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>November</source>
        <translation>noviembre</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>December</source>
        <translation>diciembre</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Every second</source>
        <translation>Cada segundo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every minute</source>
        <translation>Cada minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every hour</source>
        <translation>Cada hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every day</source>
        <translation>Cada día</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every week</source>
        <translation>Cada semana</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every month</source>
        <translation>Cada mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every year</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 seconds</source>
        <translation>Cada %1 segundos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 minutes</source>
        <translation>Cada %1 minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 hours</source>
        <translation>Cada %1 horas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 days</source>
        <translation>Cada %1 días</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 weeks</source>
        <translation>Cada %1 semanas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 months</source>
        <translation>Cada %1 meses</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Every %1 years</source>
        <translation>Cada %1 años</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the first %1</source>
        <translation>primer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second %1</source>
        <translation>segundo %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the third %1</source>
        <translation>tercer %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fourth %1</source>
        <translation>cuarto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the fifth %1</source>
        <translation>quinto %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the last %1</source>
        <translation>último %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>the second to last %1</source>
        <translation>penúltimo %1</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>number %1 of %2</source>
        <translation>número %1 de %2</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>the first date is not a day of the calendar</source>
        <translation>la primera fecha no es un día del calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a reminder repeats at most once a day</source>
        <translation>un recordatorio se repite como mucho una vez al día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the interval must be a number from 1 to 999</source>
        <translation>el intervalo debe ser un número de 1 a 999</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the number of times must be from 1 to 9999</source>
        <translation>el número de veces debe ser de 1 a 9999</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>give an end date or a number of times, not both</source>
        <translation>indique una fecha final o un número de veces, no ambos</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the end date is not a day of the calendar</source>
        <translation>la fecha final no es un día del calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the end date lies before the first date</source>
        <translation>la fecha final es anterior a la primera fecha</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a weekday is not one of Monday to Sunday</source>
        <translation>un día no es ninguno de lunes a domingo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the nth weekday (1 to 5, or -1 for the last) is for a monthly or yearly rule</source>
        <translation>el enésimo día de la semana (1 a 5, o -1 para el último) es para una regla mensual o anual</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>a day of the month must be 1 to 31 or -1 to -31</source>
        <translation>un día del mes debe ser de 1 a 31 o de -1 a -31</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a month must be 1 to 12</source>
        <translation>un mes debe ser de 1 a 12</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>a position in the period needs weekdays or days to pick from</source>
        <translation>una posición en el periodo necesita días entre los que elegir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>the rule says more than can be stored here</source>
        <translation>la regla dice más de lo que se puede guardar aquí</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the last day</source>
        <translation>último día</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+2"/>
        <location line="+16"/>
        <location line="+6"/>
        <source>%1 on %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+16"/>
        <source>%1 on day %2</source>
        <translation>%1 el día %2</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>%1 in %2</source>
        <translation>%1 en %2</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>of these</source>
        <translation>de ellos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, only %2</source>
        <translation>%1, solo %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1, until %2</source>
        <translation>%1, hasta el %2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1, once</source>
        <translation>%1, una vez</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1, %2 times</source>
        <translation>%1, %2 veces</translation>
    </message>
    <message>
        <location filename="../src/events/event_file.h" line="+46"/>
        <source>too large to be read (over 10 MB)</source>
        <translation>demasiado grande para leerse (más de 10 MB)</translation>
    </message>
</context>
<context>
    <name>fb::frmAlarmSettings</name>
    <message>
        <location filename="../src/mainwindow/frmalarmsettings.cpp" line="+21"/>
        <source>Reminder Alarms</source>
        <translation>Alarmas de recordatorios</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;Remind of timed reminders early</source>
        <translation>&amp;Avisar con antelación de los recordatorios con hora</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minutes before</source>
        <translation>Minutos antes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Minutes before:</source>
        <translation>&amp;Minutos antes:</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The alarm settings could not be stored.
%1</source>
        <translation>No se pudieron guardar los ajustes de alarma.
%1</translation>
    </message>
</context>
<context>
    <name>fb::frmCal</name>
    <message>
        <location filename="../src/mainwindow/frmcal.cpp" line="+103"/>
        <source>Furrowbook from the Tilthwise</source>
        <translation>Furrowbook de Tilthwise</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Month calendar</source>
        <translation>Calendario mensual</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Reminders of the day</source>
        <translation>Recordatorios del día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminder times</source>
        <translation>Horas de los recordatorios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location line="+9"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="+110"/>
        <source>Delete All Reminders</source>
        <translation>Borrar todos los recordatorios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Delete All Reminders This Month</source>
        <translation>Borrar los recordatorios de este mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-57"/>
        <source>Delete All Reminders Today</source>
        <translation>Borrar los recordatorios de hoy</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="+238"/>
        <source>Delete Reminder</source>
        <translation>Borrar recordatorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>New reminder</source>
        <translation>Nuevo recordatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Hora del recordatorio, de 0 a 23</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minuto del recordatorio, de 0 a 59</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time Now:</source>
        <translation>Ahora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time now</source>
        <translation>Hora actual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Todays Date:</source>
        <translation>Hoy:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Today&apos;s date</source>
        <translation>Fecha de hoy</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reminder text</source>
        <translation>Texto del recordatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One Day Event</source>
        <translation>Un solo día</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Yearly Event</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Con hora del recordatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Set Reminder</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Delete</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Reminder</source>
        <translation>&amp;Recordatorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders &amp;Today</source>
        <translation>Todos los recordatorios de &amp;hoy</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All Reminders This &amp;Month</source>
        <translation>Todos los recordatorios de este &amp;mes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;All Reminders</source>
        <translation>&amp;Todos los recordatorios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Export to iCalendar...</source>
        <translation>&amp;Exportar a iCalendar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Import iCalendar...</source>
        <translation>&amp;Importar iCalendar...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Sync Now</source>
        <translation>Sincronizar a&amp;hora</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print Pre&amp;view...</source>
        <translation>&amp;Vista previa de impresión...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Print Month...</source>
        <translation>Im&amp;primir el mes...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <location line="+6"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+61"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="+3"/>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit &amp;Reminder...</source>
        <translation>Editar &amp;recordatorio...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;New Repeating Reminder...</source>
        <translation>&amp;Nuevo recordatorio periódico...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Find...</source>
        <translation>&amp;Buscar...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Preferences</source>
        <translation>&amp;Preferencias</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Sync Settings...</source>
        <translation>Ajustes de &amp;sincronización...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder &amp;Alarms...</source>
        <translation>&amp;Alarmas de recordatorios...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;About Furrowbook</source>
        <translation>&amp;Acerca de Furrowbook</translation>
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
        <translation>Un calendario mensual con recordatorios.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Reminders and preferences are kept in the program folder:</source>
        <translation>Los recordatorios y las preferencias se guardan en la carpeta del programa:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The hand-off file shared with the companion program:</source>
        <translation>El archivo de intercambio compartido con el programa acompañante:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Qt %1</source>
        <translation>Qt %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>About Furrowbook</source>
        <translation>Acerca de Furrowbook</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_dayview.cpp" line="+27"/>
        <source>New reminder for %1</source>
        <translation>Nuevo recordatorio para el %1</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Repeats on chosen dates</source>
        <translation>Se repite en fechas elegidas</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Today&apos;s date %1</source>
        <translation>Fecha de hoy %1</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Time now %1</source>
        <translation>Hora actual %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="-21"/>
        <source>Delete Reminders?</source>
        <translation>¿Borrar recordatorios?</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Are you sure you want to delete all the reminders for today?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios de este día?</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Are you sure you want to delete all the reminders this month?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios de este mes?</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Are you sure you want to delete all the reminders?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios?</translation>
    </message>
    <message>
        <location line="-6"/>
        <source>Delete Reminders This Month</source>
        <translation>Borrar los recordatorios de este mes</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Some repeating reminders could not be deleted.
%1</source>
        <translation>Algunos recordatorios periódicos no se pudieron eliminar.
%1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>%1: could not %2: %3</source>
        <translation>%1: no se pudo %2: %3</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: not tried after that failure</source>
        <translation>%1: no se intentó tras ese fallo</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some reminders could not be deleted. These files stayed:
%1</source>
        <translation>Algunos recordatorios no se pudieron borrar. Estos archivos se quedaron:
%1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="+58"/>
        <source>The reminder could not be changed.
%1</source>
        <translation>No se pudo cambiar el recordatorio.
%1</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Another program deleted this reminder after you opened it. Your change was not stored.</source>
        <translation>Otro programa borró este recordatorio después de que lo abriera. Su cambio no se guardó.</translation>
    </message>
    <message>
        <location line="-19"/>
        <location line="+21"/>
        <location line="+15"/>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-116"/>
        <location line="+78"/>
        <location line="+9"/>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Another program changed this reminder after you opened it. It now reads:

%1

Your change was not stored. Press OK again to store it instead, or Cancel to keep the newer text.</source>
        <translation>Otro programa cambió este recordatorio después de que lo abriera. Ahora dice:

%1

Su cambio no se guardó. Pulse Aceptar otra vez para guardarlo en su lugar, o Cancelar para conservar el texto más reciente.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_ical.cpp" line="+29"/>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Export</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <location line="+4"/>
        <location line="+94"/>
        <source>Import</source>
        <translation>Importación</translation>
    </message>
    <message>
        <location line="-84"/>
        <location line="+6"/>
        <source>Export to iCalendar</source>
        <translation>Exportar a iCalendar</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exporting the reminders to %1...</source>
        <translation>Exportando los recordatorios a %1...</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Importing the events of %1...</source>
        <translation>Importando los eventos de %1...</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>To: %1</source>
        <translation>A: %1</translation>
    </message>
    <message>
        <location line="-51"/>
        <location line="+8"/>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_startup.cpp" line="+77"/>
        <source>Reminders for today:</source>
        <translation>Recordatorios de hoy:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reminders for %1:</source>
        <translation>Recordatorios del %1:</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_events.cpp" line="-89"/>
        <source>&quot;%1&quot; repeats. Change only the reminder of %2, or every date?</source>
        <translation>«%1» se repite. ¿Cambiar solo el recordatorio del %2 o todas las fechas?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Only this date</source>
        <translation>Solo esta fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Every date</source>
        <translation>Todas las fechas</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The repeating reminder could not be stored.
%1</source>
        <translation>No se pudo guardar el recordatorio periódico.
%1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The repeating reminder could not be stored: %1</source>
        <translation>No se pudo guardar el recordatorio periódico: %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>New Repeating Reminder</source>
        <translation>Nuevo recordatorio periódico</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Another program changed or deleted this repeating reminder after you opened it. Your change was not stored.</source>
        <translation>Otro programa cambió o eliminó este recordatorio periódico después de que lo abriera. Su cambio no se guardó.</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&quot;%1&quot; repeats. What do you want to delete?</source>
        <translation>«%1» se repite. ¿Qué desea eliminar?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Delete only the reminder of %1</source>
        <translation>Eliminar solo el recordatorio del %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Delete every repetition</source>
        <translation>Eliminar todas las repeticiones</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>The repeating reminder could not be deleted.
%1</source>
        <translation>No se pudo eliminar el recordatorio periódico.
%1</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Repeating reminders are kept; Delete Reminder deletes them one at a time.</source>
        <translation>Los recordatorios periódicos se conservan; «Eliminar recordatorio» los elimina de uno en uno.</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_entry.cpp" line="+49"/>
        <source>Set Reminder</source>
        <comment>the step Edit &gt; Undo names</comment>
        <translation>Guardar recordatorio</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_undo.cpp" line="-3"/>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The reminders could not be put back.
%1</source>
        <translation>No se pudieron restablecer los recordatorios.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot;, so it can no longer be undone. Nothing was changed.</source>
        <translation>Otro programa cambió los recordatorios después de «%1», así que ya no se puede deshacer. No se ha cambiado nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The change could not be made again.
%1</source>
        <translation>No se pudo rehacer el cambio.
%1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another program changed the reminders after &quot;%1&quot; was undone, so it can no longer be redone. Nothing was changed.</source>
        <translation>Otro programa cambió los recordatorios después de deshacer «%1», así que ya no se puede rehacer. No se ha cambiado nada.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>fb::frmEditReminder</name>
    <message>
        <location filename="../src/mainwindow/frmeditreminder.cpp" line="+37"/>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Reminder text</source>
        <translation>Texto del recordatorio</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>One Day Event</source>
        <translation>Un solo día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Yearly Event</source>
        <translation>Cada año</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Include Time of Reminder</source>
        <translation>Con hora del recordatorio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminder Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hour of the reminder, 0 to 23</source>
        <translation>Hora del recordatorio, de 0 a 23</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Minute</source>
        <translation>Minuto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minute of the reminder, 0 to 59</source>
        <translation>Minuto del recordatorio, de 0 a 59</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>fb::frmFind</name>
    <message>
        <location filename="../src/find/frmfind.cpp" line="+40"/>
        <source>Find Reminders</source>
        <translation>Buscar recordatorios</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>&amp;Find:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Words to find</source>
        <translation>Palabras que buscar</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lists the reminders whose text holds every word typed here</source>
        <translation>Muestra los recordatorios cuyo texto contiene cada palabra escrita aquí</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Reminders found</source>
        <translation>Recordatorios encontrados</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+47"/>
        <source>Type at least %1 characters of a reminder.</source>
        <translation>Escriba al menos %1 caracteres de un recordatorio.</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>No reminder holds these words.</source>
        <translation>Ningún recordatorio contiene estas palabras.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>1 reminder found.</source>
        <translation>1 recordatorio encontrado.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 reminders found.</source>
        <translation>%1 recordatorios encontrados.</translation>
    </message>
</context>
<context>
    <name>fb::frmPref</name>
    <message>
        <location filename="../src/preferences/frmpref.cpp" line="+38"/>
        <source>Defaults loaded:</source>
        <translation>Recordatorios predeterminados cargados:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Please do not click this again unless you delete all reminders</source>
        <translation>No vuelva a pulsar este botón salvo que borre todos los recordatorios,</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>as otherwise you will have these events repeated on the days.</source>
        <translation>porque si no estos eventos se repetirán en esos días.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Calendar Preferences</source>
        <translation>Preferencias del calendario</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Display warning on reminder day</source>
        <translation>Avisar el día del recordatorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Display warning</source>
        <translation>Avisar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>days prior to the reminder day</source>
        <translation>días antes del recordatorio</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Days prior to the reminder day</source>
        <translation>Días antes del recordatorio</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+86"/>
        <source>Load Default Reminders</source>
        <translation>Cargar festivos</translation>
    </message>
    <message>
        <location line="-85"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>fb::frmProgress</name>
    <message>
        <location filename="../src/ui/frmprogress.cpp" line="+33"/>
        <source>What is done</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>How far it is</source>
        <translation>Cuánto falta</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+1"/>
        <location line="+31"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Stopping after the current item...</source>
        <translation>Se detiene tras el elemento actual...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 (stopping after the current item)</source>
        <translation>%1 (se detiene tras el elemento actual)</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>fb::frmRepeatingReminder</name>
    <message>
        <location filename="../src/mainwindow/frmrepeating.cpp" line="+54"/>
        <source>first</source>
        <translation>primer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>second</source>
        <translation>segundo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>third</source>
        <translation>tercer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>fourth</source>
        <translation>cuarto</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New Repeating Reminder</source>
        <translation>Nuevo recordatorio periódico</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Every Date</source>
        <translation>Editar todas las fechas</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit This Date</source>
        <translation>Editar esta fecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>&amp;Text:</source>
        <translation>&amp;Texto:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>At a &amp;time</source>
        <translation>A una &amp;hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>&amp;First date:</source>
        <translation>&amp;Primera fecha:</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&amp;Date:</source>
        <translation>&amp;Fecha:</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Remind &amp;me:</source>
        <translation>Rec&amp;ordarme:</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Daily</source>
        <translation>Diario</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Monthly</source>
        <translation>Mensual</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Every</source>
        <translation>Cada</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On a date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>After a number of times</source>
        <translation>Tras un número de veces</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Last date</source>
        <translation>Última fecha</translation>
    </message>
    <message>
        <location line="+5"/>
        <source> times</source>
        <translation> veces</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Number of times</source>
        <translation>Número de veces</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>&amp;Repeats:</source>
        <translation>&amp;Repetición:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Every:</source>
        <translation>&amp;Cada:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On:</source>
        <translation>El:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the month:</source>
        <translation>En el mes:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>In the year:</source>
        <translation>En el año:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>E&amp;nds:</source>
        <translation>&amp;Termina:</translation>
    </message>
    <message>
        <location line="+121"/>
        <source>On day %1</source>
        <translation>El día %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2</source>
        <translation>El %1 %2</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>On the last %1</source>
        <translation>El último %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On %1/%2</source>
        <translation>El %1/%2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the %1 %2 of %3</source>
        <translation>El %1 %2 de %3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>On the last %1 of %2</source>
        <translation>El último %1 de %2</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Type the reminder&apos;s text.</source>
        <translation>Escriba el texto del recordatorio.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Tick at least one weekday.</source>
        <translation>Marque al menos un día de la semana.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The rule stays as stored.</source>
        <translation>La regla queda como está guardada.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1. It gives no date.</source>
        <translation>%1. No da ninguna fecha.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1. The first dates: %2.</source>
        <translation>%1. Las primeras fechas: %2.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The rule stays so until you choose another repetition.</source>
        <translation>La regla se mantiene así hasta que elija otra repetición.</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncSettings</name>
    <message>
        <location filename="../src/sync/frmsyncsettings.cpp" line="+31"/>
        <source>Sync Settings</source>
        <translation>Ajustes de sincronización</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>Calendar &amp;URL:</source>
        <translation>&amp;URL del calendario:</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Calendar URL</source>
        <translation>URL del calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address of the CalDAV calendar to keep in step</source>
        <translation>La dirección del calendario CalDAV que se mantiene sincronizado</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>User &amp;name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Kept in your desktop&apos;s secret store, never in a file.</source>
        <translation>Se guarda en el almacén de secretos de su escritorio, nunca en un archivo.</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>&amp;CA file:</source>
        <translation>&amp;Archivo de CA:</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>CA file</source>
        <translation>Archivo de CA</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>&amp;Find Calendars...</source>
        <translation>&amp;Buscar calendarios...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Find the calendars of this address</source>
        <translation>Buscar los calendarios de esta dirección</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The server&apos;s or the account&apos;s address is enough: its calendars are offered</source>
        <translation>Basta con la dirección del servidor o de la cuenta: se ofrecen sus calendarios</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>New calendar</source>
        <translation>Nuevo calendario</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Password co&amp;mmand:</source>
        <translation>Co&amp;mando de contraseña:</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <source>Password command</source>
        <translation>Comando de contraseña</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>A command whose first line of output is the password, for syncing from cron too</source>
        <translation>Un comando cuya primera línea de salida es la contraseña, también para sincronizar desde cron</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Optional: a server&apos;s own certificate authority</source>
        <translation>Opcional: la autoridad de certificación propia de un servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A PEM file of the certificate authority a server of your own uses; optional</source>
        <translation>Un archivo PEM de la autoridad de certificación que usa un servidor propio; opcional</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Choose the CA file</source>
        <translation>Elegir el archivo de CA</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sync &amp;every</source>
        <translation>Sincronizar ca&amp;da</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minutes between syncs</source>
        <translation>Minutos entre sincronizaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+160"/>
        <source>The calendar &quot;%1&quot; is made in this account when you save.</source>
        <translation>El calendario «%1» se crea en esta cuenta al guardar.</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>There is no CA file “%1”.</source>
        <translation>No existe el archivo de CA «%1».</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>The password is not written anywhere else. Furrowbook uses it until it ends, and asks for it again at the first sync after each start. A password command keeps it for every start.</source>
        <translation>La contraseña no se escribe en ningún otro lugar. Furrowbook la usa hasta cerrarse y la vuelve a pedir en la primera sincronización tras cada inicio. Un comando de contraseña la proporciona en cada inicio.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>No desktop session is running, so your desktop&apos;s password store cannot keep the password.</source>
        <translation>No hay ninguna sesión de escritorio, así que el almacén de contraseñas de su escritorio no puede guardar la contraseña.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Your desktop&apos;s password store is locked, or it refused to keep the password.</source>
        <translation>El almacén de contraseñas de su escritorio está bloqueado o se negó a guardar la contraseña.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Your desktop&apos;s password store did not keep the password.</source>
        <translation>El almacén de contraseñas de su escritorio no guardó la contraseña.</translation>
    </message>
    <message>
        <location line="-200"/>
        <source>Kept; type a new one to change it</source>
        <translation>Guardada; escriba una nueva para cambiarla</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>%1.

Type the password, then find the calendars again.</source>
        <translation>%1.

Escriba la contraseña y vuelva a buscar los calendarios.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 is a calendar: it is ready to sync.</source>
        <translation>%1 es un calendario: está listo para sincronizarse.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>New calendar &quot;%1&quot;</source>
        <translation>Calendario nuevo «%1»</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 holds no calendar for events yet. Make one?</source>
        <translation>%1 aún no tiene ningún calendario de eventos. ¿Crear uno?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 is not a calendar itself. Which of its calendars should Furrowbook keep in step?</source>
        <translation>%1 no es un calendario en sí. ¿Cuál de sus calendarios debe sincronizar Furrowbook?</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>Certificate Authority</source>
        <translation>Autoridad de certificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificados (*.pem *.crt *.cer);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Type the password command, or choose the password instead.</source>
        <translation>Escriba el comando de contraseña o elija en su lugar la contraseña.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Type the password too: the secret store keeps one for each address and user.</source>
        <translation>Escriba también la contraseña: el almacén de secretos guarda una para cada dirección y usuario.</translation>
    </message>
</context>
<context>
    <name>fb::ical</name>
    <message>
        <location filename="../src/ical/ical_import.cpp" line="+37"/>
        <location line="+233"/>
        <source>The file is not an iCalendar file.</source>
        <translation>El archivo no es un archivo iCalendar.</translation>
    </message>
    <message>
        <location line="-230"/>
        <location line="+224"/>
        <source>The iCalendar file is cut off: it ends inside its calendar.</source>
        <translation>El archivo iCalendar está cortado: termina dentro de su calendario.</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_event.cpp" line="+38"/>
        <source>it repeats monthly</source>
        <translation>se repite cada mes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats weekly</source>
        <translation>se repite cada semana</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats daily</source>
        <translation>se repite cada día</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats more than once a day</source>
        <translation>se repite más de una vez al día</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it repeats a given number of times</source>
        <translation>se repite un número determinado de veces</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it repeats until a date</source>
        <translation>se repite hasta una fecha</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it repeats in another calendar than the Gregorian</source>
        <translation>se repite según otro calendario que el gregoriano</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it repeats on other days of the year than its start</source>
        <translation>se repite en otros días del año que el de su inicio</translation>
    </message>
    <message>
        <location line="+128"/>
        <source>cancelled</source>
        <translation>se canceló</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>it is a to-do, not an event</source>
        <translation>es una tarea, no un evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a journal entry, not an event</source>
        <translation>es una entrada de diario, no un evento</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>it changes one occurrence of a repeating event</source>
        <translation>modifica una repetición de un evento periódico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has extra or excluded dates</source>
        <translation>tiene fechas añadidas o excluidas</translation>
    </message>
    <message>
        <location line="-66"/>
        <location line="+5"/>
        <location filename="../src/ical/placement.cpp" line="+211"/>
        <source>it has no start date</source>
        <translation>no tiene fecha de inicio</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>it has more than one repetition rule</source>
        <translation>tiene más de una regla de repetición</translation>
    </message>
    <message>
        <location line="-60"/>
        <source>its date is outside the years 1 to 9999</source>
        <translation>su fecha está fuera de los años 1 a 9999</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+21"/>
        <source>its date is not a day of the calendar</source>
        <translation>su fecha no es un día del calendario</translation>
    </message>
    <message>
        <location line="-18"/>
        <source>its time is not a time of day</source>
        <translation>su hora no es una hora del día</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>it has no summary</source>
        <translation>no tiene título</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_import.h" line="+31"/>
        <source>it repeats every %1 years</source>
        <translation>se repite cada %1 años</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a property could not be read (%1)</source>
        <translation>no se pudo leer una propiedad (%1)</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>its date lies after the year 3000, which calendar files cannot hold</source>
        <translation>su fecha es posterior al año 3000, que los archivos de calendario no pueden contener</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no summary)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="-101"/>
        <source>The import was cancelled before any reminder was written.</source>
        <translation>La importación se canceló antes de escribir ningún recordatorio.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The import was cancelled; the days written before it keep their new reminders.
Not imported: %1</source>
        <translation>La importación se canceló; los días escritos antes conservan sus nuevos recordatorios.
No importados: %1</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Imported: %1 (%2 of them into the events folder)
Already there: %3
Left out: %4</source>
        <translation>Importados: %1 (%2 de ellos en la carpeta de eventos)
Ya existentes: %3
Omitidos: %4</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Imported: %1
Already there: %2
Left out: %3</source>
        <translation>Importados: %1
Ya existentes: %2
Omitidos: %3</translation>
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
        <translation>Caracteres sustituidos: %1 (Windows-1252 no los tiene)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: stored as %2</source>
        <translation>%1: guardado como %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Read as local time: %1 (time zone unknown)</source>
        <translation>Leídos como hora local: %1 (zona horaria desconocida)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>%1: time zone %2</source>
        <translation>%1: zona horaria %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Exported: %1 (%2 of them from the events folder)
Left out: %3</source>
        <translation>Exportados: %1 (%2 de ellos de la carpeta de eventos)
Omitidos: %3</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Exported: %1
Left out: %2</source>
        <translation>Exportados: %1
Omitidos: %2</translation>
    </message>
    <message>
        <location line="-85"/>
        <location line="+136"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
</TS>
