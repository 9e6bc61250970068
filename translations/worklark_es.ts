<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>Worklark no tiene ningún proyecto llamado “%1”.</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Hay más de un proyecto llamado “%1”; indícalo por su identificador.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Indica el proyecto que quieres contar: worklark start &lt;proyecto&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>“worklark %1” no admite argumentos.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark no se está ejecutando.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Estás en una llamada de %1</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>Tu llamada de %1, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Llamada con %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. ¿Para qué proyecto era?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Desde %1. ¿Para qué proyecto es?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. ¿Era trabajo? ¿Para qué proyecto?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>¿Es trabajo? ¿Para qué proyecto? Worklark lo recordará la próxima vez.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>En tu teléfono, %1%2. ¿Para qué proyecto era?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>No se puede acceder a “%1”. ¿Está conectada la unidad?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Eso no es una copia de seguridad de Worklark. Elige una carpeta que empiece por “%1” o la carpeta Worklark Backups.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>No se pudo escribir la copia de seguridad en “%1”. ¿Queda espacio?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>¿Restaurar la copia de seguridad del %1?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Sustituye lo que hay ahora en Worklark en este ordenador; antes se hace una copia de seguridad de ello.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Tus otros ordenadores también recibirán los datos restaurados.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> Worklark se volverá a abrir cuando termine.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> No se ha cambiado nada.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>Worklark no pudo hacer una copia de seguridad de lo que hay ahora, así que no ha restaurado nada.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>Worklark no pudo codificar los datos de la copia de seguridad.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>No se pudieron escribir los datos de Worklark en este ordenador.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Contiene %1, %2 y %3 de trabajo.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 proyecto</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 client</source>
        <translation>1 cliente</translation>
    </message>
    <message numerus="yes">
        <source>%n clients</source>
        <translation>
            <numerusform>%n cliente</numerusform>
            <numerusform>%n clientes</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>No se puede crear «%1»: la carpeta «%2» no existe.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Aún no hay nada contado este mes</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 de trabajo en 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 de trabajo en %n día</numerusform>
            <numerusform>%1 de trabajo en %n días</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>No hay ningún servicio de calendario en este ordenador, así que Worklark no puede preguntar por las reuniones. Lee los calendarios de GNOME y de las cuentas en línea a través de Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Comando desconocido: %1</translation>
    </message>
    <message>
        <source>Usage: worklark [LINK]
       worklark start PROJECT | stop | today

Without arguments Worklark starts, or brings the running one&apos;s window to the front.

Actions, answered by the running Worklark (it is never started for them):
  start PROJECT   start counting the project with that name
  stop            stop counting
  today           print today&apos;s time per project

Links (also handed to a running Worklark):
  worklark://open              show the window
  worklark://teams             open the team settings
  worklark://join?invite=CODE  join a team
  worklark://probe             write a diagnostic probe

Environment:
  WORKLARK_DATA=FOLDER        keep the data and the settings in FOLDER
  WORKLARK_API=URL            the service address (https, or http to this machine only)
  WORKLARK_LOG_STDERR=1       also write the diagnostic log to standard error

Test switches (the first three only together with WORKLARK_DATA, so they never touch
your own hours):
  WORKLARK_SELFTEST=phases    run the phase self-test and quit
  WORKLARK_TEST_REMOVE=1|keep remove everything at start (keep: keep the hours)
  WORKLARK_TEST_RESTORE=FILE  restore the backup FILE and quit
  WORKLARK_SAMPLE_ASKS=1      add sample questions to the question queue

  -v, --version               print the version
  -h, --help                  print this help
</source>
        <translation>Uso: worklark [ENLACE]
       worklark start PROYECTO | stop | today

Sin argumentos, Worklark se inicia o trae al frente la ventana del que ya está en marcha.

Acciones, atendidas por el Worklark en marcha (nunca se inicia para ellas):
  start PROYECTO  empezar a contar el proyecto con ese nombre
  stop            dejar de contar
  today           mostrar el tiempo de hoy por proyecto

Enlaces (también se pasan a un Worklark en marcha):
  worklark://open              mostrar la ventana
  worklark://teams             abrir los ajustes de equipo
  worklark://join?invite=CÓDIGO  unirse a un equipo
  worklark://probe             escribir una sonda de diagnóstico

Entorno:
  WORKLARK_DATA=CARPETA       guardar los datos y los ajustes en CARPETA
  WORKLARK_API=URL            la dirección del servicio (https, o http solo a este equipo)
  WORKLARK_LOG_STDERR=1       escribir también el registro de diagnóstico en la salida de error estándar

Opciones de prueba (las tres primeras solo junto con WORKLARK_DATA, para que nunca toquen
tus propias horas):
  WORKLARK_SELFTEST=phases    ejecutar la autoprueba de fases y salir
  WORKLARK_TEST_REMOVE=1|keep eliminarlo todo al iniciar (keep: conservar las horas)
  WORKLARK_TEST_RESTORE=ARCHIVO  restaurar la copia de seguridad ARCHIVO y salir
  WORKLARK_SAMPLE_ASKS=1      añadir preguntas de ejemplo a la cola de preguntas

  -v, --version               mostrar la versión
  -h, --help                  mostrar esta ayuda
</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Time Tracker</source>
        <translation>Control de horas</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Cuenta las horas que trabajas para tus clientes</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>tiempo;horas;parte de horas;control;clientes;proyectos;factura;autónomo;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Widget de Worklark</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Widget de control de horas</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>Las horas de hoy en el escritorio</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>tiempo;horas;hoy;widget;</translation>
    </message>
</context>
<context>
    <name>DurationText</name>
    <message>
        <source>%1 h</source>
        <comment>Hours, short: 1.7 h</comment>
        <translation>%1 h</translation>
    </message>
    <message>
        <source>%1 s</source>
        <comment>Seconds, short</comment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 h %2 m</source>
        <comment>Hours and minutes, short: 1 h 05 m</comment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 day</source>
        <translation>%1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Ronda de cambios %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Todo el trabajo</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Edición</translation>
    </message>
</context>
<context>
    <name>FloatingTimer</name>
    <message>
        <source>Always</source>
        <translation>Siempre</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Cuando no haya bandeja</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Este archivo no es una imagen que Worklark pueda leer.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Esta imagen es demasiado grande. Elige una de 64 millones de píxeles como máximo.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>No se pudo leer esta imagen, o es demasiado grande.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>No se pudo abrir este archivo.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>No se pudo preparar esta imagen para guardarla.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Usar imagen</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galería</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Mostrar como lista o como galería</translation>
    </message>
</context>
<context>
    <name>JobsCard</name>
    <message>
        <source>%1 d</source>
        <comment>Days, short: 2.5 d</comment>
        <translation>%1 d</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Restart Worklark to change the language?</source>
        <translation>¿Reiniciar Worklark para cambiar el idioma?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>Tus proyectos siguen contando donde estaban.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Novedades de Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Y algunas cosas que quizá te perdiste.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>ACORDADO</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Cada hora que registras vale %1.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 días × %2 = %3. Cada hora que registras vale %4.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Sin límite de días. Cada hora que registras vale %1.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Añade los días que piensas dedicarle para ver cuánto vale un día y una hora.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 en %2 días sale a %3 al día, %4 la hora.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / día · jornada de %2 h</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 de %2 días</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 días trabajados</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>%1 días de más</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>Quedan %1 días</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>Hasta ahora, %1 por hora</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>Los %1 días acordados salen ahora a %2 por hora en lugar de %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Precio cerrado</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 por hora · sin presupuesto</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Sin tarifa</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 por día · sin días acordados</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Precio cerrado · sin presupuesto</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 de más</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>Quedan %1</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 de %2 días · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo el tiempo</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>hoy</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>esta semana</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>la semana pasada</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>este mes</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>este año</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>el año pasado</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>en total</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 de %2 días</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Compartida con 1 proyecto más: el nombre y las apps también cambian allí.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Compartida con %1 proyectos más: el nombre y las apps también cambian allí.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Producción audiovisual</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Preproducción</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Guion y storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Planificación y equipo</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Rodaje</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Postproducción</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Montaje</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Corrección de color</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Diseño de sonido</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion graphics</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Desarrollo web</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Descubrimiento</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Desarrollo</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Pruebas y lanzamiento</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Desarrollo de producto</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Investigación</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototipado</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Ingeniería</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Lanzamiento</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Marca y diseño gráfico</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Briefing e investigación</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Conceptos</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Artes finales</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentación</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografía</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planificación</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Selección</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Música y audio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Composición</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Masterización</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Lanzamiento</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Redacción y contenidos</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Borradores</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Publicación</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Campaña de marketing</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Estrategia</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Contenidos</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Arquitectura y 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Concepto</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modelado</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Renderizado</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Consultoría</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Informe</translation>
    </message>
</context>
<context>
    <name>PlaceReliability</name>
    <message>
        <source>Reliable · read from Resolve&apos;s own log</source>
        <translation>Fiable · leído del propio registro de Resolve</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Fiable · sigue al proyecto en primer plano, también con varios abiertos</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Fiable · la app indica qué archivo está abierto</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Depende de la app · usa su ventana y el archivo que contiene</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>más de %1 bytes</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Aún sin tarifa</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / hora desde %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Aún sin tarifa por día</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / día desde %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / día</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 en total</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Aún sin total</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Gestor de archivos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>este mes · hoy %1 · esta semana %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar “%1”?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>También se eliminan sus %1 de tiempo registrado. No se puede deshacer.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Nuevo grupo…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Ayuda de Worklark</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Escribir al soporte…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ayuda con Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Informar de un error…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Recomendar Worklark…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Condiciones</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>No guardado: %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>Hay una actualización lista</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Solo se ven los programas que funcionan con XWayland, así que la mayor parte de tu trabajo no se cuenta por sí solo.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>No se ven las ventanas ni la aplicación en primer plano, así que no se cuenta nada por sí solo.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>Worklark funciona con GNOME (con su extensión), KDE Plasma y compositores wlroots como Sway, y con cualquier escritorio X11. Aun así, puedes empezar y dejar de contar a mano.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>Worklark no puede seguir este escritorio</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Copias de seguridad (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Copia de seguridad:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Elige dónde guarda Worklark sus copias de seguridad, como una carpeta en tu NAS o un disco externo.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Guardar copias aquí</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Elige una copia de seguridad: una carpeta que empiece por “%1”, o la carpeta Worklark Backups para la más reciente.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>Worklark no puede restaurar esto</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>Worklark no pudo restaurar la copia de seguridad</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Llamada telefónica</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videollamada</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Reunión</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Desplazamiento</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Otro trabajo</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Hasta 12 horas</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – ahora</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>No se ha añadido nada</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Ese tiempo ya estaba contado.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> añadido: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>A </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. El resto ya estaba contado.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>Los cambios ocuparon el %1% del tiempo de este proyecto.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> días</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Empezar ronda %1</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>¿Desde cuándo empieza la ronda de cambios %1?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>A partir de entonces, el tiempo en %1 cuenta para la ronda %2. ¿Olvidaste empezarla? Elige el día en que empezaron los cambios.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Termina antes de empezar</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Eliminar Worklark</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Ese proyecto ya no está en Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>Worklark no pudo empezar a contar en %1.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>Contando en %1.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>Worklark no estaba contando.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Se dejó de contar en %1.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark no se está ejecutando.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 hoy, que valen %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>El Worklark en marcha no respondió.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Tus horas</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Sin cliente</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>No hay tiempo contado en este periodo.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Todo junto</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>No hay ninguna carpeta temporal privada.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>No se pudo dibujar la página.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Total: %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sin cliente</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Alguien que se fue</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>ahora mismo</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>hace %1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>hace %1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>hace %1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>Actualizado %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Ronda de cambios %1 iniciada</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Se volverá a preguntar en 10 minutos</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Sigue contando</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Contando ahora</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Lejos del ordenador</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 cuenta aquí ahora</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 se cerró, pero %2 sigue abierto.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 se cerró, pero %2 siguen abiertos.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 se cerró. %2 sigue abierto.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 se cerró. %2 siguen abiertos.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 está cerrado y llevas %3 min en %2. ¿Era para este proyecto?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>%1 reconocido</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Detenido</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>En pausa mientras estás ausente</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Permite que Worklark vea las pestañas de %1</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>En pausa en %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>En pausa: %1 está en otro escritorio</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>En pausa mientras estás en %1</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>Esperando a una de sus apps</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A website open in a browser, e.g. &quot;figma.com in Firefox&quot;</extracomment>
        <translation>%1 en %2</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Your projects, clients and hours</source>
        <translation>Tus proyectos, clientes y horas</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>Los datos del widget</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>Sus entradas de menú y su icono</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>Sus enlaces con los navegadores y GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Otro Worklark está usando esta carpeta de datos, pero no responde.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>Worklark puede ver qué proyecto está abierto</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Permite la accesibilidad para seguir tus proyectos</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Deja que Worklark vea qué proyecto está abierto</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Permitir…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>No se pudo guardar tu nombre. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>No se pudo guardar la foto. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>No se pudo guardar. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>No se puede acceder a %1. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Tu cuenta se ha eliminado.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Eres propietario de un equipo. Elimina primero el equipo y luego tu cuenta.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>No se pudo eliminar la cuenta. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>Esa invitación ha caducado. Pide una nueva.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>Esa invitación ya se ha usado.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Ese enlace de invitación no funciona. Pide uno nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>No se puede acceder a %1. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Eso no parece una dirección de correo.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Son varios códigos seguidos. Espera un poco e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>No se pudo enviar un código (%1). Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Ese código no es correcto. Revisa el correo e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Ese código ha caducado. Envía uno nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>Necesitamos una dirección de correo para crear tu cuenta. Inténtalo de nuevo y compártela, o usa tu correo.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>No se pudo iniciar sesión. Inténtalo de nuevo o usa tu correo.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>El inicio de sesión tardó demasiado. Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>No se puede acceder a %1 para unirte al equipo. Vuelve a abrir el enlace de invitación en un momento.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Ya estás en %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Te has unido a %1.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Te has unido al equipo.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Solo el propietario del equipo o un administrador puede hacer eso.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Ya está en el equipo.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Son muchas invitaciones seguidas. Inténtalo de nuevo mañana.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>El propietario no puede salir. Elimina el equipo en su lugar.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Escribe el nombre exacto del equipo para eliminarlo.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Ponle un nombre al equipo.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Añade primero tu nombre en tu perfil, para que el equipo sepa quién eres.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>No ha funcionado. Inténtalo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Se ha cerrado tu sesión. Vuelve a iniciarla en Ajustes.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Añadir tiempo</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Añade tiempo que trabajaste sin que Worklark contara</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Añadir al proyecto</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>código por correo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>recién instalado</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>Buscar correo o nombre</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Una cuenta se crea la primera vez que alguien inicia sesión (Apple, Google o un código por correo). Los Mac son donde ha iniciado sesión. Novedades significa que aceptó recibir novedades por correo.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>visto %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>inicia sesión con %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>sí a novedades</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Un Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>último %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar correo</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>No hay cuentas aquí.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>Correo, Mac o código de referido</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Volver a los problemas</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>Los problemas son descargas en un móvil o PC (allí la app de Mac no se abre) e informes de errores. Los probables bots aparecen en gris.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Todo sobre %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>Lo que falló en los últimos 30 días</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>No hay nada registrado de «%1».</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>No falló nada en los últimos 30 días.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>país %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Algo ha fallado (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>No se pudo conectar con %1.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Inicia sesión primero.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Inicia sesión en Worklark primero.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Vuelve a iniciar sesión.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Pagos por recomendación</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Envía el dinero por transferencia bancaria y pulsa Marcar como pagado. Cada amigo que compra con el enlace de alguien le da 2,50 € de crédito (se cuenta a los 14 días, si el amigo se quedó con Worklark). A partir de 25 € lo pide en la página de su cuenta. Marcar como pagado os envía a ambos el extracto por correo.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Interés en Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>Lista de novedades: cuentas que aceptaron novedades por correo</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>Buscar correo</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Lista de espera</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>Descargar CSV</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>Correo de lanzamiento</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Enviar el correo de lanzamiento</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>¿Has enviado %1 a %2? Ambos recibiréis un correo con el extracto del pago (PDF).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Marcar como pagado</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>pedido %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>pagado %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Personas: 1 persona que dio su correo al sitio</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Personas: %n persona que dio su correo al sitio</numerusform>
            <numerusform>Personas: %n personas que dieron su correo al sitio</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>actualizaciones</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>enlace de descarga</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>a través de %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>pidió el enlace en un móvil o PC</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>código de amigo %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>aún sin correo de lanzamiento</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>recibió el correo de lanzamiento</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>Archivo CSV (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Más votos desde: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 de %n persona en la lista de espera aún no lo ha recibido.</numerusform>
            <numerusform>%1 de %n personas en la lista de espera aún no lo han recibido.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>La %n persona de la lista de espera ya lo ha recibido.</numerusform>
            <numerusform>Las %n personas de la lista de espera ya lo han recibido.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>Copiar 1 dirección</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>Copiar %n dirección</numerusform>
            <numerusform>Copiar %n direcciones</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>¿Enviar ahora el correo de lanzamiento a 1 persona? Cada una lo recibe una sola vez.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>¿Enviar ahora el correo de lanzamiento a %n persona? Cada una lo recibe una sola vez.</numerusform>
            <numerusform>¿Enviar ahora el correo de lanzamiento a %n personas? Cada una lo recibe una sola vez.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>Enviado a %n persona.</numerusform>
            <numerusform>Enviado a %n personas.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Aún no se ha pedido ningún pago.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Extracto</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>Copiar IBAN</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>pagado</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>por pagar</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Copiar direcciones</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>sí desde %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Nadie todavía.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Aún no hay nadie.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>Copiar correo</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Te necesita</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Descargas y Macs</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>Las descargas cuentan una vez por visitante y día. Un Mac cuenta como activo cuando Worklark se ha comunicado; «en silencio» significa que no lo ha hecho en 30 días, lo que suele indicar que se eliminó.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Hoy: %1, sin problemas esta semana</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Hoy: %1, %2 esta semana</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n quiere novedades</numerusform>
            <numerusform>%n quieren novedades</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Recomendaciones pendientes</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nada que pagar</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 pago por enviar</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n pago por enviar</numerusform>
            <numerusform>%n pagos por enviar</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Votos por Windows</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n esta semana</numerusform>
            <numerusform>%n esta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>Enviar %1 a %2</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Pago por recomendación, pedido %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 está completo</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 de %n persona, %2 en espera</numerusform>
            <numerusform>%1 de %n personas, %2 en espera</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>1 problema más esta semana</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>%n problema más esta semana</numerusform>
            <numerusform>%n problemas más esta semana</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Ver actividad</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Nada. Todo en calma.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>Correo enviado a direcciones de worklark.app e informes de errores de la app</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>No se pudo cargar este mensaje.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 para %2</translation>
    </message>
    <message>
        <source>cc %1</source>
        <translation>cc %1</translation>
    </message>
    <message>
        <source>%1 (%2 KB)</source>
        <translation>%1 (%2 KB)</translation>
    </message>
    <message>
        <source>Couldn&apos;t load %1 just now.</source>
        <translation>No se pudo cargar %1 ahora mismo.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Aquí no hay nada.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Inicia sesión una vez en este ordenador. Después se abrirá directamente durante 90 días.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Contraseña de administrador</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>Código de 6 dígitos</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>Envíame un código por correo</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Te hemos enviado un código al correo.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Introduce el código de tu app de autenticación.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Enviado. Revisa tu correo.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administración</translation>
    </message>
</context>
<context>
    <name>wl::AdminMacs</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>En silencio</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Un Mac muestra una dirección de correo cuando envió un informe de errores con una. Pulsa Historial para ver todo lo que pasó en él.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, según su aviso diario</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, según su aviso diario</numerusform>
            <numerusform>%n Macs, según su aviso diario</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Abierto por primera vez %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>visto por última vez %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>descargado %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Aún no hay Macs aquí.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>en silencio</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Historial</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Aquí aún no hay nada.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Cuentas</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Bandeja de entrada</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Crecimiento</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>El límite de personas de un equipo es cuántas personas puede tener. Los propietarios piden más por correo: sube el límite aquí cuando un propietario lo pida. Las invitaciones se detienen en el límite.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 de %n persona</numerusform>
            <numerusform>%1 de %n personas</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>desde %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>¿Cuántas personas puede tener %1?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>¿Cuántas personas puede tener este equipo?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Aún no hay equipos.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Cambiar límite</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Probablemente un bot (abrió el enlace de descarga sin pulsarlo, como %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Descargado</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Descargado en %1: allí la app de Mac no se abre</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (pulsó %1)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>descargar de todos modos</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 se ejecutó por primera vez</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Informe de errores: %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (con registro de fallo)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Olvidar este ordenador</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Sección</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Flujos en %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Verificación en dos pasos en %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Elegir qué sitios web cuentan</translation>
    </message>
</context>
<context>
    <name>wl::AppIcons</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>wl::AppPicker</name>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar apps</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Añadir apps de trabajo</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Añadir apps auxiliares</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>Apps para %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>esta fase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Preguntar siempre en estas apps</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>Al abrir una, pregunta si empezar este proyecto.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Solo cuentan mientras este proyecto está en marcha.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>Al abrir una, el proyecto pasa a esta fase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>Al abrir una, siempre pregunta en qué estás trabajando.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Abiertas ahora</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Todas las apps</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>App auxiliar en este proyecto</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>App de trabajo en este proyecto</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>No hay ninguna app llamada “%1”</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>este proyecto</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>¿Añadir %1 a %2?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Cambias a menudo entre %1 y %2. Su tiempo también contaría en este proyecto.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>Añadir %1</translation>
    </message>
</context>
<context>
    <name>wl::AppUsageView</name>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>in apps %1, while you were at your computer</source>
        <translation>en apps %1, mientras estabas en tu ordenador</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Aún nada. Worklark cuenta la app en primer plano siempre que estás en tu ordenador, con o sin proyecto.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n llamada en tu teléfono por ordenar</numerusform>
            <numerusform>%n llamadas en tu teléfono por ordenar</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Otro proyecto</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>No es trabajo</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>Llamada de %1</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Llamada con %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Sí, contarlo</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Estuviste ausente %1</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, durante %3. ¿Contar este tiempo?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este proyecto</translation>
    </message>
</context>
<context>
    <name>wl::BetaTag</name>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
</context>
<context>
    <name>wl::BreakCard</name>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>Me tomo uno</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 ha superado sus %2 días</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Ya llevas %1 días trabajados en él. Es momento de hablar con el cliente o de ir cerrando.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1: %2 de %3 días</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Es el 80 % de los días acordados. Buen momento para ver cuánto queda por hacer.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Abre Worklark para ver en qué se fue el tiempo.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 ha superado el presupuesto</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 está al 80 % de su presupuesto</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Cuenta qué pasó; Worklark añade la versión y tu sistema para que no tengas que hacerlo tú.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>¿Qué pasó?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>¿Qué esperabas que pasara? (opcional)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Adjuntar el registro de Worklark de lo que vio en tus apps</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Adjuntar el último informe de fallo (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>Tu correo, si quieres respuesta (opcional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Enviado. ¡Gracias!</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>No se pudo enviar ahora. El informe está copiado, así que puedes pegarlo en un correo a %1.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Ir a este mes</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Evento del calendario</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>Vamos allá</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Eliminar cliente</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Nombre del cliente</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Nombre de la persona con la que trabajas</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Para facturas y resúmenes</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Dirección, NIF, cualquier dato útil</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Tarifa habitual</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>Por hora</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Por día</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ hora</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ día</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>Los proyectos de %1 la usan salvo que tengan la suya propia.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Aún no hay proyectos. Vincula uno desde su página: el botón Añadir cliente bajo su nombre.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivados</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>¿Eliminar “%1”?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>Sus proyectos y sus horas se conservan; simplemente no tendrán cliente.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Todos los clientes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Editar logotipo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Quitar logotipo</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Eliminar cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 proyecto</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Aún no hay clientes</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Añade las personas y empresas para las que trabajas. Vincula proyectos a ellas, ponles una tarifa una vez y ve, con los meses y los años, cuánto aporta cada una.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>Worklark no pudo leer sus datos</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>No se ha eliminado nada: el archivo antiguo se conserva en %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>Worklark no pudo guardar tus datos</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). Worklark conserva tus cambios mientras está en marcha y lo vuelve a intentar con cada cambio.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 de trabajo · 1 proyecto</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>No hay nada contado el %1.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sesiones</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 de trabajo · %n proyecto</numerusform>
            <numerusform>%1 de trabajo · %n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Aún no hay nada contado hoy</translation>
    </message>
    <message>
        <source>%1 · %2 · %3</source>
        <translation>%1 · %2 · %3</translation>
    </message>
</context>
<context>
    <name>wl::DayTimeline</name>
    <message>
        <source>Not on a project yet</source>
        <translation>Aún sin proyecto</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>¿Olvidaste decir qué proyecto? Añade el tiempo aquí.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Todo lo que hiciste ayer está en un proyecto.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Todo lo que has hecho hoy está en un proyecto.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Exportar: resumen en PDF, hoja de cálculo o texto</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Exportar como hoja de cálculo</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Resumen en PDF…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Hoja de cálculo (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Copiar resumen</translation>
    </message>
</context>
<context>
    <name>wl::FacePile</name>
    <message>
        <source>+%1</source>
        <translation>+%1</translation>
    </message>
</context>
<context>
    <name>wl::FeatureTour</name>
    <message>
        <source>Morning recap</source>
        <translation>Resumen matinal</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Cada mañana, cuánto tiempo estuviste en tu ordenador el día anterior.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Recordatorio de descanso</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Un aviso amable tras dos horas en tu ordenador.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Temporizador de concentración</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Trabaja en rondas con descansos cortos entre ellas.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Apps auxiliares</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>El gestor de archivos también cuenta, igual que Firefox o Claude cuando los añades, y Worklark comprueba que sigues trabajando.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Llamadas y reuniones</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>En Zoom, Teams o Meet, una pequeña tarjeta pregunta de qué proyecto se trata.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Registra horas en equipo, hasta con cinco personas.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Tus amigos obtienen un 10 % de descuento y tú ganas crédito.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Siempre cuenta</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Buscar y mover archivos es parte del trabajo, así que el gestor de archivos cuenta en todos los proyectos</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 día</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 días</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Trabajaste **%1** en él</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, entre el %1 y el %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Terminaste en **%1**, justo los %2 que planeaste.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Terminaste en **%1**, justo los %2 acordados.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Terminaste en **%1** en lugar de los %2 que planeaste, así que cada día rindió **%3** en lugar de %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Te llevó **%1** en lugar de los %2 que planeaste, así que cada día rindió **%3** en lugar de %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Terminaste en **%1** en lugar de los %2 acordados. Facturando los días acordados, cada día trabajado rindió **%3**.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Te llevó **%1** en lugar de los %2 acordados. Esos %3 de más valen **%4** con tu tarifa por día, así que quizá merezca la pena facturarlos.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Trabajado</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Precio cerrado</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Ganado por día</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tarifa por día</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Acordado</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Tarifa</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / hora</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Ganado por hora</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Desde – hasta</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>¡Terminado!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>¡Bien hecho!</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 está terminado.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Mantenerlo abierto</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Deshacer: el proyecto vuelve a tus proyectos abiertos</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>Hora de un descanso más largo</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Hora de un descanso</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>Se acabó el descanso</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n minuto. Levántate y aparta la vista de la pantalla.</numerusform>
            <numerusform>%n minutos. Levántate y aparta la vista de la pantalla.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Haz clic para empezar %n minuto más.</numerusform>
            <numerusform>Haz clic para empezar los siguientes %n minutos.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>Se acabó el descanso</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Concentración %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Concentración</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Tómate el descanso ahora</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Detener el temporizador de concentración</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Saltar el descanso</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>Concéntrate %n minuto y luego descansa</numerusform>
            <numerusform>Concéntrate %n minutos y luego descansa</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Plegar</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Desplegar</translation>
    </message>
</context>
<context>
    <name>wl::Greeting</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>wl::GreetingView</name>
    <message>
        <source>Welcome</source>
        <translation>Te damos la bienvenida</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Te damos la bienvenida a Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>¿Cómo te llamas?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>¿Vienes de otro ordenador? Restaura una copia de seguridad…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Algunas cosas que hace Worklark</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>Puedes cambiar todo esto más tarde en Ajustes.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>Ahora, a hacer un buen trabajo.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Elige una imagen para %1</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Archivados</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, en 1 proyecto</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Cambiar el icono</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Nombre del grupo</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Aún no hay proyectos. Los proyectos nuevos aquí empiezan con la tarifa de este grupo.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, en %n proyecto</numerusform>
            <numerusform>%1 %2, en %n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 proyecto</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Aún no hay grupos</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>Los grupos reúnen proyectos relacionados, como un canal para el que haces vídeos. Los proyectos de un cliente ya están juntos en Clientes.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n proyecto</numerusform>
            <numerusform>%n proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
</context>
<context>
    <name>wl::ItemTile</name>
    <message>
        <source>%1 %2</source>
        <comment>1.7 h this week</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>wl::JobsCard</name>
    <message>
        <source>1 job</source>
        <translation>1 encargo</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>Tus encargos llevan más o menos lo que vendes (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>De media, tus encargos llevan un %1% más de lo vendido (%2). Tenlo en cuenta en tu próximo presupuesto.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>De media, tus encargos llevan un %1% menos de lo vendido (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Cuánto llevan de verdad los encargos</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 vendido</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 real</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n encargo</numerusform>
            <numerusform>%n encargos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Mover, ampliar, cambiar o quitar el logotipo</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Añade un logotipo: haz clic o suelta una imagen aquí</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Editar el logotipo</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Añadir un logotipo</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Elige un logotipo para %1</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Editar logotipo…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Elegir logotipo…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Quitar logotipo</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Sin logotipo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logotipo de %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Elegir imagen…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Quitar logotipo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Arrastra para moverlo; desliza o pellizca para ampliarlo.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Elige un logotipo para %1</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivados</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Salir de Worklark</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Te damos la bienvenida a Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Perfil</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Novedades de Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Y algunas cosas que quizá te perdiste.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Te damos la bienvenida</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>¿Unirte a %1?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 te ha invitado.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Todos sus miembros ven tu nombre y tu correo. Sus responsables ven las horas que registras en sus proyectos.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir Worklark</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Ajustes…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Salir de Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Cambiar a</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Otro proyecto…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir Worklark</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Añadir tiempo: una llamada, una reunión</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Escribir al soporte…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ayuda con Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Salir de Worklark</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Por mes</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Mejor: %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Media: %1 al mes</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>wl::NamingSheet</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>wl::NoticeView</name>
    <message>
        <source>·</source>
        <translation>·</translation>
    </message>
    <message>
        <source>Wrong project?</source>
        <translation>¿Proyecto equivocado?</translation>
    </message>
</context>
<context>
    <name>wl::NowCard</name>
    <message>
        <source>In %1</source>
        <translation>En %1</translation>
    </message>
    <message>
        <source>Starts when you open a project&apos;s work app</source>
        <translation>Empieza cuando abres una app de trabajo de un proyecto</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Asigna a un proyecto sus apps de trabajo para empezar</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Sin contar</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Detener este proyecto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Empezar…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoy</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Aún no hay tiempo contado %1. Abre una de tus apps de trabajo y Worklark te preguntará qué proyecto empezar.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Solo el último día</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Días anteriores</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Proyectos %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
</context>
<context>
    <name>wl::PayCard</name>
    <message>
        <source>Pay</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Usar tarifa propia</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Tarifa por hora</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ hora</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Jornada</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>horas</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tarifa por día</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ día</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Con la tarifa de %1</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Días acordados</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Vacío significa sin límite</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Días previstos</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Usar la tarifa de %1</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Elegir el periodo</translation>
    </message>
</context>
<context>
    <name>wl::PhaseDetail</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>days</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>Trabajando en esto ahora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Trabajar en esto ahora</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Aún no hay apps. Añade las apps con las que se hace esta parte, o elígela a mano cuando empieces con ella. Las apps propias del proyecto no cambian.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Usar una de estas pasa %1 a %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>el proyecto</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>Quitar %1 de %2</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>Sitios de %1:</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>p. ej., example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Añadir un sitio</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Subfases:</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Partes más pequeñas, como Storyboard o Corrección de color:</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Añadir subfase</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Quitar de este proyecto</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Nueva parte de %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Sin fase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>¿De qué fase era esto %1?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Archivado en %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>¿Qué fase?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>En qué parte de %1 estás trabajando</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>Worklark no puede saber por las apps qué parte de %1 es esta</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>¿Qué fase es esta?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Para producciones con varias partes, como la preproducción, el rodaje y el montaje. Worklark reparte tu tiempo entre las partes según las apps que usas, para que después veas cuánto llevó cada una. La mayoría de los proyectos no lo necesitan.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Activar con una plantilla…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Tus fases</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Nueva fase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Añadir fase</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>Desde una plantilla…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Desactivar las fases en este proyecto</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Trabajar en esto ahora</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Quitar de este proyecto</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Tiempo en apps que no tiene ninguna fase. Haz clic en una sesión de Trabajo reciente para asignarle una fase.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Sin fase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Nueva fase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>Más sobre las llamadas telefónicas</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Última llamada que llegó a este ordenador: %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>No ha llegado ninguna llamada a este ordenador desde que activaste esto.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>Las llamadas de tu teléfono Android llegan a este ordenador a través de KDE Connect, mientras ambos estén en marcha y emparejados. KDE Connect avisa de cuándo suena una llamada, no de cuándo termina: una llamada termina cuando vuelves a este ordenador. Para contar una llamada, usa Añadir tiempo en el menú de la bandeja y elige Llamada telefónica. No se pregunta por las llamadas de menos de un minuto ni por las que llegan más de una hora después de terminar.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**Lo que lee Worklark:** de cada llamada solo cuándo sonó, se contestó o se perdió, el número y el nombre que comparte tu teléfono. Nunca lo que se dijo, tus mensajes, fotos, correos ni archivos. Las llamadas del último día se guardan en la carpeta de datos de Worklark, y nada sale de este ordenador.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>GSConnect está en marcha, pero no informa de las llamadas a otros programas, así que no se puede preguntar por ninguna. KDE Connect sí lo hace: instálalo (el paquete kdeconnect) en lugar de GSConnect y empareja tu teléfono con él.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>KDE Connect no está en marcha, así que no se puede preguntar por ninguna llamada de tu teléfono. Instala KDE Connect (el paquete kdeconnect) y la aplicación KDE Connect en tu teléfono Android, y empareja ambos.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>KDE Connect está en marcha, pero no hay ningún teléfono emparejado. Empareja tu teléfono en los ajustes de KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Elige una foto tuya</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Arrastra la foto para colocarla</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Quitar foto</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Cambiar la foto</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Añadir una foto</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Elegir otra foto</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Añadir foto</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Tu perfil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Tu nombre completo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>Tus equipos ven tu nombre y tu foto. Nada más sobre ti.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Tu nombre y tu foto se quedan en este ordenador.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Inicia sesión para compartir tu nombre y tu foto con tus equipos…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Elegir un proyecto</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Buscar proyectos, clientes o grupos</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Mostrar un cliente o grupo</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostrar todos los proyectos</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Todos los proyectos</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Más proyectos</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sin cliente</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Aquí no hay proyectos abiertos</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>No hay ningún proyecto llamado “%1”</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Eliminar proyecto…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Cambiar nombre del proyecto</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>Mover a un grupo</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Nuevo grupo…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivar</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Compartido por %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Compartir con el equipo</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>No compartido</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Al abrir una de estas, pregunta si empezar %1.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Solo cuentan mientras %1 está en marcha. Haz clic en un navegador para elegir qué sitios web cuentan.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Trabajo reciente</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivado</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>Sus horas se conservan. No preguntará si empezar cuando se abran sus apps.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Ver resumen</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Desarchivar</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>El cliente para el que es este trabajo</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Pago</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>Apps de trabajo</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Apps auxiliares</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Reconocido como</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Fases</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Añadir cliente</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Cuando uno de estos está abierto en una app de trabajo, Worklark sabe que es este proyecto y no pregunta. Quita el que haya reconocido mal.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>Olvidar %1</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Terminar proyecto</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Marcar este proyecto como terminado y ver cómo fue</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Detener este proyecto</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Empezar a contar este proyecto ahora</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Eliminar el proyecto y sus horas</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Sin cliente</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Nuevo cliente…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Archivados</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>No hay nada archivado</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>No hay proyectos en curso</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>Los proyectos terminados van aquí con sus horas. Archiva uno desde su menú o arrástralo a Archivados en la barra lateral.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Empieza uno con Nuevo proyecto, abajo en la barra lateral.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 está abierto</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>¿En qué estás trabajando?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 hoy</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Otro proyecto</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>O empieza algo nuevo</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Sin grupo</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir Worklark</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Añadir tiempo</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Volver al menú</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Solo cuenta el tiempo en que usas tu ordenador. Cerrar la tapa o alejarte lo detiene.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Menos</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Copiar enlace</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>Correo…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Hasta ahora: %1 de 1 amigo.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Hasta ahora: %1 de %2 amigos.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Tus amigos obtienen un 10 % de descuento. Tú recibes 2,50 € por cada uno que compre.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Tu crédito se acumula y se paga por transferencia bancaria cuando llega a 25 €. El pago se solicita en la página de tu cuenta.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Ver tus ganancias</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copiado</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Eliminar Worklark</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Esto es todo lo que Worklark puso en este ordenador. Se elimina todo, y Worklark se mueve a la papelera y se cierra.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Conservar mis horas por si vuelvo a instalar Worklark</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>Tus copias de seguridad en “%1” se quedan donde están.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>Su inicio al arrancar la sesión y sus entradas del llavero</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Eliminar Worklark y mis horas</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>¿Eliminar también tus horas?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Se eliminan todas las horas que Worklark contó en este ordenador. Tus copias de seguridad se quedan donde están.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Eliminar mis horas</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>¿Te gusta Worklark?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Una breve reseña en Trustpilot ayuda a otros creativos a encontrarlo.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Dejar una reseña</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>¿Algo no va bien? Cuéntanoslo</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Comentarios sobre Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Ahora en %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este proyecto</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>¿El cliente te ha enviado comentarios? Empieza la ronda %1 y Worklark te mostrará cuánto llevan los cambios.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Sí, empezar la ronda %1</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>No, seguir igual</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>De vuelta tras %n día. ¿Ronda de cambios %1?</numerusform>
            <numerusform>De vuelta tras %n días. ¿Ronda de cambios %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Rondas de cambios</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>¿El cliente te ha enviado comentarios? Empieza una ronda y Worklark te mostrará cuánto tiempo lleva cada ronda de cambios.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Quitar esta ronda</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>Desde ahora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Añadir tiempo</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Editar tiempo</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Fase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Ayer</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Otro día…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Añadido a mano</translation>
    </message>
</context>
<context>
    <name>wl::SessionRow</name>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Contando ahora</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Haz clic para cambiar o eliminar</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>Recibiendo %1 de %2 sesiones</translation>
    </message>
    <message>
        <source>now</source>
        <translation>ahora</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>dentro de 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>dentro de %n minuto</numerusform>
            <numerusform>dentro de %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>dentro de 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>dentro de %n hora</numerusform>
            <numerusform>dentro de %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>hace 1 segundo</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>hace %n segundo</numerusform>
            <numerusform>hace %n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>hace 1 minuto</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>hace %n minuto</numerusform>
            <numerusform>hace %n minutos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>hace 1 hora</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>hace %n hora</numerusform>
            <numerusform>hace %n horas</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>ayer</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>hace 1 día</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>la semana pasada</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>hace 1 semana</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>hace %n semana</numerusform>
            <numerusform>hace %n semanas</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>el mes pasado</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>hace 1 mes</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>hace %n mes</numerusform>
            <numerusform>hace %n meses</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>el año pasado</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>hace 1 año</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>hace %n año</numerusform>
            <numerusform>hace %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Última copia de seguridad: %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Sincronizando… Inicia sesión también en tus otros ordenadores.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Sincronizando… con %1.</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Sincronizado %1. Inicia sesión también en tus otros ordenadores.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Sincronizado %1 con %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Al instante</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 segundos</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 segundos</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 minutos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min de concentración, %2 min de descanso</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Tras %1 sin descanso</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Moneda %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Necesita revisión</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Aún no hay copia de seguridad</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 está disponible</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 ganado con 1 amigo</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, %2 pagado.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Todo listo.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>Todo listo, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 ganado con %n amigo</numerusform>
            <numerusform>%1 ganado con %n amigos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Tú</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Dejar de preguntar siempre en %1</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Abrir Worklark al iniciar sesión</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>Mostrar en la barra de tareas</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Temporizador flotante</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Igual que mi ordenador</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Pausar si estoy ausente durante</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>Cuando vuelvas, Worklark preguntará si contarlo.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Contar el tiempo por app, también sin proyecto</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Rellena la lista de Apps de la barra lateral.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Preguntar el proyecto al abrir una app de trabajo</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Preguntar para qué proyecto es una llamada</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Preguntar por los eventos del calendario cuando terminen</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Preguntar por las llamadas de mi teléfono</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Un buen extra, pero no algo con lo que contar.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Preguntar por correos y documentos</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>Preguntar siempre en estas apps</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Aunque no tengan proyecto.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>Añadir app</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 está disponible</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Obtener ayuda</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Responde la persona que hace Worklark.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Página de ayuda</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Escribir al soporte</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Ayuda con Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Informar de un error</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Informar…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Recomendar Worklark</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Tus amigos obtienen un 10 % de descuento y tú recibes 2,50 € por cada uno que compre.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Ganancias</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Eliminar Worklark</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Todo lo que puso en este ordenador, también tus horas.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Eliminar Worklark…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Temporizador de concentración</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Recordatorio de descanso</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Resumen matinal</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Cambio de proyecto</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Dinero</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sincronización</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Copia de seguridad</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Ayuda y comentarios</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Obtener ayuda, informar de un error, recomendar Worklark</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Trabaja un rato y luego recibe un recordatorio para descansar.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Concentrarse durante</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Descanso</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Empieza una ronda con el botón del temporizador junto a pausa y detener, en el menú de la bandeja o en el Resumen general. Cuando termina, empieza tu descanso y una notificación te avisa. Cada cuarto descanso dura el triple. El temporizador de concentración es solo un temporizador: tus proyectos siguen contando exactamente igual que sin él.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Un aviso amable cuando llevas mucho tiempo en tu ordenador.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Recordarme tras</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Cinco minutos lejos del teclado, o cerrar la tapa, cuenta como descanso. No avisa durante las llamadas ni mientras funciona el temporizador de concentración, y nunca cambia las horas contadas.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>La primera vez que usas tu ordenador cada día, cuánto tiempo estuviste en él el día anterior.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Solo cuenta el tiempo en que usas tu ordenador: cerrar la tapa, bloquear la pantalla o alejarte lo detiene. También muestra cuánto de ese tiempo fue a proyectos. Se queda en este ordenador.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Seguir los cambios de proyecto dentro de las apps</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Cambiar tras</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>Worklark lee el proyecto o el archivo abierto de la propia app. La primera vez que ve uno, pregunta qué proyecto es; después cambia por sí solo. &quot;Cambiar tras&quot; es el tiempo que pasas en otro proyecto antes de que el tiempo pase a él. En beta: cuéntanos en qué se equivoca.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Resumen de la semana pasada cada lunes</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Mantener Worklark igual en todos mis ordenadores</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>La sincronización pasa por tu cuenta: inicia sesión en cada uno de tus ordenadores y tus proyectos, clientes y horas serán los mismos en todos. La moneda también se sincroniza; los demás ajustes y las copias de seguridad se quedan en cada ordenador.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>Las copias de seguridad no están disponibles en esta ejecución.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Cambiar…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>Guardar copias en Documentos</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Hacer copia cada día y al salir</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Hacer copia ahora</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>¿Ordenador nuevo, o algo salió mal?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Restaurar desde copia de seguridad…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Aún no hay copia de seguridad</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>Tus proyectos, clientes y horas se copian en esta carpeta. Una carpeta en una unidad de red o un disco externo los mantiene a salvo aunque pierdas este ordenador. Se guarda una copia de cada uno de los últimos 14 días y una al mes durante un año. Nada va al servicio de Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Consejo: deja el icono de la bandeja donde tu panel siempre lo muestre, para tener el temporizador a la vista.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Contar el tiempo</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Preguntar en qué trabajas</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Llamadas en Zoom, Teams, FaceTime, Google Meet y más: una pequeña tarjeta pregunta qué proyecto, y el tiempo se añade cuando termina la llamada. Los eventos del calendario, hilos de correo y documentos se recuerdan por su nombre, así que solo se pregunta una vez por cada uno.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Borrar los archivos del programa Worklark conserva tus horas para una reinstalación. Eliminar Worklark lo quita todo.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Nuevo grupo</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Nuevo grupo, para reunir proyectos relacionados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Los proyectos del equipo se quedan en este ordenador como tuyos y no se envía nada más al equipo. Tus horas hasta ahora se quedan en el equipo.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Salir del equipo</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen general</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administración</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Grupos</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Mostrar todos los grupos</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Mostrar todos los clientes</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Equipos</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n persona</numerusform>
            <numerusform>%n personas</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Abrir la página del equipo</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Salir del equipo…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Mostrar todos los proyectos</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Arrastra un proyecto aquí para sacarlo de su grupo</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Nuevo proyecto en %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Cambiar nombre…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Cambiar nombre del grupo</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Eliminar grupo</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Nuevo proyecto para %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivados</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Mostrar todos los proyectos archivados</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>En marcha ahora</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>wl::SignInSheet</name>
    <message>
        <source>Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>o con tu correo</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>Enviarme de vez en cuando novedades sobre Worklark</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Usar otro correo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Revisa tu correo</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>Worklark ahora usa una cuenta</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Iniciar sesión en Worklark</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>Hemos enviado un código de 6 dígitos a %1.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Inicia sesión para unirte al equipo. Sin contraseña: te enviamos un código por correo.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Inicia sesión una vez en este ordenador. Tus horas se quedan en tu ordenador y el registro continúa.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Tu cuenta contiene tus equipos. Al iniciar sesión se crea una si no tienes, y no hay contraseña. Tus horas se quedan en tu ordenador.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Enviar código</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Sitios web que cuentan en %1</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Añade un sitio web, como %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Todos los sitios web</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n sitio web</numerusform>
            <numerusform>%n sitios web</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>%1 no puede decirle a Worklark qué sitio está abierto, así que cuenta todo.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Todos los sitios web cuentan. Añade sitios para contar solo esos.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Los demás sitios web pausan el reloj.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Esta sesión</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Ganado hoy</translation>
    </message>
</context>
<context>
    <name>wl::StaffCounts</name>
    <message>
        <source>1 account</source>
        <translation>1 cuenta</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts</source>
        <translation>
            <numerusform>%n cuenta</numerusform>
            <numerusform>%n cuentas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 resultado</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n resultado</numerusform>
            <numerusform>%n resultados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 Mac</source>
        <translation>1 Mac</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs</source>
        <translation>
            <numerusform>%n Mac</numerusform>
            <numerusform>%n Macs</numerusform>
        </translation>
    </message>
    <message>
        <source>1 download</source>
        <translation>1 descarga</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads</source>
        <translation>
            <numerusform>%n descarga</numerusform>
            <numerusform>%n descargas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 problema</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n problema</numerusform>
            <numerusform>%n problemas</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 invitación</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n invitación</numerusform>
            <numerusform>%n invitaciones</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 equipo</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n equipo</numerusform>
            <numerusform>%n equipos</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 invitación abierta</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n invitación abierta</numerusform>
            <numerusform>%n invitaciones abiertas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Este mensaje no tiene texto.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>¿Sigues trabajando en %1?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>este proyecto</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Sí, seguir contando</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>Recordármelo en 10 minutos</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Detener y contar los %1</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Detener y omitir los %1</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Dejar de contar</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Seguir contando</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>No se pudo leer el archivo de datos, así que Worklark empezó con datos vacíos y guardó el archivo antiguo como %1.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>No se pudo leer ni apartar el archivo de datos, así que Worklark no guardará cambios hasta que pueda.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>el sistema no dio ningún motivo</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Buen trabajo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Has dejado de trabajar en %1.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>tu proyecto</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>Has trabajado en %n proyecto en esta sesión.</numerusform>
            <numerusform>Has trabajado en %n proyectos en esta sesión.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periodo</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copiar texto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>Guardar PDF…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>Enviar correo a %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>No se pudo crear el PDF: %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Horas · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>¿Para qué proyecto es este nuevo documento?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>¿Qué proyecto es “%1”?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>¿Qué proyecto es este?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>En %1. Aún no está guardado.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Recién abierto en %1. Eliges una vez: la próxima vez, Worklark cambia por sí solo.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>contando ahora</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Empezar</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Más proyectos</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Ahora no</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pausa</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Inicia sesión para sincronizar.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>No se puede acceder a %1. Worklark lo volverá a intentar en un momento.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>No se puede acceder a %1. Las horas de tu equipo se enviarán en cuanto se pueda.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Este equipo es de solo lectura por ahora. Las horas nuevas se quedan en este ordenador y se enviarán cuando el equipo vuelva a aceptarlas.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Exportar horas del equipo</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>No está en este equipo</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Inicia sesión en Ajustes para ver tus equipos.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>este mes, todos</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>este mes, tú</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Todos ven todas las horas</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>Todo el equipo ve quién trabajó en qué.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Desactivado: cada persona ve solo las suyas. Tú ves las de todos.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personas</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (tú)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Hacer miembro</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Hacer administrador</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Quitar del equipo</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Invitado, aún no se ha unido</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Cancelar invitación</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Invitar por correo</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Invitar</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Cambiar nombre del equipo…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Eliminar equipo…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Salir del equipo…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>Guardar las horas del equipo de este mes como hoja de cálculo</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportar…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Invita primero a personas</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Solo propietario y administradores</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Trabaja en él</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Comparte un proyecto con el equipo desde su menú ⋯ y todos en el equipo podrán registrar tiempo en él.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>El equipo aún no ha compartido ningún proyecto.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Invitación enviada a %1.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Cambiar nombre del equipo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>¿Eliminar %1?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Todos salen del equipo y se elimina lo que comparte. Escribe el nombre del equipo para confirmar. Las horas en el ordenador de cada persona se quedan allí.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Eliminar equipo</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>¿Salir de %1?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Los proyectos del equipo se quedan en este ordenador como tuyos y no se envía nada más al equipo. Tus horas hasta ahora se quedan en el equipo.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Salir del equipo</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Todos en el equipo ven sus proyectos y sus propias horas en ellos; el propietario y los administradores ven las de todos. Con &quot;%1&quot; activado, todos ven también las horas de los demás en los proyectos en los que trabajan. Al equipo solo van el proyecto y los tiempos. Los proyectos, apps y documentos propios de cada uno se quedan en su ordenador.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Nombre del equipo</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Elegir una plantilla</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Cada fase recibe las apps correspondientes que hay en este ordenador. Puedes cambiarlas después.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Aún no hay ninguna de sus apps habituales en este ordenador</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 de trabajo · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Mostrar temporizador</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 hoy. Haz clic para mostrar el temporizador.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>Detener %1</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Plegar en una bolita</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Plegar temporizador</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Arrastra para mover. Doble clic para abrir Worklark.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 está disponible</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Abrir página de descarga</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Actualización de software</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Buscando actualizaciones…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>Worklark %1 está disponible.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Descárgalo desde su página e instálalo en lugar de esta versión. Tus proyectos y horas se quedan como están.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Estás al día.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>Esta es la versión más reciente de Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>No se pudo buscar actualizaciones.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>El servidor de actualizaciones no respondió. Inténtalo de nuevo en un momento.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Sobre todo %1. Haz clic para ver el resumen.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>y</translation>
    </message>
</context>
<context>
    <name>wl::WelcomeView</name>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Te damos la bienvenida a Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Crea tu primer proyecto</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>¿Vienes de otro ordenador? Restaura una copia de seguridad…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>¿Qué apps facturas?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Otra app…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>Al abrir una, pregunta en qué estás trabajando.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>Hora de tomar aire</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Estira las piernas un minuto</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Mira un rato por la ventana</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Tómate un vaso de agua</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>A tus ojos les vendría bien un descanso</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Levántate y mueve los hombros</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Un paseo corto hace maravillas</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Aléjate cinco minutos</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Aire fresco, ideas frescas</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>El trabajo seguirá aquí</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 en tu ordenador sin descanso.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Ayer: %1 en tu ordenador</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1: %2 en tu ordenador</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>%1 de ello en proyectos.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Nada de ello en proyectos.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>De %1 a %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Propietario</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Miembro</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Cambiar tu nombre y tu foto</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Añadir tu nombre</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Editar…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>Enviarme novedades sobre Worklark</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Nuevas funciones y ofertas, de vez en cuando.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>Abrir %1</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>¿Tienes un estudio? Crea un equipo e invita a tu gente.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Crear otro equipo</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Crear un equipo…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>Unirse a %1</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Invitación de %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Unirse</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Para crear un equipo o unirte a uno necesitas una cuenta.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>Los equipos funcionan con tu cuenta. Tus proyectos y horas se quedan en este ordenador como siempre; solo lo que registras en los proyectos de un equipo va a ese equipo.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Eliminar cuenta…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Crear un equipo</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Después podrás invitar a tu gente.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>¿Eliminar tu cuenta de Worklark?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Tu cuenta desaparece en todos los ordenadores y sales de tus equipos. Tus horas se quedan en las copias de seguridad de este ordenador.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Nombre del estudio</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Ningún llavero respondió, así que tu inicio de sesión se guarda en un archivo privado en este ordenador.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Otros ordenadores con sesión iniciada en tu cuenta</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Sin contar</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Hoy en Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>Las horas de hoy, cuánto valen y el proyecto que se está contando ahora.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Abrir Worklark</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
