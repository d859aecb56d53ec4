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
        <location filename="../src/companion/open_date.cpp" line="+21"/>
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
        <location filename="../src/companion/agenda.cpp" line="+62"/>
        <source>How many days from today, 1 to 366 (1).</source>
        <translation>Cuántos días a partir de hoy, de 1 a 366 (1).</translation>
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
        <location filename="../src/companion/calendar_export.cpp" line="+17"/>
        <source>The iCalendar file to write, - for standard output.</source>
        <translation>El archivo iCalendar que se escribe, - para la salida estándar.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>export: give one FILE, or - for standard output</source>
        <translation>export: indique un ARCHIVO, o - para la salida estándar</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Exported: %1</source>
        <translation>Exportados: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/calendar_import.cpp" line="+17"/>
        <source>The iCalendar file to read.</source>
        <translation>El archivo iCalendar que se lee.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: give one FILE</source>
        <translation>import: indique un ARCHIVO</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Importing</source>
        <translation>Importando</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>import: %1</source>
        <translation>import: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/companion.cpp" line="+17"/>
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
        <location filename="../src/companion/invocation.cpp" line="+17"/>
        <source>Reminders of the program folder DIR.</source>
        <translation>Los recordatorios de la carpeta del programa DIR.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Start `furrow notify` at every login, then exit.</source>
        <translation>Iniciar `furrow notify` en cada inicio de sesión y salir.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>What to do.</source>
        <translation>Qué hacer.</translation>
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
        <location filename="../src/companion/invocation.cpp" line="+24"/>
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
        <location filename="../src/companion/notification_service.cpp" line="+63"/>
        <source>no session bus</source>
        <translation>no hay bus de sesión</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>cannot open the calendar: %1</source>
        <translation>no se puede abrir el calendario: %1</translation>
    </message>
    <message>
        <location filename="../src/companion/notifier.cpp" line="+58"/>
        <source>cannot read the reminders of %1: %2</source>
        <translation>no se pueden leer los recordatorios del %1: %2</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>no notification service on the session bus (%1); trying again every minute</source>
        <translation>no hay servicio de notificaciones en el bus de sesión (%1); se reintenta cada minuto</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>notify: unexpected argument &apos;%1&apos;</source>
        <translation>notify: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location filename="../src/companion/program_location.cpp" line="+16"/>
        <source>start the calendar once, or pass --folder DIR</source>
        <translation>inicie el calendario una vez o indique --folder DIR</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>the program folder &apos;%1&apos; is not a folder</source>
        <translation>la carpeta del programa &apos;%1&apos; no es una carpeta</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>no hand-off file &apos;%1&apos;: %2</source>
        <translation>no hay archivo de intercambio &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>the hand-off file &apos;%1&apos; does not say where the calendar is: %2</source>
        <translation>el archivo de intercambio &apos;%1&apos; no indica dónde está el calendario: %2</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>the hand-off file &apos;%1&apos; does not name the calendar (&apos;%2&apos; is not the executable furrowbook in an existing folder): pass --folder DIR, the folder that holds furrowbook</source>
        <translation>el archivo de intercambio &apos;%1&apos; no indica el calendario (&apos;%2&apos; no es el ejecutable furrowbook en una carpeta existente): indique --folder DIR, la carpeta que contiene furrowbook</translation>
    </message>
    <message>
        <location filename="../src/companion/verbs.cpp" line="+26"/>
        <source>Prints the reminders of today and the following days (--days N).</source>
        <translation>Muestra los recordatorios de hoy y de los días siguientes (--days N).</translation>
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
        <location filename="../src/companion/calendar_sync.cpp" line="+19"/>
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
        <location line="+10"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>sync: %1</source>
        <translation>sync: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>sync: no password for %1: pass --password-command CMD, or keep it in the keyring through the calendar&apos;s Tools &gt; Sync Settings... (%2)</source>
        <translation>sync: no hay contraseña para %1: indique --password-command CMD, o guárdela en el llavero con Herramientas &gt; Ajustes de sincronización... del calendario (%2)</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>sync: unexpected argument &apos;%1&apos;</source>
        <translation>sync: argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>sync: no calendar URL: pass --url URL, or set it up in the calendar&apos;s Tools &gt; Sync Settings...</source>
        <translation>sync: no hay URL de calendario: indique --url URL, o configúrela en Herramientas &gt; Ajustes de sincronización... del calendario</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>sync: %1; run again with --allow-mass-delete if that is what you want</source>
        <translation>sync: %1; vuelva a ejecutarlo con --allow-mass-delete si es lo que quiere</translation>
    </message>
    <message>
        <location line="+6"/>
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
</context>
<context>
    <name>fb::FindWorker</name>
    <message>
        <location filename="../src/find/find_worker.cpp" line="+34"/>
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
        <location filename="../src/ui/messages.cpp" line="+11"/>
        <location filename="../src/ui/messages.h" line="+9"/>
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
        <location filename="../src/print/month_printer.cpp" line="+97"/>
        <source>%1 %2</source>
        <comment>the printed month&apos;s title: month name, year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>+ %1 more</source>
        <translation>+ %1 más</translation>
    </message>
</context>
<context>
    <name>fb::Notice</name>
    <message>
        <location filename="../src/companion/notify_schedule.cpp" line="+15"/>
        <source>Reminders for today</source>
        <translation>Recordatorios de hoy</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+17"/>
        <location line="+9"/>
        <source>write</source>
        <translation>escribir</translation>
    </message>
    <message>
        <location line="+5"/>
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
        <location line="+6"/>
        <location line="+22"/>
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
        <location filename="../src/sync/sync_command.cpp" line="+132"/>
        <source>No calendar is set up for syncing yet.

Set one up now?</source>
        <translation>Todavía no hay ningún calendario configurado para sincronizar.

¿Configurar uno ahora?</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+74"/>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>%1

Delete them on the other side too?</source>
        <translation>%1

¿Borrarlos también en el otro lado?</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>The sync did not complete: %1

The next sync carries on from where this one stopped.</source>
        <translation>La sincronización no terminó: %1

La próxima sincronización continuará donde se detuvo esta.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>

The calendar has moved to %1; the sync settings now name it.</source>
        <translation>

El calendario se ha trasladado a %1; los ajustes de sincronización ahora indican esa dirección.</translation>
    </message>
</context>
<context>
    <name>fb::SyncWorker</name>
    <message>
        <location filename="../src/sync/sync_worker.cpp" line="+44"/>
        <source>Unknown error</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>fb::caldav</name>
    <message>
        <location filename="../src/caldav/sync_lock.cpp" line="+28"/>
        <source>A sync of this calendar is already running.</source>
        <translation>Ya hay una sincronización de este calendario en curso.</translation>
    </message>
    <message>
        <location filename="../src/caldav/sync_run.h" line="+40"/>
        <source>Incomplete: the server did not list every event, so nothing was deleted for lack of one; the next sync tries again.</source>
        <translation>Incompleto: el servidor no listó todos los eventos, así que no se borró nada por faltar alguno; la próxima sincronización lo intentará de nuevo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1: the title on the server held more than a reminder can keep; the edit made here replaced it</source>
        <translation>%1: el título en el servidor contenía más de lo que un recordatorio puede guardar; la modificación hecha aquí lo reemplazó</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Every one of the %1 synced reminders is gone from this calendar. Nothing was changed; sync again allowing the mass delete if the server should lose them all.</source>
        <translation>Los %1 recordatorios sincronizados han desaparecido todos de este calendario. No se cambió nada; vuelva a sincronizar permitiendo el borrado masivo si el servidor debe perderlos todos.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Every one of the %1 synced events is gone from the server. Nothing was changed; sync again allowing the mass delete if this calendar should lose them all.</source>
        <translation>Los %1 eventos sincronizados han desaparecido todos del servidor. No se cambió nada; vuelva a sincronizar permitiendo el borrado masivo si este calendario debe perderlos todos.</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="+76"/>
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
        <source>Cancelled: the next sync goes on from here.</source>
        <translation>Cancelada: la próxima sincronización continúa desde aquí.</translation>
    </message>
</context>
<context>
    <name>fb::frmCal</name>
    <message>
        <location filename="../src/mainwindow/frmcal.cpp" line="+96"/>
        <source>Furrowbook from the Tilthwise</source>
        <translation>Furrowbook de Tilthwise</translation>
    </message>
    <message>
        <location line="+28"/>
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
        <location line="+1"/>
        <source>Reminder times</source>
        <translation>Horas de los recordatorios</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reminders</source>
        <translation>Recordatorios</translation>
    </message>
    <message>
        <location line="+8"/>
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
        <source>Delete All Reminders Today</source>
        <translation>Borrar los recordatorios de hoy</translation>
    </message>
    <message>
        <location line="+6"/>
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
        <location line="+3"/>
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="+41"/>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Edit &amp;Reminder...</source>
        <translation>Editar &amp;recordatorio...</translation>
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
        <location filename="../src/mainwindow/frmcal_print.cpp" line="+28"/>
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
        <location filename="../src/mainwindow/frmcal_dayview.cpp" line="+28"/>
        <source>New reminder for %1</source>
        <translation>Nuevo recordatorio para el %1</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Today&apos;s date %1</source>
        <translation>Fecha de hoy %1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Time now %1</source>
        <translation>Hora actual %1</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_delete.cpp" line="+26"/>
        <source>Delete Reminders?</source>
        <translation>¿Borrar recordatorios?</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>&amp;Undo Delete Reminder</source>
        <translation>&amp;Deshacer el borrado del recordatorio</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Are you sure you want to delete all the reminders for today?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios de este día?</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>&amp;Undo Delete All Reminders Today</source>
        <translation>&amp;Deshacer el borrado de los recordatorios de hoy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Are you sure you want to delete all the reminders this month?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios de este mes?</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>&amp;Undo Delete Reminders This Month</source>
        <translation>&amp;Deshacer el borrado de los recordatorios del mes</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Are you sure you want to delete all the reminders?</source>
        <translation>¿Seguro que desea borrar todos los recordatorios?</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>&amp;Undo Delete All Reminders</source>
        <translation>&amp;Deshacer el borrado de todos los recordatorios</translation>
    </message>
    <message>
        <location line="+20"/>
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
        <location filename="../src/mainwindow/frmcal_edit.cpp" line="-4"/>
        <source>The deleted reminders could not be put back.
%1</source>
        <translation>No se pudieron restaurar los recordatorios borrados.
%1</translation>
    </message>
    <message>
        <location line="+43"/>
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
        <location line="+2"/>
        <location line="+15"/>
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
        <location filename="../src/mainwindow/frmcal_ical.cpp" line="+27"/>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Archivos iCalendar (*.ics);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location line="+14"/>
        <source>Importing the events of %1...</source>
        <translation>Importando los eventos de %1...</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Exported: %1
To: %2</source>
        <translation>Exportados: %1
A: %2</translation>
    </message>
    <message>
        <location line="-45"/>
        <location line="+5"/>
        <source>Import iCalendar</source>
        <translation>Importar iCalendar</translation>
    </message>
    <message>
        <location filename="../src/mainwindow/frmcal_startup.cpp" line="+65"/>
        <source>Reminders for today:</source>
        <translation>Recordatorios de hoy:</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Reminders for %1:</source>
        <translation>Recordatorios del %1:</translation>
    </message>
</context>
<context>
    <name>fb::frmEditReminder</name>
    <message>
        <location filename="../src/mainwindow/frmeditreminder.cpp" line="+45"/>
        <source>Edit Reminder</source>
        <translation>Editar recordatorio</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Reminder text</source>
        <translation>Texto del recordatorio</translation>
    </message>
    <message>
        <location line="+1"/>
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
        <location line="+1"/>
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
        <location filename="../src/find/frmfind.cpp" line="+42"/>
        <source>Find Reminders</source>
        <translation>Buscar recordatorios</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location line="+11"/>
        <source>Search result</source>
        <translation>Resultado de la búsqueda</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+39"/>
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
        <source>Load Default Reminders</source>
        <translation>Cargar festivos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>fb::frmProgress</name>
    <message>
        <location filename="../src/mainwindow/frmprogress.cpp" line="+37"/>
        <source>What is done</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Cancelling...</source>
        <translation>Cancelando...</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncProgress</name>
    <message>
        <location filename="../src/sync/frmsyncprogress.cpp" line="+32"/>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sync progress</source>
        <translation>Progreso de la sincronización</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Items done</source>
        <translation>Elementos hechos</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Syncing with %1</source>
        <translation>Sincronizando con %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Comparing the reminders with the calendar...</source>
        <translation>Comparando los recordatorios con el calendario...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <location line="+7"/>
        <source> (stopping after the current item)</source>
        <translation> (se detiene tras el elemento actual)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Stopping...</source>
        <translation>Deteniendo...</translation>
    </message>
</context>
<context>
    <name>fb::frmSyncSettings</name>
    <message>
        <location filename="../src/sync/frmsyncsettings.cpp" line="+45"/>
        <source>Sync Settings</source>
        <translation>Ajustes de sincronización</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Calendar &amp;URL:</source>
        <translation>&amp;URL del calendario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calendar URL</source>
        <translation>URL del calendario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The address of the CalDAV calendar to keep in step</source>
        <translation>La dirección del calendario CalDAV que se mantiene sincronizado</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User &amp;name:</source>
        <translation>&amp;Nombre de usuario:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User name</source>
        <translation>Nombre de usuario</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Password:</source>
        <translation>&amp;Contraseña:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Kept in your desktop&apos;s secret store, never in a file.</source>
        <translation>Se guarda en el almacén de secretos de su escritorio, nunca en un archivo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;CA file:</source>
        <translation>&amp;Archivo de CA:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>CA file</source>
        <translation>Archivo de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Optional: a server&apos;s own certificate authority</source>
        <translation>Opcional: la autoridad de certificación propia de un servidor</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A PEM file of the certificate authority a server of your own uses; optional</source>
        <translation>Un archivo PEM de la autoridad de certificación que usa un servidor propio; opcional</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choose the CA file</source>
        <translation>Elegir el archivo de CA</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sync &amp;every</source>
        <translation>Sincronizar ca&amp;da</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Minutes between syncs</source>
        <translation>Minutos entre sincronizaciones</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>minutes</source>
        <translation>minutos</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Given by the password command</source>
        <translation>Lo da la orden de contraseña</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kept; type a new one to change it</source>
        <translation>Guardada; escriba una nueva para cambiarla</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Certificate Authority</source>
        <translation>Autoridad de certificación</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Certificates (*.pem *.crt *.cer);;All files (*)</source>
        <translation>Certificados (*.pem *.crt *.cer);;Todos los archivos (*)</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>There is no CA file %1.</source>
        <translation>No existe el archivo de CA %1.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Type the password too: the secret store keeps one for each address and user.</source>
        <translation>Escriba también la contraseña: el almacén de secretos guarda una para cada dirección y usuario.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>%1.

The password is not written anywhere else. Furrowbook uses it until it ends, and asks for it again at the first sync after each start.</source>
        <translation>%1.

La contraseña no se escribe en ningún otro sitio. Furrowbook la usa hasta que se cierra y la vuelve a pedir en la primera sincronización tras cada inicio.</translation>
    </message>
</context>
<context>
    <name>fb::ical</name>
    <message>
        <location filename="../src/ical/ical_import.cpp" line="+33"/>
        <location line="+128"/>
        <source>The file is not an iCalendar file.</source>
        <translation>El archivo no es un archivo iCalendar.</translation>
    </message>
    <message>
        <location line="-125"/>
        <location line="+119"/>
        <source>The iCalendar file is cut off: it ends inside its calendar.</source>
        <translation>El archivo iCalendar está cortado: termina dentro de su calendario.</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_event.cpp" line="+37"/>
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
        <location line="+121"/>
        <source>cancelled</source>
        <translation>se canceló</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>it is a to-do, not an event</source>
        <translation>es una tarea, no un evento</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>it is a journal entry, not an event</source>
        <translation>es una entrada de diario, no un evento</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>it changes one occurrence of a repeating event</source>
        <translation>modifica una repetición de un evento periódico</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>it has extra or excluded dates</source>
        <translation>tiene fechas añadidas o excluidas</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+3"/>
        <source>it has no start date</source>
        <translation>no tiene fecha de inicio</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>it has more than one repetition rule</source>
        <translation>tiene más de una regla de repetición</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>its date is outside the years 1 to 9999</source>
        <translation>su fecha está fuera de los años 1 a 9999</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its date is not a day of the calendar</source>
        <translation>su fecha no es un día del calendario</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>its time is not a time of day</source>
        <translation>su hora no es una hora del día</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>it has no summary</source>
        <translation>no tiene título</translation>
    </message>
    <message>
        <location filename="../src/ical/ical_import.h" line="+30"/>
        <source>it repeats every %1 years</source>
        <translation>se repite cada %1 años</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>a property could not be read (%1)</source>
        <translation>no se pudo leer una propiedad (%1)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>(no summary)</source>
        <translation>(sin título)</translation>
    </message>
    <message>
        <location filename="../src/i18n/plain_text.cpp" line="-59"/>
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
        <location line="+5"/>
        <source>Imported: %1
Already there: %2
Left out: %3</source>
        <translation>Importados: %1
Ya existentes: %2
Omitidos: %3</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+49"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="-43"/>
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
        <location line="-53"/>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
</context>
</TS>
