<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ActionsCommandLine</name>
    <message>
        <source>Worklark has no project called “%1”.</source>
        <translation>Worklark hat kein Projekt namens „%1“.</translation>
    </message>
    <message>
        <source>More than one project is called “%1”; name it by its identifier.</source>
        <translation>Mehrere Projekte heißen „%1“; geben Sie es über seine Kennung an.</translation>
    </message>
    <message>
        <source>Name the project to count: worklark start &lt;project&gt;</source>
        <translation>Geben Sie das zu erfassende Projekt an: worklark start &lt;Projekt&gt;</translation>
    </message>
    <message>
        <source>“worklark %1” takes no arguments.</source>
        <translation>„worklark %1“ nimmt keine Argumente an.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark läuft nicht.</translation>
    </message>
</context>
<context>
    <name>AskCard</name>
    <message>
        <source>You&apos;re in a %1 call</source>
        <translation>Sie sind in einem %1-Anruf</translation>
    </message>
    <message>
        <source>Your %1 call, %2</source>
        <translation>Ihr %1-Anruf, %2</translation>
    </message>
    <message>
        <source>Call with %1, %2</source>
        <translation>Anruf mit %1, %2</translation>
    </message>
    <message>
        <source>%1. Which project was it for?</source>
        <translation>%1. Für welches Projekt war das?</translation>
    </message>
    <message>
        <source>Since %1. Which project is it for?</source>
        <translation>Seit %1. Für welches Projekt ist das?</translation>
    </message>
    <message>
        <source>%1. Was this work? For which project?</source>
        <translation>%1. War das Arbeit? Für welches Projekt?</translation>
    </message>
    <message>
        <source>Is this work? For which project? Worklark remembers it for next time.</source>
        <translation>Ist das Arbeit? Für welches Projekt? Worklark merkt es sich für das nächste Mal.</translation>
    </message>
    <message>
        <source>On your phone, %1%2. Which project was it for?</source>
        <translation>Auf Ihrem Telefon, %1%2. Für welches Projekt war das?</translation>
    </message>
</context>
<context>
    <name>Backups</name>
    <message>
        <source>Can&apos;t reach “%1”. Is the drive connected?</source>
        <translation>„%1“ ist nicht erreichbar. Ist das Laufwerk angeschlossen?</translation>
    </message>
    <message>
        <source>That isn&apos;t a Worklark backup. Choose a folder starting with “%1”, or the Worklark Backups folder.</source>
        <translation>Das ist keine Worklark-Sicherung. Wählen Sie einen Ordner, der mit „%1“ beginnt, oder den Ordner „Worklark Backups“.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write the backup to “%1”. Is there room on it?</source>
        <translation>Die Sicherung konnte nicht nach „%1“ geschrieben werden. Ist dort genug Platz?</translation>
    </message>
    <message>
        <source>Restore the backup from %1?</source>
        <translation>Sicherung vom %1 wiederherstellen?</translation>
    </message>
    <message>
        <source> It replaces what&apos;s in Worklark on this computer now; a backup of that is made first.</source>
        <translation> Sie ersetzt, was sich jetzt in Worklark auf diesem Computer befindet; davon wird zuvor eine Sicherung erstellt.</translation>
    </message>
    <message>
        <source> Your other computers get the restored data too.</source>
        <translation> Ihre anderen Computer erhalten die wiederhergestellten Daten ebenfalls.</translation>
    </message>
    <message>
        <source> Worklark opens again when it&apos;s done.</source>
        <translation> Worklark startet danach neu.</translation>
    </message>
    <message>
        <source> Nothing was changed.</source>
        <translation> Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t make a backup of what&apos;s here now, so it didn&apos;t restore.</source>
        <translation>Worklark konnte den aktuellen Stand nicht sichern und hat daher nichts wiederhergestellt.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t encode the backup&apos;s data.</source>
        <translation>Worklark konnte die Daten der Sicherung nicht kodieren.</translation>
    </message>
    <message>
        <source>Couldn&apos;t write Worklark&apos;s data on this computer.</source>
        <translation>Die Worklark-Daten auf diesem Computer konnten nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>It has %1, %2 and %3 of work.</source>
        <translation>Sie enthält %1, %2 und %3 Arbeit.</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 Projekt</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
    <message>
        <source>1 client</source>
        <translation>1 Kunden</translation>
    </message>
    <message numerus="yes">
        <source>%n clients</source>
        <translation>
            <numerusform>%n Kunden</numerusform>
            <numerusform>%n Kunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Can&apos;t make “%1”: the folder “%2” doesn&apos;t exist.</source>
        <translation>„%1“ kann nicht angelegt werden: Der Ordner „%2“ existiert nicht.</translation>
    </message>
</context>
<context>
    <name>CalendarView</name>
    <message>
        <source>Nothing counted this month yet</source>
        <translation>Diesen Monat noch nichts erfasst</translation>
    </message>
    <message>
        <source>%1 worked on 1 day</source>
        <translation>%1 an 1 Tag gearbeitet</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked on %n days</source>
        <translation>
            <numerusform>%1 an %n Tag gearbeitet</numerusform>
            <numerusform>%1 an %n Tagen gearbeitet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CalendarWatcher</name>
    <message>
        <source>No calendar service runs on this computer, so Worklark can&apos;t ask about meetings. It reads the calendars of GNOME and of online accounts through Evolution Data Server.</source>
        <translation>Auf diesem Computer läuft kein Kalenderdienst, daher kann Worklark nicht nach Besprechungen fragen. Es liest die Kalender von GNOME und von Online-Konten über den Evolution Data Server.</translation>
    </message>
</context>
<context>
    <name>CommandLineHelp</name>
    <message>
        <source>Unknown command: %1</source>
        <translation>Unbekannter Befehl: %1</translation>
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
        <translation>Aufruf: worklark [LINK]
       worklark start PROJEKT | stop | today

Ohne Argumente startet Worklark oder holt das Fenster der laufenden Instanz nach vorn.

Aktionen, beantwortet von der laufenden Instanz (Worklark wird dafür nie gestartet):
  start PROJEKT   Erfassung des Projekts mit diesem Namen starten
  stop            Erfassung beenden
  today           heutige Zeit je Projekt ausgeben

Links (werden auch an ein laufendes Worklark übergeben):
  worklark://open              Fenster anzeigen
  worklark://teams             Team-Einstellungen öffnen
  worklark://join?invite=CODE  einem Team beitreten
  worklark://probe             Diagnoseprobe schreiben

Umgebung:
  WORKLARK_DATA=ORDNER        Daten und Einstellungen in ORDNER ablegen
  WORKLARK_API=URL            Adresse des Dienstes (https, oder http nur zu diesem Rechner)
  WORKLARK_LOG_STDERR=1       Diagnoseprotokoll auch auf die Standardfehlerausgabe schreiben

Testschalter (die ersten drei nur zusammen mit WORKLARK_DATA, damit sie nie
Ihre eigenen Stunden berühren):
  WORKLARK_SELFTEST=phases    Phasen-Selbsttest ausführen und beenden
  WORKLARK_TEST_REMOVE=1|keep beim Start alles entfernen (keep: Stunden behalten)
  WORKLARK_TEST_RESTORE=DATEI Sicherung DATEI wiederherstellen und beenden
  WORKLARK_SAMPLE_ASKS=1      Beispielfragen zur Fragenliste hinzufügen

  -v, --version               die Version ausgeben
  -h, --help                  diese Hilfe ausgeben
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
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Counts the hours you work for clients</source>
        <translation>Erfasst die Stunden, die Sie für Kunden arbeiten</translation>
    </message>
    <message>
        <source>time;hours;timesheet;tracking;clients;projects;invoice;freelance;</source>
        <translation>Zeit;Stunden;Stundenzettel;Zeiterfassung;Kunden;Projekte;Rechnung;Freiberufler;</translation>
    </message>
    <message>
        <source>Worklark Widget</source>
        <translation>Worklark-Widget</translation>
    </message>
    <message>
        <source>Time Tracker Widget</source>
        <translation>Zeiterfassungs-Widget</translation>
    </message>
    <message>
        <source>Today&apos;s hours on the desktop</source>
        <translation>Die heutigen Stunden auf dem Schreibtisch</translation>
    </message>
    <message>
        <source>time;hours;today;widget;</source>
        <translation>Zeit;Stunden;heute;Widget;</translation>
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
        <translation>%1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
</context>
<context>
    <name>FeedbackRounds</name>
    <message>
        <source>Feedback round %1</source>
        <translation>Feedbackrunde %1</translation>
    </message>
    <message>
        <source>All work</source>
        <translation>Gesamte Arbeit</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>The first edit of a project, before feedback rounds</comment>
        <translation>Erste Fassung</translation>
    </message>
</context>
<context>
    <name>FloatingTimer</name>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>When there is no tray</source>
        <translation>Wenn es keinen Tray gibt</translation>
    </message>
</context>
<context>
    <name>ImageReading</name>
    <message>
        <source>This file is not an image Worklark can read.</source>
        <translation>Diese Datei ist kein Bild, das Worklark lesen kann.</translation>
    </message>
    <message>
        <source>This image is too large to use. Choose one of at most 64 million pixels.</source>
        <translation>Dieses Bild ist zu groß. Wählen Sie eines mit höchstens 64 Millionen Pixeln.</translation>
    </message>
    <message>
        <source>This image could not be read, or is too large to use.</source>
        <translation>Dieses Bild konnte nicht gelesen werden oder ist zu groß.</translation>
    </message>
    <message>
        <source>This file could not be opened.</source>
        <translation>Diese Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This image could not be made ready for storing.</source>
        <translation>Dieses Bild konnte nicht zum Speichern vorbereitet werden.</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Use Image</source>
        <translation>Bild verwenden</translation>
    </message>
</context>
<context>
    <name>ItemLayout</name>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Gallery</source>
        <translation>Galerie</translation>
    </message>
    <message>
        <source>Show as a list or as a gallery</source>
        <translation>Als Liste oder Galerie anzeigen</translation>
    </message>
</context>
<context>
    <name>JobsCard</name>
    <message>
        <source>%1 d</source>
        <comment>Days, short: 2.5 d</comment>
        <translation>%1 T</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Restart Worklark to change the language?</source>
        <translation>Worklark neu starten, um die Sprache zu ändern?</translation>
    </message>
    <message>
        <source>Your projects keep counting where they were.</source>
        <translation>Ihre Projekte werden dort weiter erfasst, wo sie waren.</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>New in Worklark</source>
        <translation>Neu in Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Dazu einiges, das Sie vielleicht verpasst haben.</translation>
    </message>
</context>
<context>
    <name>PayCard</name>
    <message>
        <source>AGREED</source>
        <translation>VEREINBART</translation>
    </message>
    <message>
        <source>Every hour you track earns %1.</source>
        <translation>Jede erfasste Stunde bringt %1.</translation>
    </message>
    <message>
        <source>%1 days × %2 = %3. Each hour you track is worth %4.</source>
        <translation>%1 Tage × %2 = %3. Jede erfasste Stunde ist %4 wert.</translation>
    </message>
    <message>
        <source>No limit on days. Each hour you track is worth %1.</source>
        <translation>Keine Begrenzung der Tage. Jede erfasste Stunde ist %1 wert.</translation>
    </message>
    <message>
        <source>Add the days you plan to spend, to see what a day and an hour are worth.</source>
        <translation>Tragen Sie die geplanten Tage ein, um zu sehen, was ein Tag und eine Stunde wert sind.</translation>
    </message>
    <message>
        <source>%1 over %2 days works out at %3 a day, %4 an hour.</source>
        <translation>%1 auf %2 Tage verteilt ergibt %3 pro Tag, %4 pro Stunde.</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / Stunde</translation>
    </message>
    <message>
        <source>%1 / day · %2 h day</source>
        <translation>%1 / Tag · %2-h-Tag</translation>
    </message>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 von %2 Tagen</translation>
    </message>
    <message>
        <source>%1 days worked</source>
        <translation>%1 Tage gearbeitet</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Over by %1 days</source>
        <translation>%1 Tage überschritten</translation>
    </message>
    <message>
        <source>%1 days left</source>
        <translation>%1 Tage übrig</translation>
    </message>
    <message>
        <source>Worth %1 per hour so far</source>
        <translation>Bisher %1 pro Stunde wert</translation>
    </message>
    <message>
        <source>The agreed %1 days now work out at %2 per hour instead of %3</source>
        <translation>Die vereinbarten %1 Tage ergeben jetzt %2 pro Stunde statt %3</translation>
    </message>
</context>
<context>
    <name>PayKind</name>
    <message>
        <source>Per hour</source>
        <translation>Pro Stunde</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>Fixed total</source>
        <translation>Festpreis</translation>
    </message>
</context>
<context>
    <name>PayLine</name>
    <message>
        <source>%1 per hour · no budget</source>
        <translation>%1 pro Stunde · kein Budget</translation>
    </message>
    <message>
        <source>No rate set</source>
        <translation>Kein Satz festgelegt</translation>
    </message>
    <message>
        <source>%1 per day · no days agreed</source>
        <translation>%1 pro Tag · keine Tage vereinbart</translation>
    </message>
    <message>
        <source>Fixed · no budget set</source>
        <translation>Festpreis · kein Budget festgelegt</translation>
    </message>
    <message>
        <source>%1 over</source>
        <translation>%1 überschritten</translation>
    </message>
    <message>
        <source>%1 left</source>
        <translation>%1 übrig</translation>
    </message>
    <message>
        <source>%1 of %2 days · %3</source>
        <translation>%1 von %2 Tagen · %3</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>Period</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>today</source>
        <extracomment>Inside a sentence: No time counted today yet</extracomment>
        <translation>heute</translation>
    </message>
    <message>
        <source>this week</source>
        <extracomment>Inside a sentence: No time counted this week yet</extracomment>
        <translation>diese Woche</translation>
    </message>
    <message>
        <source>last week</source>
        <extracomment>Inside a sentence: No time counted last week yet</extracomment>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>this month</source>
        <extracomment>Inside a sentence: No time counted this month yet</extracomment>
        <translation>diesen Monat</translation>
    </message>
    <message>
        <source>last month</source>
        <extracomment>Inside a sentence: No time counted last month yet</extracomment>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>this year</source>
        <extracomment>Inside a sentence: No time counted this year yet</extracomment>
        <translation>dieses Jahr</translation>
    </message>
    <message>
        <source>last year</source>
        <extracomment>Inside a sentence: No time counted last year yet</extracomment>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>of all time</source>
        <extracomment>Inside a sentence: No time counted of all time yet</extracomment>
        <translation>insgesamt</translation>
    </message>
</context>
<context>
    <name>PhaseFigures</name>
    <message>
        <source>%1 of %2 days</source>
        <translation>%1 von %2 Tagen</translation>
    </message>
    <message>
        <source>Shared with 1 other project: name and apps change there too.</source>
        <translation>Mit 1 anderen Projekt geteilt: Name und Apps ändern sich dort auch.</translation>
    </message>
    <message>
        <source>Shared with %1 other projects: name and apps change there too.</source>
        <translation>Mit %1 anderen Projekten geteilt: Name und Apps ändern sich dort auch.</translation>
    </message>
</context>
<context>
    <name>PhaseTemplate</name>
    <message>
        <source>Film production</source>
        <translation>Filmproduktion</translation>
    </message>
    <message>
        <source>Pre-production</source>
        <translation>Vorproduktion</translation>
    </message>
    <message>
        <source>Script and storyboard</source>
        <translation>Drehbuch und Storyboard</translation>
    </message>
    <message>
        <source>Planning and crew</source>
        <translation>Planung und Crew</translation>
    </message>
    <message>
        <source>Shoot</source>
        <translation>Dreh</translation>
    </message>
    <message>
        <source>Post-production</source>
        <translation>Postproduktion</translation>
    </message>
    <message>
        <source>Editing</source>
        <translation>Schnitt</translation>
    </message>
    <message>
        <source>Colour grading</source>
        <translation>Farbkorrektur</translation>
    </message>
    <message>
        <source>Sound design</source>
        <translation>Sounddesign</translation>
    </message>
    <message>
        <source>Motion graphics</source>
        <translation>Motion Graphics</translation>
    </message>
    <message>
        <source>Delivery</source>
        <translation>Auslieferung</translation>
    </message>
    <message>
        <source>Web development</source>
        <translation>Webentwicklung</translation>
    </message>
    <message>
        <source>Discovery</source>
        <translation>Bestandsaufnahme</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Development</source>
        <translation>Entwicklung</translation>
    </message>
    <message>
        <source>Testing and launch</source>
        <translation>Test und Launch</translation>
    </message>
    <message>
        <source>Product development</source>
        <translation>Produktentwicklung</translation>
    </message>
    <message>
        <source>Research</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Prototyping</source>
        <translation>Prototyping</translation>
    </message>
    <message>
        <source>Engineering</source>
        <translation>Engineering</translation>
    </message>
    <message>
        <source>Launch</source>
        <translation>Markteinführung</translation>
    </message>
    <message>
        <source>Brand and graphic design</source>
        <translation>Marken- und Grafikdesign</translation>
    </message>
    <message>
        <source>Briefing and research</source>
        <translation>Briefing und Recherche</translation>
    </message>
    <message>
        <source>Concepts</source>
        <translation>Konzepte</translation>
    </message>
    <message>
        <source>Final artwork</source>
        <translation>Reinzeichnung</translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>Photography</source>
        <translation>Fotografie</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planung</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Music and audio</source>
        <translation>Musik und Audio</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Writing</source>
        <translation>Komposition</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Aufnahme</translation>
    </message>
    <message>
        <source>Mixing</source>
        <translation>Mischung</translation>
    </message>
    <message>
        <source>Mastering</source>
        <translation>Mastering</translation>
    </message>
    <message>
        <source>Release</source>
        <translation>Veröffentlichung</translation>
    </message>
    <message>
        <source>Writing and content</source>
        <translation>Text und Inhalte</translation>
    </message>
    <message>
        <source>Drafting</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Publishing</source>
        <translation>Veröffentlichung</translation>
    </message>
    <message>
        <source>Marketing campaign</source>
        <translation>Marketingkampagne</translation>
    </message>
    <message>
        <source>Strategy</source>
        <translation>Strategie</translation>
    </message>
    <message>
        <source>Content</source>
        <translation>Inhalte</translation>
    </message>
    <message>
        <source>Reporting</source>
        <translation>Reporting</translation>
    </message>
    <message>
        <source>Architecture and 3D</source>
        <translation>Architektur und 3D</translation>
    </message>
    <message>
        <source>Concept</source>
        <translation>Konzept</translation>
    </message>
    <message>
        <source>Modelling</source>
        <translation>Modellierung</translation>
    </message>
    <message>
        <source>Rendering</source>
        <translation>Rendering</translation>
    </message>
    <message>
        <source>Consulting</source>
        <translation>Beratung</translation>
    </message>
    <message>
        <source>Analysis</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
</context>
<context>
    <name>PlaceReliability</name>
    <message>
        <source>Reliable · read from Resolve&apos;s own log</source>
        <translation>Zuverlässig · aus Resolves eigenem Protokoll gelesen</translation>
    </message>
    <message>
        <source>Reliable · follows the project in front, also with several open</source>
        <translation>Zuverlässig · folgt dem Projekt im Vordergrund, auch bei mehreren offenen</translation>
    </message>
    <message>
        <source>Reliable · the app says which file is open</source>
        <translation>Zuverlässig · die App meldet, welche Datei offen ist</translation>
    </message>
    <message>
        <source>Depends on the app · uses its window and the file in it</source>
        <translation>Hängt von der App ab · nutzt ihr Fenster und die Datei darin</translation>
    </message>
</context>
<context>
    <name>PrivateFiles</name>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>larger than %1 bytes</source>
        <translation>größer als %1 Byte</translation>
    </message>
</context>
<context>
    <name>ProjectView</name>
    <message>
        <source>No rate yet</source>
        <translation>Noch kein Stundensatz</translation>
    </message>
    <message>
        <source>%1 / hour from %2</source>
        <translation>%1 / Stunde ab %2</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / Stunde</translation>
    </message>
    <message>
        <source>No day rate yet</source>
        <translation>Noch kein Tagessatz</translation>
    </message>
    <message>
        <source>%1 / day from %2</source>
        <translation>%1 / Tag ab %2</translation>
    </message>
    <message>
        <source>%1 / day</source>
        <translation>%1 / Tag</translation>
    </message>
    <message>
        <source>%1 total</source>
        <translation>%1 gesamt</translation>
    </message>
    <message>
        <source>No total yet</source>
        <translation>Noch keine Summe</translation>
    </message>
    <message>
        <source>File manager</source>
        <translation>Dateimanager</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>this month · today %1 · this week %2</source>
        <translation>diesen Monat · heute %1 · diese Woche %2</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Its %1 of recorded time is deleted too. This can&apos;t be undone.</source>
        <translation>Die erfasste Zeit von %1 wird ebenfalls gelöscht. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
</context>
<context>
    <name>QAction</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
</context>
<context>
    <name>QMenu</name>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New Group…</source>
        <translation>Neue Gruppe…</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Worklark Help</source>
        <translation>Worklark-Hilfe</translation>
    </message>
    <message>
        <source>Email Support…</source>
        <translation>Support per E-Mail…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hilfe zu Worklark</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Fehler melden…</translation>
    </message>
    <message>
        <source>Recommend Worklark…</source>
        <translation>Worklark empfehlen…</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Away</source>
        <translation>Abwesend</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>An update is ready</source>
        <translation>Ein Update ist bereit</translation>
    </message>
    <message>
        <source>Only programs that run through XWayland are seen, so most of your work is not counted by itself.</source>
        <translation>Nur Programme, die über XWayland laufen, sind sichtbar; der Großteil Ihrer Arbeit wird daher nicht von selbst erfasst.</translation>
    </message>
    <message>
        <source>Windows and the front application are not seen, so nothing is counted by itself.</source>
        <translation>Fenster und die Anwendung im Vordergrund sind nicht sichtbar, daher wird nichts von selbst erfasst.</translation>
    </message>
    <message>
        <source>Worklark follows GNOME (with its extension), KDE Plasma and wlroots compositors such as Sway, and every X11 desktop. You can still start and stop counting by hand.</source>
        <translation>Worklark unterstützt GNOME (mit seiner Erweiterung), KDE Plasma, wlroots-Compositoren wie Sway und jeden X11-Desktop. Sie können die Erfassung weiterhin von Hand starten und beenden.</translation>
    </message>
    <message>
        <source>Worklark cannot follow this desktop</source>
        <translation>Worklark kann diesem Desktop nicht folgen</translation>
    </message>
    <message>
        <source>Backups (*.json)</source>
        <translation>Sicherungen (*.json)</translation>
    </message>
    <message>
        <source>Backup:</source>
        <translation>Sicherung:</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Choose where Worklark keeps its backups, like a folder on your NAS or an external drive.</source>
        <translation>Wählen Sie, wo Worklark seine Sicherungen ablegt, etwa einen Ordner auf Ihrem NAS oder ein externes Laufwerk.</translation>
    </message>
    <message>
        <source>Back Up Here</source>
        <translation>Hier sichern</translation>
    </message>
    <message>
        <source>Choose a backup: a folder starting with “%1”, or the Worklark Backups folder for the newest one.</source>
        <translation>Wählen Sie eine Sicherung: einen Ordner, der mit „%1“ beginnt, oder den Ordner „Worklark Backups“ für die neueste.</translation>
    </message>
    <message>
        <source>Worklark can&apos;t restore this</source>
        <translation>Worklark kann dies nicht wiederherstellen</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t restore the backup</source>
        <translation>Worklark konnte die Sicherung nicht wiederherstellen</translation>
    </message>
</context>
<context>
    <name>QuickAdd</name>
    <message>
        <source>Phone call</source>
        <translation>Telefonat</translation>
    </message>
    <message>
        <source>Video call</source>
        <translation>Videoanruf</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Besprechung</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Reise</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Other work</source>
        <translation>Sonstige Arbeit</translation>
    </message>
    <message>
        <source>%1 m</source>
        <comment>Minutes, short</comment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Up to 12 hours</source>
        <translation>Bis zu 12 Stunden</translation>
    </message>
    <message>
        <source> – now</source>
        <translation> – jetzt</translation>
    </message>
    <message>
        <source>Nothing added</source>
        <translation>Nichts hinzugefügt</translation>
    </message>
    <message>
        <source>That time was already counted.</source>
        <translation>Diese Zeit wurde bereits erfasst.</translation>
    </message>
    <message>
        <source> added: </source>
        <translation> hinzugefügt: </translation>
    </message>
    <message>
        <source>To </source>
        <translation>Für </translation>
    </message>
    <message>
        <source>. The rest was already counted.</source>
        <translation>. Der Rest war bereits erfasst.</translation>
    </message>
</context>
<context>
    <name>RoundsCard</name>
    <message>
        <source>Feedback took %1% of the time on this project.</source>
        <translation>Feedback hat %1 % der Zeit dieses Projekts beansprucht.</translation>
    </message>
    <message>
        <source> days</source>
        <translation> Tage</translation>
    </message>
    <message>
        <source>Start round %1</source>
        <translation>Runde %1 starten</translation>
    </message>
    <message>
        <source>Start feedback round %1 from when?</source>
        <translation>Ab wann soll Feedbackrunde %1 beginnen?</translation>
    </message>
    <message>
        <source>Time on %1 from then on counts toward round %2. Forgot to start it? Pick the day the changes began.</source>
        <translation>Zeit für %1 zählt ab dann zu Runde %2. Vergessen zu starten? Wählen Sie den Tag, an dem die Änderungen begannen.</translation>
    </message>
</context>
<context>
    <name>SessionEditor</name>
    <message>
        <source>Ends before it starts</source>
        <translation>Endet vor dem Beginn</translation>
    </message>
</context>
<context>
    <name>SettingsView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark entfernen</translation>
    </message>
</context>
<context>
    <name>ShortcutActions</name>
    <message>
        <source>That project isn&apos;t in Worklark anymore.</source>
        <translation>Dieses Projekt ist nicht mehr in Worklark.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t start counting on %1.</source>
        <translation>Worklark konnte die Erfassung für %1 nicht starten.</translation>
    </message>
    <message>
        <source>Counting on %1.</source>
        <translation>Erfassung für %1 läuft.</translation>
    </message>
    <message>
        <source>Worklark wasn&apos;t counting.</source>
        <translation>Worklark hat nichts erfasst.</translation>
    </message>
    <message>
        <source>Stopped counting on %1.</source>
        <translation>Erfassung für %1 beendet.</translation>
    </message>
    <message>
        <source>Worklark isn&apos;t running.</source>
        <translation>Worklark läuft nicht.</translation>
    </message>
    <message>
        <source>%1 today, worth %2.</source>
        <translation>%1 heute, im Wert von %2.</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>The running Worklark did not answer.</source>
        <translation>Das laufende Worklark hat nicht geantwortet.</translation>
    </message>
</context>
<context>
    <name>SummaryData</name>
    <message>
        <source>Your hours</source>
        <translation>Ihre Stunden</translation>
    </message>
</context>
<context>
    <name>SummaryPage</name>
    <message>
        <source>No client</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>No time counted in this period.</source>
        <translation>In diesem Zeitraum wurde keine Zeit erfasst.</translation>
    </message>
    <message>
        <source>All together</source>
        <translation>Alles zusammen</translation>
    </message>
</context>
<context>
    <name>SummaryPdf</name>
    <message>
        <source>There is no private temporary folder.</source>
        <translation>Es gibt keinen privaten temporären Ordner.</translation>
    </message>
    <message>
        <source>The page could not be drawn.</source>
        <translation>Die Seite konnte nicht gezeichnet werden.</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>Total: %1 · %2</source>
        <comment>Hours, then money</comment>
        <translation>Gesamt: %1 · %2</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Kein Kunde</translation>
    </message>
</context>
<context>
    <name>TeamView</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Someone who left</source>
        <translation>Jemand, der gegangen ist</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>gerade eben</translation>
    </message>
    <message>
        <source>%1 minute ago</source>
        <translation>vor %1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 hour ago</source>
        <translation>vor %1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>%1 day ago</source>
        <translation>vor %1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>Up to date %1</source>
        <translation>Aktuell %1</translation>
    </message>
</context>
<context>
    <name>Tracker</name>
    <message>
        <source>Feedback round %1 started</source>
        <translation>Feedbackrunde %1 gestartet</translation>
    </message>
    <message>
        <source>Asking again in 10 minutes</source>
        <translation>Frage in 10 Minuten erneut</translation>
    </message>
    <message>
        <source>Still counting</source>
        <translation>Erfasst weiter</translation>
    </message>
    <message>
        <source>Now counting</source>
        <translation>Erfasst jetzt</translation>
    </message>
    <message>
        <source>Away from the computer</source>
        <translation>Nicht am Computer</translation>
    </message>
    <message>
        <source>%1 counts here now</source>
        <translation>%1 wird jetzt hier erfasst</translation>
    </message>
    <message>
        <source>%1 closed, but %2 is still open.</source>
        <translation>%1 geschlossen, aber %2 ist noch offen.</translation>
    </message>
    <message>
        <source>%1 closed, but %2 are still open.</source>
        <translation>%1 geschlossen, aber %2 sind noch offen.</translation>
    </message>
    <message>
        <source>%1 closed. %2 is still open.</source>
        <translation>%1 geschlossen. %2 ist noch offen.</translation>
    </message>
    <message>
        <source>%1 closed. %2 are still open.</source>
        <translation>%1 geschlossen. %2 sind noch offen.</translation>
    </message>
    <message>
        <source>%1 is closed, and you&apos;ve been in %2 for %3 min. Was that for this project?</source>
        <translation>%1 ist geschlossen und Sie sind seit %3 min in %2. War das für dieses Projekt?</translation>
    </message>
    <message>
        <source>Recognised %1</source>
        <translation>%1 erkannt</translation>
    </message>
    <message>
        <source>Stopped</source>
        <translation>Beendet</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausiert</translation>
    </message>
    <message>
        <source>Paused while you&apos;re away</source>
        <translation>Pausiert, während Sie abwesend sind</translation>
    </message>
    <message>
        <source>Allow Worklark to see %1&apos;s tabs</source>
        <translation>Worklark erlauben, die Tabs von %1 zu sehen</translation>
    </message>
    <message>
        <source>Paused on %1</source>
        <translation>Pausiert bei %1</translation>
    </message>
    <message>
        <source>Paused: %1 is on another desktop</source>
        <translation>Pausiert: %1 ist auf einer anderen Arbeitsfläche</translation>
    </message>
    <message>
        <source>Paused while you&apos;re in %1</source>
        <translation>Pausiert, während Sie in %1 sind</translation>
    </message>
    <message>
        <source>Waiting for one of its apps</source>
        <translation>Wartet auf eine seiner Apps</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>A list in a sentence: the first names joined by commas, then the last name</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <extracomment>A website open in a browser, e.g. &quot;figma.com in Firefox&quot;</extracomment>
        <translation>%1 in %2</translation>
    </message>
</context>
<context>
    <name>Uninstaller</name>
    <message>
        <source>Your projects, clients and hours</source>
        <translation>Ihre Projekte, Kunden und Stunden</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The widget&apos;s data</source>
        <translation>Die Daten des Widgets</translation>
    </message>
    <message>
        <source>Caches</source>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>Its menu entries and icon</source>
        <translation>Menüeinträge und Symbol</translation>
    </message>
    <message>
        <source>Its links to the browsers and GNOME Shell</source>
        <translation>Verbindungen zu den Browsern und zu GNOME Shell</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Another Worklark is using this data folder but does not answer.</source>
        <translation>Ein anderes Worklark verwendet diesen Datenordner, antwortet aber nicht.</translation>
    </message>
</context>
<context>
    <name>wl::AccessibilityRow</name>
    <message>
        <source>Worklark can see which project is open</source>
        <translation>Worklark sieht, welches Projekt offen ist</translation>
    </message>
    <message>
        <source>Allow Accessibility to follow your projects</source>
        <translation>Bedienungshilfen erlauben, um Ihren Projekten zu folgen</translation>
    </message>
    <message>
        <source>Let Worklark see which project is open</source>
        <translation>Worklark sehen lassen, welches Projekt offen ist</translation>
    </message>
    <message>
        <source>Allow…</source>
        <translation>Erlauben…</translation>
    </message>
</context>
<context>
    <name>wl::Account</name>
    <message>
        <source>Couldn&apos;t save your name. Try again in a moment.</source>
        <translation>Ihr Name konnte nicht gespeichert werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save the photo. Try again in a moment.</source>
        <translation>Das Foto konnte nicht gespeichert werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save that. Try again in a moment.</source>
        <translation>Das konnte nicht gespeichert werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Try again in a moment.</source>
        <translation>%1 ist nicht erreichbar. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Your account is deleted.</source>
        <translation>Ihr Konto ist gelöscht.</translation>
    </message>
    <message>
        <source>You own a team. Delete the team first, then your account.</source>
        <translation>Sie besitzen ein Team. Löschen Sie zuerst das Team, dann Ihr Konto.</translation>
    </message>
    <message>
        <source>Couldn&apos;t delete the account. Try again in a moment.</source>
        <translation>Das Konto konnte nicht gelöscht werden. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>That invite has expired. Ask for a new one.</source>
        <translation>Diese Einladung ist abgelaufen. Bitten Sie um eine neue.</translation>
    </message>
    <message>
        <source>That invite was already used.</source>
        <translation>Diese Einladung wurde bereits verwendet.</translation>
    </message>
    <message>
        <source>That invite link doesn&apos;t work. Ask for a new one.</source>
        <translation>Dieser Einladungslink funktioniert nicht. Bitten Sie um einen neuen.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Check your connection and try again.</source>
        <translation>%1 ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That doesn&apos;t look like an email address.</source>
        <translation>Das sieht nicht wie eine E-Mail-Adresse aus.</translation>
    </message>
    <message>
        <source>That&apos;s a few codes in a row. Wait a bit and try again.</source>
        <translation>Das waren einige Codes hintereinander. Warten Sie kurz und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t send a code (%1). Try again in a moment.</source>
        <translation>Code konnte nicht gesendet werden (%1). Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>That code isn&apos;t right. Check the email and try again.</source>
        <translation>Dieser Code stimmt nicht. Prüfen Sie die E-Mail und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>That code has expired. Send a new one.</source>
        <translation>Dieser Code ist abgelaufen. Fordern Sie einen neuen an.</translation>
    </message>
    <message>
        <source>Couldn&apos;t sign in. Try again in a moment.</source>
        <translation>Anmeldung fehlgeschlagen. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>We need an email address to make your account. Try again and share it, or use your email.</source>
        <translation>Für Ihr Konto brauchen wir eine E-Mail-Adresse. Versuchen Sie es erneut und geben Sie sie frei, oder verwenden Sie Ihre E-Mail.</translation>
    </message>
    <message>
        <source>Signing in didn&apos;t work. Try again, or use your email.</source>
        <translation>Die Anmeldung hat nicht funktioniert. Versuchen Sie es erneut oder verwenden Sie Ihre E-Mail.</translation>
    </message>
    <message>
        <source>Signing in took too long. Try again.</source>
        <translation>Die Anmeldung hat zu lange gedauert. Versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1 to join the team. Open the invite link again in a moment.</source>
        <translation>%1 ist nicht erreichbar, um dem Team beizutreten. Öffnen Sie den Einladungslink gleich noch einmal.</translation>
    </message>
    <message>
        <source>You&apos;re already in %1.</source>
        <translation>Sie sind bereits in %1.</translation>
    </message>
    <message>
        <source>You joined %1.</source>
        <translation>Sie sind %1 beigetreten.</translation>
    </message>
    <message>
        <source>You joined the team.</source>
        <translation>Sie sind dem Team beigetreten.</translation>
    </message>
    <message>
        <source>Only the team&apos;s owner or an admin can do that.</source>
        <translation>Das können nur der Eigentümer des Teams oder ein Admin.</translation>
    </message>
    <message>
        <source>They&apos;re already in the team.</source>
        <translation>Diese Person ist bereits im Team.</translation>
    </message>
    <message>
        <source>That&apos;s a lot of invites in a row. Try again tomorrow.</source>
        <translation>Das waren viele Einladungen hintereinander. Versuchen Sie es morgen erneut.</translation>
    </message>
    <message>
        <source>The owner can&apos;t leave. Delete the team instead.</source>
        <translation>Der Eigentümer kann das Team nicht verlassen. Löschen Sie stattdessen das Team.</translation>
    </message>
    <message>
        <source>Type the team&apos;s name exactly to delete it.</source>
        <translation>Geben Sie den Namen des Teams genau ein, um es zu löschen.</translation>
    </message>
    <message>
        <source>Give the team a name.</source>
        <translation>Geben Sie dem Team einen Namen.</translation>
    </message>
    <message>
        <source>Add your name in your profile first, so the team knows who you are.</source>
        <translation>Tragen Sie zuerst Ihren Namen im Profil ein, damit das Team weiß, wer Sie sind.</translation>
    </message>
    <message>
        <source>That didn&apos;t work. Try again in a moment.</source>
        <translation>Das hat nicht funktioniert. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>You were signed out. Sign in again in Settings.</source>
        <translation>Sie wurden abgemeldet. Melden Sie sich in den Einstellungen erneut an.</translation>
    </message>
</context>
<context>
    <name>wl::AddTimeButton</name>
    <message>
        <source>Add time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Add time you worked without Worklark counting</source>
        <translation>Zeit hinzufügen, in der Sie ohne Worklark-Erfassung gearbeitet haben</translation>
    </message>
</context>
<context>
    <name>wl::AddToProjectButton</name>
    <message>
        <source>Add to project</source>
        <translation>Zum Projekt hinzufügen</translation>
    </message>
</context>
<context>
    <name>wl::AdminAccounts</name>
    <message>
        <source>email code</source>
        <translation>E-Mail-Code</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>just installed</source>
        <translation>gerade installiert</translation>
    </message>
    <message>
        <source>Search email or name</source>
        <translation>E-Mail oder Name suchen</translation>
    </message>
    <message>
        <source>An account is made the first time someone signs in (Apple, Google or an email code). Macs are where they&apos;re signed in. News means they said yes to news by email.</source>
        <translation>Ein Konto entsteht, wenn sich jemand zum ersten Mal anmeldet (Apple, Google oder E-Mail-Code). Macs sind die Geräte, auf denen man angemeldet ist. News heißt, man hat Neuigkeiten per E-Mail zugestimmt.</translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>seen %1</source>
        <translation>gesehen %1</translation>
    </message>
    <message>
        <source>signs in with %1</source>
        <translation>meldet sich an mit %1</translation>
    </message>
    <message>
        <source>yes to news</source>
        <translation>Ja zu News</translation>
    </message>
    <message>
        <source>A Mac</source>
        <translation>Ein Mac</translation>
    </message>
    <message>
        <source>last %1</source>
        <translation>zuletzt %1</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Verlauf</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-Mail kopieren</translation>
    </message>
    <message>
        <source>No accounts here.</source>
        <translation>Keine Konten hier.</translation>
    </message>
</context>
<context>
    <name>wl::AdminActivity</name>
    <message>
        <source>Email, Mac or ref code</source>
        <translation>E-Mail, Mac oder Empfehlungscode</translation>
    </message>
    <message>
        <source>Look up</source>
        <translation>Nachschlagen</translation>
    </message>
    <message>
        <source>Back to problems</source>
        <translation>Zurück zu den Problemen</translation>
    </message>
    <message>
        <source>Problems are downloads on a phone or PC (the Mac app won&apos;t open there) and bug reports. Likely bots are greyed out.</source>
        <translation>Probleme sind Downloads auf einem Telefon oder PC (dort startet die Mac-App nicht) und Fehlerberichte. Wahrscheinliche Bots sind ausgegraut.</translation>
    </message>
    <message>
        <source>Everything for %1</source>
        <translation>Alles zu %1</translation>
    </message>
    <message>
        <source>What went wrong in the last 30 days</source>
        <translation>Was in den letzten 30 Tagen schiefging</translation>
    </message>
    <message>
        <source>Nothing recorded for &quot;%1&quot;.</source>
        <translation>Nichts erfasst zu „%1“.</translation>
    </message>
    <message>
        <source>Nothing went wrong in the last 30 days.</source>
        <translation>In den letzten 30 Tagen ging nichts schief.</translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>from %1</source>
        <translation>von %1</translation>
    </message>
    <message>
        <source>country %1</source>
        <translation>Land %1</translation>
    </message>
</context>
<context>
    <name>wl::AdminClient</name>
    <message>
        <source>Something went wrong (%1).</source>
        <translation>Etwas ist schiefgegangen (%1).</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1.</source>
        <translation>%1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Log in first.</source>
        <translation>Melden Sie sich zuerst an.</translation>
    </message>
    <message>
        <source>Sign in to Worklark first.</source>
        <translation>Melden Sie sich zuerst bei Worklark an.</translation>
    </message>
    <message>
        <source>Log in again.</source>
        <translation>Melden Sie sich erneut an.</translation>
    </message>
</context>
<context>
    <name>wl::AdminGrowth</name>
    <message>
        <source>Referral payouts</source>
        <translation>Empfehlungsauszahlungen</translation>
    </message>
    <message>
        <source>Send the money by bank transfer, then press Mark as paid. Each friend who buys through someone&apos;s link gives them €2.50 credit (counted after 14 days, if the friend kept Worklark). From €25 they ask for it on their account page. Mark as paid emails them and you the statement.</source>
        <translation>Überweisen Sie das Geld per Banküberweisung und klicken Sie dann auf Als bezahlt markieren. Jeder Freund, der über den Link einer Person kauft, bringt ihr 2,50 € Guthaben (gezählt nach 14 Tagen, wenn der Freund Worklark behalten hat). Ab 25 € fordert sie es auf ihrer Kontoseite an. Als bezahlt markieren schickt ihr und Ihnen die Abrechnung per E-Mail.</translation>
    </message>
    <message>
        <source>Windows interest</source>
        <translation>Interesse an Windows</translation>
    </message>
    <message>
        <source>News list: accounts that said yes to news by email</source>
        <translation>News-Liste: Konten, die Neuigkeiten per E-Mail zugestimmt haben</translation>
    </message>
    <message>
        <source>Search email</source>
        <translation>E-Mail suchen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Waitlist</source>
        <translation>Warteliste</translation>
    </message>
    <message>
        <source>Download CSV</source>
        <translation>CSV herunterladen</translation>
    </message>
    <message>
        <source>Launch email</source>
        <translation>Start-E-Mail</translation>
    </message>
    <message>
        <source>Send the launch email</source>
        <translation>Start-E-Mail senden</translation>
    </message>
    <message>
        <source>Sent %1 to %2? They and you get an email with the payout statement (PDF).</source>
        <translation>%1 an %2 überwiesen? Beide erhalten eine E-Mail mit der Auszahlungsabrechnung (PDF).</translation>
    </message>
    <message>
        <source>Mark as paid</source>
        <translation>Als bezahlt markieren</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF-Dokument (*.pdf)</translation>
    </message>
    <message>
        <source>asked %1</source>
        <translation>angefordert %1</translation>
    </message>
    <message>
        <source>paid %1</source>
        <translation>bezahlt %1</translation>
    </message>
    <message>
        <source>People: 1 person who gave the site their email</source>
        <translation>Personen: 1 Person, die der Website ihre E-Mail gab</translation>
    </message>
    <message numerus="yes">
        <source>People: %n people who gave the site their email</source>
        <translation>
            <numerusform>Personen: %n Person, die der Website ihre E-Mail gab</numerusform>
            <numerusform>Personen: %n Personen, die der Website ihre E-Mail gaben</numerusform>
        </translation>
    </message>
    <message>
        <source>updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>download link</source>
        <translation>Download-Link</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>through %1</source>
        <translation>über %1</translation>
    </message>
    <message>
        <source>asked for the link on a phone or PC</source>
        <translation>hat den Link auf einem Telefon oder PC angefordert</translation>
    </message>
    <message>
        <source>friend code %1</source>
        <translation>Freundescode %1</translation>
    </message>
    <message>
        <source>no launch email yet</source>
        <translation>noch keine Start-E-Mail</translation>
    </message>
    <message>
        <source>had the launch email</source>
        <translation>hat die Start-E-Mail erhalten</translation>
    </message>
    <message>
        <source>CSV file (*.csv)</source>
        <translation>CSV-Datei (*.csv)</translation>
    </message>
    <message>
        <source>Most votes from: %1</source>
        <translation>Die meisten Stimmen von: %1</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people on the waitlist haven&apos;t had it yet.</source>
        <translation>
            <numerusform>%1 von %n Person auf der Warteliste hat sie noch nicht erhalten.</numerusform>
            <numerusform>%1 von %n Personen auf der Warteliste haben sie noch nicht erhalten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %n people on the waitlist have had it.</source>
        <translation>
            <numerusform>Die %n Person auf der Warteliste hat sie erhalten.</numerusform>
            <numerusform>Alle %n Personen auf der Warteliste haben sie erhalten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Copy 1 address</source>
        <translation>1 Adresse kopieren</translation>
    </message>
    <message numerus="yes">
        <source>Copy %n addresses</source>
        <translation>
            <numerusform>%n Adresse kopieren</numerusform>
            <numerusform>%n Adressen kopieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Send the launch email to 1 person now? Each gets it once.</source>
        <translation>Start-E-Mail jetzt an 1 Person senden? Jede Person erhält sie nur einmal.</translation>
    </message>
    <message numerus="yes">
        <source>Send the launch email to %n people now? Each gets it once.</source>
        <translation>
            <numerusform>Start-E-Mail jetzt an %n Person senden? Jede Person erhält sie nur einmal.</numerusform>
            <numerusform>Start-E-Mail jetzt an %n Personen senden? Jede Person erhält sie nur einmal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message numerus="yes">
        <source>Sent to %n people.</source>
        <translation>
            <numerusform>An %n Person gesendet.</numerusform>
            <numerusform>An %n Personen gesendet.</numerusform>
        </translation>
    </message>
    <message>
        <source>No payouts asked for yet.</source>
        <translation>Noch keine Auszahlungen angefordert.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Abrechnung</translation>
    </message>
    <message>
        <source>Copy IBAN</source>
        <translation>IBAN kopieren</translation>
    </message>
    <message>
        <source>paid</source>
        <translation>bezahlt</translation>
    </message>
    <message>
        <source>to pay</source>
        <translation>offen</translation>
    </message>
    <message>
        <source>Copy addresses</source>
        <translation>Adressen kopieren</translation>
    </message>
    <message>
        <source>yes since %1</source>
        <translation>Ja seit %1</translation>
    </message>
    <message>
        <source>Nobody yet.</source>
        <translation>Noch niemand.</translation>
    </message>
    <message>
        <source>Nobody here yet.</source>
        <translation>Noch niemand hier.</translation>
    </message>
    <message>
        <source>Copy email</source>
        <translation>E-Mail kopieren</translation>
    </message>
</context>
<context>
    <name>wl::AdminHome</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Braucht Sie</translation>
    </message>
    <message>
        <source>Downloads and Macs</source>
        <translation>Downloads und Macs</translation>
    </message>
    <message>
        <source>Downloads count once per visitor per day. A Mac counts as active when Worklark checked in; &quot;gone quiet&quot; means not for 30 days, which usually means it was removed.</source>
        <translation>Downloads zählen einmal pro Besucher und Tag. Ein Mac gilt als aktiv, wenn Worklark sich gemeldet hat; „verstummt“ heißt seit 30 Tagen nicht mehr, meist wurde er entfernt.</translation>
    </message>
    <message>
        <source>Today: %1, no problems this week</source>
        <translation>Heute: %1, keine Probleme diese Woche</translation>
    </message>
    <message>
        <source>Today: %1, %2 this week</source>
        <translation>Heute: %1, %2 diese Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n want news</source>
        <translation>
            <numerusform>%n möchte News</numerusform>
            <numerusform>%n möchten News</numerusform>
        </translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Referrals owed</source>
        <translation>Offene Empfehlungen</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Nichts zu zahlen</translation>
    </message>
    <message>
        <source>1 payout to send</source>
        <translation>1 Auszahlung zu senden</translation>
    </message>
    <message numerus="yes">
        <source>%n payouts to send</source>
        <translation>
            <numerusform>%n Auszahlung zu senden</numerusform>
            <numerusform>%n Auszahlungen zu senden</numerusform>
        </translation>
    </message>
    <message>
        <source>Windows votes</source>
        <translation>Windows-Stimmen</translation>
    </message>
    <message numerus="yes">
        <source>%n this week</source>
        <translation>
            <numerusform>%n diese Woche</numerusform>
            <numerusform>%n diese Woche</numerusform>
        </translation>
    </message>
    <message>
        <source>Send %1 to %2</source>
        <translation>%1 an %2 senden</translation>
    </message>
    <message>
        <source>Referral payout, asked %1</source>
        <translation>Empfehlungsauszahlung, angefordert %1</translation>
    </message>
    <message>
        <source>%1 is full</source>
        <translation>%1 ist voll</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people, %2 waiting</source>
        <translation>
            <numerusform>%1 von %n Person, %2 warten</numerusform>
            <numerusform>%1 von %n Personen, %2 warten</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>1 more problem this week</source>
        <translation>1 weiteres Problem diese Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n more problems this week</source>
        <translation>
            <numerusform>%n weiteres Problem diese Woche</numerusform>
            <numerusform>%n weitere Probleme diese Woche</numerusform>
        </translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Aktivität ansehen</translation>
    </message>
    <message>
        <source>Nothing. All calm.</source>
        <translation>Nichts. Alles ruhig.</translation>
    </message>
</context>
<context>
    <name>wl::AdminInbox</name>
    <message>
        <source>Mail sent to addresses at worklark.app, and bug reports from the app</source>
        <translation>An Adressen bei worklark.app gesendete Mails und Fehlerberichte aus der App</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Couldn&apos;t load this message.</source>
        <translation>Diese Nachricht konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 an %2</translation>
    </message>
    <message>
        <source>cc %1</source>
        <translation>CC %1</translation>
    </message>
    <message>
        <source>%1 (%2 KB)</source>
        <translation>%1 (%2 KB)</translation>
    </message>
    <message>
        <source>Couldn&apos;t load %1 just now.</source>
        <translation>%1 konnte gerade nicht geladen werden.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Nothing here.</source>
        <translation>Nichts hier.</translation>
    </message>
</context>
<context>
    <name>wl::AdminLogin</name>
    <message>
        <source>Log in once on this computer. It then opens straight away for 90 days.</source>
        <translation>Melden Sie sich einmal auf diesem Computer an. Danach öffnet es sich 90 Tage lang sofort.</translation>
    </message>
    <message>
        <source>Admin password</source>
        <translation>Admin-Passwort</translation>
    </message>
    <message>
        <source>6-digit code</source>
        <translation>6-stelliger Code</translation>
    </message>
    <message>
        <source>Email me a code instead</source>
        <translation>Code stattdessen per E-Mail senden</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>A code is on its way to your inbox.</source>
        <translation>Ein Code ist unterwegs in Ihr Postfach.</translation>
    </message>
    <message>
        <source>Enter the code from your authenticator app.</source>
        <translation>Geben Sie den Code aus Ihrer Authenticator-App ein.</translation>
    </message>
    <message>
        <source>Sent. Check your inbox.</source>
        <translation>Gesendet. Sehen Sie in Ihrem Postfach nach.</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
</context>
<context>
    <name>wl::AdminMacs</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Gone quiet</source>
        <translation>Verstummt</translation>
    </message>
    <message>
        <source>A Mac shows an email address when it sent a bug report with one. Press Story to see everything that happened on it.</source>
        <translation>Ein Mac zeigt eine E-Mail-Adresse, wenn er einen Fehlerbericht mit einer gesendet hat. Klicken Sie auf Verlauf, um alles zu sehen, was darauf geschah.</translation>
    </message>
    <message>
        <source>1 Mac, from their daily check-in</source>
        <translation>1 Mac, laut täglicher Meldung</translation>
    </message>
    <message numerus="yes">
        <source>%n Macs, from their daily check-in</source>
        <translation>
            <numerusform>%n Mac, laut täglicher Meldung</numerusform>
            <numerusform>%n Macs, laut täglicher Meldung</numerusform>
        </translation>
    </message>
    <message>
        <source>Mac %1</source>
        <translation>Mac %1</translation>
    </message>
    <message>
        <source>First opened %1</source>
        <translation>Erstmals geöffnet %1</translation>
    </message>
    <message>
        <source>last seen %1</source>
        <translation>zuletzt gesehen %1</translation>
    </message>
    <message>
        <source>downloaded %1</source>
        <translation>heruntergeladen %1</translation>
    </message>
    <message>
        <source>No Macs here yet.</source>
        <translation>Noch keine Macs hier.</translation>
    </message>
    <message>
        <source>quiet</source>
        <translation>verstummt</translation>
    </message>
    <message>
        <source>Story</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>wl::AdminPages</name>
    <message>
        <source>Nothing here yet.</source>
        <translation>Hier ist noch nichts.</translation>
    </message>
</context>
<context>
    <name>wl::AdminSection</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Konten</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Macs</source>
        <translation>Macs</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Inbox</source>
        <translation>Posteingang</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Wachstum</translation>
    </message>
</context>
<context>
    <name>wl::AdminTeams</name>
    <message>
        <source>A team&apos;s people limit is how many people it may have. Owners ask for more by mail: raise the limit here when an owner asks. Invites stop at the limit.</source>
        <translation>Das Personenlimit eines Teams ist, wie viele Personen es haben darf. Inhaber bitten per Mail um mehr: Erhöhen Sie das Limit hier, wenn ein Inhaber fragt. Einladungen enden am Limit.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n people</source>
        <translation>
            <numerusform>%1 von %n Person</numerusform>
            <numerusform>%1 von %n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>since %1</source>
        <translation>seit %1</translation>
    </message>
    <message>
        <source>How many people may %1 have?</source>
        <translation>Wie viele Personen darf %1 haben?</translation>
    </message>
    <message>
        <source>How many people may this team have?</source>
        <translation>Wie viele Personen darf dieses Team haben?</translation>
    </message>
    <message>
        <source>No teams yet.</source>
        <translation>Noch keine Teams.</translation>
    </message>
    <message>
        <source>Change limit</source>
        <translation>Limit ändern</translation>
    </message>
</context>
<context>
    <name>wl::AdminTexts</name>
    <message>
        <source>Probably a bot (opened the download link without pressing it, as %1)</source>
        <translation>Wahrscheinlich ein Bot (hat den Download-Link geöffnet, ohne ihn zu drücken, als %1)</translation>
    </message>
    <message>
        <source>Downloaded</source>
        <translation>Heruntergeladen</translation>
    </message>
    <message>
        <source>Downloaded on %1: the Mac app won&apos;t open there</source>
        <translation>Heruntergeladen auf %1: Dort startet die Mac-App nicht</translation>
    </message>
    <message>
        <source> (pressed %1)</source>
        <translation> (hat %1 gedrückt)</translation>
    </message>
    <message>
        <source>download it anyway</source>
        <translation>trotzdem herunterladen</translation>
    </message>
    <message>
        <source>Worklark %1 ran for the first time</source>
        <translation>Worklark %1 lief zum ersten Mal</translation>
    </message>
    <message>
        <source>Bug report: %1</source>
        <translation>Fehlerbericht: %1</translation>
    </message>
    <message>
        <source> (with crash log)</source>
        <translation> (mit Absturzprotokoll)</translation>
    </message>
</context>
<context>
    <name>wl::AdminView</name>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Forget this computer</source>
        <translation>Diesen Computer vergessen</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Section</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Flows on %1</source>
        <translation>Abläufe auf %1</translation>
    </message>
    <message>
        <source>Two-step setup on %1</source>
        <translation>Zwei-Schritt-Einrichtung auf %1</translation>
    </message>
</context>
<context>
    <name>wl::AppChip</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
    <message>
        <source>Choose which websites count</source>
        <translation>Wählen, welche Websites zählen</translation>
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
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Apps suchen</translation>
    </message>
    <message>
        <source>Add work apps</source>
        <translation>Arbeits-Apps hinzufügen</translation>
    </message>
    <message>
        <source>Add helper apps</source>
        <translation>Hilfs-Apps hinzufügen</translation>
    </message>
    <message>
        <source>Apps for %1</source>
        <translation>Apps für %1</translation>
    </message>
    <message>
        <source>this phase</source>
        <translation>diese Phase</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>In diesen Apps immer fragen</translation>
    </message>
    <message>
        <source>Opening one asks to start this project.</source>
        <translation>Beim Öffnen wird gefragt, ob dieses Projekt gestartet werden soll.</translation>
    </message>
    <message>
        <source>Counted only while this project runs.</source>
        <translation>Wird nur erfasst, während dieses Projekt läuft.</translation>
    </message>
    <message>
        <source>Opening one moves the project into this phase.</source>
        <translation>Beim Öffnen wechselt das Projekt in diese Phase.</translation>
    </message>
    <message>
        <source>Opening one always asks what you&apos;re working on.</source>
        <translation>Beim Öffnen wird immer gefragt, woran Sie arbeiten.</translation>
    </message>
    <message>
        <source>Open now</source>
        <translation>Jetzt geöffnet</translation>
    </message>
    <message>
        <source>All apps</source>
        <translation>Alle Apps</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Helper app in this project</source>
        <translation>Hilfs-App in diesem Projekt</translation>
    </message>
    <message>
        <source>Work app in this project</source>
        <translation>Arbeits-App in diesem Projekt</translation>
    </message>
    <message>
        <source>No app called “%1”</source>
        <translation>Keine App namens „%1“</translation>
    </message>
</context>
<context>
    <name>wl::AppSuggestionCard</name>
    <message>
        <source>this project</source>
        <translation>diesem Projekt</translation>
    </message>
    <message>
        <source>Add %1 to %2?</source>
        <translation>%1 zu %2 hinzufügen?</translation>
    </message>
    <message>
        <source>You keep switching between %1 and %2. Its time would count on this project too.</source>
        <translation>Sie wechseln ständig zwischen %1 und %2. Die Zeit darin würde ebenfalls zu diesem Projekt zählen.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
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
        <translation>in den Apps %1, während Sie am Computer waren</translation>
    </message>
    <message>
        <source>Nothing yet. Worklark counts the app in front whenever you&apos;re at your computer, with or without a project.</source>
        <translation>Noch nichts. Worklark erfasst die App im Vordergrund, wann immer Sie am Computer sind, mit oder ohne Projekt.</translation>
    </message>
</context>
<context>
    <name>wl::AskCard</name>
    <message numerus="yes">
        <source>%n calls on your phone to sort</source>
        <translation>
            <numerusform>%n Anruf auf Ihrem Telefon zuzuordnen</numerusform>
            <numerusform>%n Anrufe auf Ihrem Telefon zuzuordnen</numerusform>
        </translation>
    </message>
    <message>
        <source>Other project</source>
        <translation>Anderes Projekt</translation>
    </message>
    <message>
        <source>Not work</source>
        <translation>Keine Arbeit</translation>
    </message>
</context>
<context>
    <name>wl::Asks</name>
    <message>
        <source>%1 call</source>
        <translation>%1-Anruf</translation>
    </message>
    <message>
        <source>Call with %1</source>
        <translation>Anruf mit %1</translation>
    </message>
</context>
<context>
    <name>wl::AwayCard</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes, count it</source>
        <translation>Ja, erfassen</translation>
    </message>
    <message>
        <source>You were away %1</source>
        <translation>Sie waren %1 abwesend</translation>
    </message>
    <message>
        <source>%1 – %2, during %3. Count this time?</source>
        <translation>%1 – %2, bei %3. Diese Zeit erfassen?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>diesem Projekt</translation>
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
        <translation>Später</translation>
    </message>
    <message>
        <source>Taking one</source>
        <translation>Mache ich</translation>
    </message>
</context>
<context>
    <name>wl::BudgetAlerts</name>
    <message>
        <source>%1 is over its %2 days</source>
        <translation>%1 hat seine %2 Tage überschritten</translation>
    </message>
    <message>
        <source>You&apos;ve now worked %1 days on it. Time to talk to the client, or to wrap up.</source>
        <translation>Sie haben jetzt %1 Tage daran gearbeitet. Zeit, mit dem Kunden zu sprechen oder abzuschließen.</translation>
    </message>
    <message>
        <source>%1: %2 of %3 days</source>
        <translation>%1: %2 von %3 Tagen</translation>
    </message>
    <message>
        <source>That&apos;s 80% of the days agreed. Good moment to check how much is left to do.</source>
        <translation>Das sind 80 % der vereinbarten Tage. Ein guter Moment, um zu prüfen, wie viel noch zu tun ist.</translation>
    </message>
    <message>
        <source>Open Worklark to see where the time went.</source>
        <translation>Öffnen Sie Worklark, um zu sehen, wohin die Zeit gegangen ist.</translation>
    </message>
    <message>
        <source>%1 is over budget</source>
        <translation>%1 hat das Budget überschritten</translation>
    </message>
    <message>
        <source>%1 is at 80% of its budget</source>
        <translation>%1 hat 80 % des Budgets erreicht</translation>
    </message>
</context>
<context>
    <name>wl::BugReportSheet</name>
    <message>
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Tell what happened; Worklark adds the version and your system so you don&apos;t have to.</source>
        <translation>Beschreiben Sie, was passiert ist; Worklark fügt die Version und Ihr System selbst hinzu.</translation>
    </message>
    <message>
        <source>What happened?</source>
        <translation>Was ist passiert?</translation>
    </message>
    <message>
        <source>What did you expect instead? (optional)</source>
        <translation>Was haben Sie stattdessen erwartet? (optional)</translation>
    </message>
    <message>
        <source>Attach Worklark&apos;s log of what it saw in your apps</source>
        <translation>Worklarks Protokoll dessen anhängen, was es in Ihren Apps gesehen hat</translation>
    </message>
    <message>
        <source>Attach the latest crash report (%1)</source>
        <translation>Den neuesten Absturzbericht anhängen (%1)</translation>
    </message>
    <message>
        <source>Your email, if you&apos;d like a reply (optional)</source>
        <translation>Ihre E-Mail-Adresse, falls Sie eine Antwort möchten (optional)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Sending…</source>
        <translation>Wird gesendet…</translation>
    </message>
    <message>
        <source>Sent. Thank you!</source>
        <translation>Gesendet. Vielen Dank!</translation>
    </message>
    <message>
        <source>Couldn&apos;t send it just now. The report is copied, so you can paste it into an email to %1.</source>
        <translation>Das Senden hat gerade nicht geklappt. Der Bericht wurde kopiert, Sie können ihn also in eine E-Mail an %1 einfügen.</translation>
    </message>
</context>
<context>
    <name>wl::CalendarView</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Go to this month</source>
        <translation>Zu diesem Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
</context>
<context>
    <name>wl::CalendarWatcher</name>
    <message>
        <source>Calendar event</source>
        <translation>Kalendertermin</translation>
    </message>
</context>
<context>
    <name>wl::Celebration</name>
    <message>
        <source>Let&apos;s go</source>
        <translation>Los geht&apos;s</translation>
    </message>
</context>
<context>
    <name>wl::ClientView</name>
    <message>
        <source>Delete client</source>
        <translation>Kunden löschen</translation>
    </message>
    <message>
        <source>Client name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Name of the person you work with</source>
        <translation>Name Ihrer Ansprechperson</translation>
    </message>
    <message>
        <source>For invoices and summaries</source>
        <translation>Für Rechnungen und Zusammenfassungen</translation>
    </message>
    <message>
        <source>Address, VAT number, anything useful</source>
        <translation>Adresse, USt-IdNr., alles Nützliche</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Usual rate</source>
        <translation>Üblicher Satz</translation>
    </message>
    <message>
        <source>Per hour</source>
        <translation>Pro Stunde</translation>
    </message>
    <message>
        <source>Per day</source>
        <translation>Pro Tag</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ Stunde</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ Tag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>Projects for %1 use it unless they have their own.</source>
        <translation>Projekte für %1 verwenden ihn, sofern sie keinen eigenen haben.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>No projects yet. Link one from its page: the Add client button under its name.</source>
        <translation>Noch keine Projekte. Verknüpfen Sie eines auf seiner Seite: mit der Schaltfläche „Kunde hinzufügen“ unter seinem Namen.</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Delete “%1”?</source>
        <translation>„%1“ löschen?</translation>
    </message>
    <message>
        <source>Its projects and their hours stay; they just won&apos;t have a client.</source>
        <translation>Seine Projekte und deren Stunden bleiben erhalten; sie haben nur keinen Kunden mehr.</translation>
    </message>
    <message>
        <source>All clients</source>
        <translation>Alle Kunden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Logo bearbeiten…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Delete client…</source>
        <translation>Kunden löschen…</translation>
    </message>
</context>
<context>
    <name>wl::ClientsView</name>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 Projekt</translation>
    </message>
    <message>
        <source>No clients yet</source>
        <translation>Noch keine Kunden</translation>
    </message>
    <message>
        <source>Add the people and companies you work for. Link projects to them, give them a rate once, and see over the months and years what each one brings in.</source>
        <translation>Fügen Sie die Personen und Firmen hinzu, für die Sie arbeiten. Verknüpfen Sie Projekte mit ihnen, legen Sie einmal einen Satz fest und sehen Sie über Monate und Jahre, was jeder einbringt.</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DataFileAlerts</name>
    <message>
        <source>Worklark couldn&apos;t read its data</source>
        <translation>Worklark konnte seine Daten nicht lesen</translation>
    </message>
    <message>
        <source>Nothing was deleted: the old file is kept at %1.</source>
        <translation>Es wurde nichts gelöscht: Die alte Datei liegt unter %1.</translation>
    </message>
    <message>
        <source>Worklark couldn&apos;t save your data</source>
        <translation>Worklark konnte Ihre Daten nicht speichern</translation>
    </message>
    <message>
        <source>%1 (%2). Worklark keeps your changes while it runs and tries again with every change.</source>
        <translation>%1 (%2). Worklark behält Ihre Änderungen, solange es läuft, und versucht es bei jeder Änderung erneut.</translation>
    </message>
</context>
<context>
    <name>wl::DayDetail</name>
    <message>
        <source>%1 worked · 1 project</source>
        <translation>%1 gearbeitet · 1 Projekt</translation>
    </message>
    <message>
        <source>Nothing counted on %1.</source>
        <translation>Am %1 nichts erfasst.</translation>
    </message>
    <message>
        <source>Sessions</source>
        <translation>Sitzungen</translation>
    </message>
    <message numerus="yes">
        <source>%1 worked · %n projects</source>
        <translation>
            <numerusform>%1 gearbeitet · %n Projekt</numerusform>
            <numerusform>%1 gearbeitet · %n Projekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::DayStrip</name>
    <message>
        <source>Nothing counted yet today</source>
        <translation>Heute noch nichts erfasst</translation>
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
        <translation>Noch keinem Projekt zugeordnet</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>%1 – %2 · %3</source>
        <translation>%1 – %2 · %3</translation>
    </message>
    <message>
        <source>Forgot to say which project? Add the time here.</source>
        <translation>Vergessen, das Projekt anzugeben? Fügen Sie die Zeit hier hinzu.</translation>
    </message>
    <message>
        <source>Everything you did yesterday is on a project.</source>
        <translation>Alles, was Sie gestern getan haben, ist einem Projekt zugeordnet.</translation>
    </message>
    <message>
        <source>Everything you did today is on a project.</source>
        <translation>Alles, was Sie heute getan haben, ist einem Projekt zugeordnet.</translation>
    </message>
</context>
<context>
    <name>wl::ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Export: summary as PDF, spreadsheet or text</source>
        <translation>Exportieren: Zusammenfassung als PDF, Tabelle oder Text</translation>
    </message>
    <message>
        <source>Export as a spreadsheet</source>
        <translation>Als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Summary as PDF…</source>
        <translation>Zusammenfassung als PDF…</translation>
    </message>
    <message>
        <source>Spreadsheet (CSV)…</source>
        <translation>Tabelle (CSV)…</translation>
    </message>
    <message>
        <source>Copy summary</source>
        <translation>Zusammenfassung kopieren</translation>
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
        <translation>Morgenrückblick</translation>
    </message>
    <message>
        <source>Each morning, how long you were at your computer yesterday.</source>
        <translation>Jeden Morgen, wie lange Sie gestern am Computer waren.</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Pausenerinnerung</translation>
    </message>
    <message>
        <source>A gentle nudge after two hours at your computer.</source>
        <translation>Ein sanfter Hinweis nach zwei Stunden am Computer.</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <source>Work in rounds with short breaks in between.</source>
        <translation>Arbeiten Sie in Runden mit kurzen Pausen dazwischen.</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Hilfs-Apps</translation>
    </message>
    <message>
        <source>The file manager counts too, as do Firefox or Claude once you add them, and Worklark checks you&apos;re still working.</source>
        <translation>Der Dateimanager zählt auch, ebenso Firefox oder Claude, sobald Sie sie hinzufügen, und Worklark prüft, ob Sie noch arbeiten.</translation>
    </message>
    <message>
        <source>Calls and meetings</source>
        <translation>Anrufe und Besprechungen</translation>
    </message>
    <message>
        <source>In Zoom, Teams or Meet, a small card asks which project.</source>
        <translation>In Zoom, Teams oder Meet fragt eine kleine Karte nach dem Projekt.</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Track hours together, with up to five people.</source>
        <translation>Stunden gemeinsam erfassen, mit bis zu fünf Personen.</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark empfehlen</translation>
    </message>
    <message>
        <source>Friends get 10% off, and you earn credit.</source>
        <translation>Freunde erhalten 10 % Rabatt, und Sie erhalten Guthaben.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>wl::FinderChip</name>
    <message>
        <source>Always counts</source>
        <translation>Zählt immer</translation>
    </message>
    <message>
        <source>Finding and moving files is part of the work, so the file manager counts on every project</source>
        <translation>Dateien suchen und verschieben gehört zur Arbeit, daher zählt der Dateimanager bei jedem Projekt</translation>
    </message>
</context>
<context>
    <name>wl::FinishSheet</name>
    <message>
        <source>1 day</source>
        <translation>1 Tag</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 Tage</translation>
    </message>
    <message>
        <source>You worked **%1** on it</source>
        <translation>Sie haben **%1** daran gearbeitet</translation>
    </message>
    <message>
        <source>, between %1 and %2</source>
        <translation>, zwischen %1 und %2</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 you planned.</source>
        <translation>Sie waren in **%1** fertig, genau die geplanten %2.</translation>
    </message>
    <message>
        <source>You finished in **%1**, right on the %2 agreed.</source>
        <translation>Sie waren in **%1** fertig, genau die vereinbarten %2.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Sie waren in **%1** statt der geplanten %2 fertig, daher brachte jeder Tag **%3** statt %4.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 you planned, so each day earned **%3** instead of %4.</source>
        <translation>Es dauerte **%1** statt der geplanten %2, daher brachte jeder Tag **%3** statt %4.</translation>
    </message>
    <message>
        <source>You finished in **%1** instead of the %2 agreed. Billing the agreed days, each day worked earned **%3**.</source>
        <translation>Sie waren in **%1** statt der vereinbarten %2 fertig. Bei Abrechnung der vereinbarten Tage brachte jeder gearbeitete Tag **%3**.</translation>
    </message>
    <message>
        <source>It took **%1** instead of the %2 agreed. Those extra %3 are worth **%4** at your day rate, so it may be worth billing them.</source>
        <translation>Es dauerte **%1** statt der vereinbarten %2. Die zusätzlichen %3 sind zu Ihrem Tagessatz **%4** wert, es kann sich also lohnen, sie abzurechnen.</translation>
    </message>
    <message>
        <source>Worked</source>
        <translation>Gearbeitet</translation>
    </message>
    <message>
        <source>Fixed fee</source>
        <translation>Pauschalhonorar</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>Earned per day</source>
        <translation>Verdienst pro Tag</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tagessatz</translation>
    </message>
    <message>
        <source>Agreed</source>
        <translation>Vereinbart</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Satz</translation>
    </message>
    <message>
        <source>%1 / hour</source>
        <translation>%1 / Stunde</translation>
    </message>
    <message>
        <source>Earned per hour</source>
        <translation>Verdienst pro Stunde</translation>
    </message>
    <message>
        <source>From – to</source>
        <translation>Von – bis</translation>
    </message>
    <message>
        <source>Finished!</source>
        <translation>Abgeschlossen!</translation>
    </message>
    <message>
        <source>Well done!</source>
        <translation>Gut gemacht!</translation>
    </message>
    <message>
        <source>%1 is finished.</source>
        <translation>%1 ist abgeschlossen.</translation>
    </message>
    <message>
        <source>Keep it open</source>
        <translation>Offen lassen</translation>
    </message>
    <message>
        <source>Undo: the project goes back to your open projects</source>
        <translation>Rückgängig: Das Projekt kehrt zu Ihren offenen Projekten zurück</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>wl::Focus</name>
    <message>
        <source>Time for a longer break</source>
        <translation>Zeit für eine längere Pause</translation>
    </message>
    <message>
        <source>Time for a break</source>
        <translation>Zeit für eine Pause</translation>
    </message>
    <message>
        <source>Break&apos;s over</source>
        <translation>Pause vorbei</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes. Stand up, look away from the screen.</source>
        <translation>
            <numerusform>%n Minute. Stehen Sie auf und schauen Sie vom Bildschirm weg.</numerusform>
            <numerusform>%n Minuten. Stehen Sie auf und schauen Sie vom Bildschirm weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Click to start the next %n minutes.</source>
        <translation>
            <numerusform>Klicken, um die nächste %n Minute zu starten.</numerusform>
            <numerusform>Klicken, um die nächsten %n Minuten zu starten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FocusLine</name>
    <message>
        <source>Break&apos;s over</source>
        <translation>Pause vorbei</translation>
    </message>
    <message>
        <source>Focus %1 min</source>
        <translation>Fokus %1 min</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Take your break now</source>
        <translation>Jetzt Pause machen</translation>
    </message>
    <message>
        <source>Stop the focus timer</source>
        <translation>Fokus-Timer beenden</translation>
    </message>
    <message>
        <source>Skip the break</source>
        <translation>Pause überspringen</translation>
    </message>
    <message numerus="yes">
        <source>Focus for %n minutes, then take a break</source>
        <translation>
            <numerusform>%n Minute fokussieren, dann Pause machen</numerusform>
            <numerusform>%n Minuten fokussieren, dann Pause machen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::FoldButton</name>
    <message>
        <source>Fold</source>
        <translation>Einklappen</translation>
    </message>
    <message>
        <source>Unfold</source>
        <translation>Ausklappen</translation>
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
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Willkommen bei Worklark</translation>
    </message>
    <message>
        <source>What&apos;s your name?</source>
        <translation>Wie heißen Sie?</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ihr Name</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Umzug von einem anderen Computer? Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>A few things Worklark does</source>
        <translation>Einiges, was Worklark kann</translation>
    </message>
    <message>
        <source>You can change all of this later in Settings.</source>
        <translation>All das können Sie später in den Einstellungen ändern.</translation>
    </message>
    <message>
        <source>Now go and do some good work.</source>
        <translation>Und jetzt an die Arbeit – viel Erfolg.</translation>
    </message>
</context>
<context>
    <name>wl::GroupIconPicker</name>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Choose an image for %1</source>
        <translation>Bild für %1 wählen</translation>
    </message>
</context>
<context>
    <name>wl::GroupView</name>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>%1 %2, across 1 project</source>
        <translation>%1 %2, in 1 Projekt</translation>
    </message>
    <message>
        <source>Change the icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source>Group name</source>
        <translation>Gruppenname</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>No projects yet. New projects here start at this group&apos;s rate.</source>
        <translation>Noch keine Projekte. Neue Projekte hier beginnen mit dem Satz dieser Gruppe.</translation>
    </message>
    <message numerus="yes">
        <source>%1 %2, across %n projects</source>
        <translation>
            <numerusform>%1 %2, in %n Projekt</numerusform>
            <numerusform>%1 %2, in %n Projekten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::GroupsPage</name>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>1 project</source>
        <translation>1 Projekt</translation>
    </message>
    <message>
        <source>No groups yet</source>
        <translation>Noch keine Gruppen</translation>
    </message>
    <message>
        <source>Groups keep related projects together, like a channel you keep making videos for. Projects for a client are already together under Clients.</source>
        <translation>Gruppen halten zusammengehörige Projekte beisammen, etwa einen Kanal, für den Sie regelmäßig Videos machen. Projekte eines Kunden sind bereits unter „Kunden“ zusammengefasst.</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message numerus="yes">
        <source>%n projects</source>
        <translation>
            <numerusform>%n Projekt</numerusform>
            <numerusform>%n Projekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::HeadlineNumber</name>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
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
        <translation>1 Auftrag</translation>
    </message>
    <message>
        <source>Your jobs take about as long as you sell them (%1).</source>
        <translation>Ihre Aufträge dauern etwa so lange, wie Sie sie verkaufen (%1).</translation>
    </message>
    <message>
        <source>On average your jobs take %1% longer than sold (%2). Worth adding to your next quote.</source>
        <translation>Im Schnitt dauern Ihre Aufträge %1 % länger als verkauft (%2). Das lohnt sich beim nächsten Angebot einzurechnen.</translation>
    </message>
    <message>
        <source>On average your jobs take %1% less time than sold (%2).</source>
        <translation>Im Schnitt dauern Ihre Aufträge %1 % weniger lange als verkauft (%2).</translation>
    </message>
    <message>
        <source>How long jobs really take</source>
        <translation>Wie lange Aufträge wirklich dauern</translation>
    </message>
    <message>
        <source>%1 sold</source>
        <translation>%1 verkauft</translation>
    </message>
    <message>
        <source>%1 real</source>
        <translation>%1 tatsächlich</translation>
    </message>
    <message numerus="yes">
        <source>%n jobs</source>
        <translation>
            <numerusform>%n Auftrag</numerusform>
            <numerusform>%n Aufträge</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::Loading</name>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>wl::LogoButton</name>
    <message>
        <source>Move, zoom, change or remove the logo</source>
        <translation>Logo verschieben, zoomen, ändern oder entfernen</translation>
    </message>
    <message>
        <source>Add a logo: click, or drop an image here</source>
        <translation>Logo hinzufügen: klicken oder ein Bild hierher ziehen</translation>
    </message>
    <message>
        <source>Edit the logo</source>
        <translation>Logo bearbeiten</translation>
    </message>
    <message>
        <source>Add a logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Logo für %1 wählen</translation>
    </message>
    <message>
        <source>Edit Logo…</source>
        <translation>Logo bearbeiten…</translation>
    </message>
    <message>
        <source>Choose Logo…</source>
        <translation>Logo wählen…</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
</context>
<context>
    <name>wl::LogoEditor</name>
    <message>
        <source>No logo</source>
        <translation>Kein Logo</translation>
    </message>
    <message>
        <source>Logo for %1</source>
        <translation>Logo für %1</translation>
    </message>
    <message>
        <source>Choose Image…</source>
        <translation>Bild wählen…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Remove Logo</source>
        <translation>Logo entfernen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Drag to move it, slide or pinch to zoom.</source>
        <translation>Zum Verschieben ziehen, zum Zoomen wischen oder zusammenziehen.</translation>
    </message>
    <message>
        <source>Choose a logo for %1</source>
        <translation>Logo für %1 wählen</translation>
    </message>
</context>
<context>
    <name>wl::MainWindow</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Worklark</source>
        <translation>Worklark</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark beenden</translation>
    </message>
    <message>
        <source>&amp;Worklark</source>
        <translation>&amp;Worklark</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Willkommen bei Worklark</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
</context>
<context>
    <name>wl::MainWindowSheets</name>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>New in Worklark</source>
        <translation>Neu in Worklark</translation>
    </message>
    <message>
        <source>Plus a few things you might have missed.</source>
        <translation>Dazu einiges, das Sie vielleicht verpasst haben.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Join %1?</source>
        <translation>%1 beitreten?</translation>
    </message>
    <message>
        <source>%1 invited you.</source>
        <translation>%1 hat Sie eingeladen.</translation>
    </message>
    <message>
        <source>Everyone in it sees your name and email. Its leaders see the hours you track on its projects.</source>
        <translation>Alle im Team sehen Ihren Namen und Ihre E-Mail-Adresse. Die Leitung sieht die Stunden, die Sie für seine Projekte erfassen.</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>wl::MenuBarExtra</name>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark öffnen</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark beenden</translation>
    </message>
</context>
<context>
    <name>wl::MenuView</name>
    <message>
        <source>Switch to</source>
        <translation>Wechseln zu</translation>
    </message>
    <message>
        <source>Start on</source>
        <translation>Starten mit</translation>
    </message>
    <message>
        <source>Other project…</source>
        <translation>Anderes Projekt…</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark öffnen</translation>
    </message>
    <message>
        <source>Add time: a call, a meeting</source>
        <translation>Zeit hinzufügen: Anruf, Besprechung</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message>
        <source>Email support…</source>
        <translation>Support per E-Mail…</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hilfe zu Worklark</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Quit Worklark</source>
        <translation>Worklark beenden</translation>
    </message>
</context>
<context>
    <name>wl::MonthlyChart</name>
    <message>
        <source>Per month</source>
        <translation>Pro Monat</translation>
    </message>
    <message>
        <source>Best: %1 · %2</source>
        <translation>Bester: %1 · %2</translation>
    </message>
    <message>
        <source>Average: %1 a month</source>
        <translation>Durchschnitt: %1 pro Monat</translation>
    </message>
</context>
<context>
    <name>wl::MoreInfo</name>
    <message>
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
</context>
<context>
    <name>wl::NamingSheet</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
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
        <translation>Falsches Projekt?</translation>
    </message>
</context>
<context>
    <name>wl::NowCard</name>
    <message>
        <source>In %1</source>
        <translation>In %1</translation>
    </message>
    <message>
        <source>Starts when you open a project&apos;s work app</source>
        <translation>Startet, wenn Sie eine Arbeits-App eines Projekts öffnen</translation>
    </message>
    <message>
        <source>Give a project its work apps to begin</source>
        <translation>Geben Sie einem Projekt seine Arbeits-Apps, um zu beginnen</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Keine Erfassung</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Dieses Projekt beenden</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Start…</source>
        <translation>Starten…</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 heute</translation>
    </message>
</context>
<context>
    <name>wl::OverviewView</name>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>No time counted %1 yet. Open one of your work apps and Worklark asks which project to start.</source>
        <translation>Es wurde %1 noch keine Zeit erfasst. Öffnen Sie eine Ihrer Arbeits-Apps, und Worklark fragt, welches Projekt gestartet werden soll.</translation>
    </message>
    <message>
        <source>Only the latest day</source>
        <translation>Nur der letzte Tag</translation>
    </message>
    <message>
        <source>Earlier days</source>
        <translation>Frühere Tage</translation>
    </message>
    <message>
        <source>Projects %1</source>
        <translation>Projekte %1</translation>
    </message>
</context>
<context>
    <name>wl::Palette</name>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
</context>
<context>
    <name>wl::PayCard</name>
    <message>
        <source>Pay</source>
        <translation>Vergütung</translation>
    </message>
    <message>
        <source>Use own rate</source>
        <translation>Eigenen Satz verwenden</translation>
    </message>
    <message>
        <source>Hourly rate</source>
        <translation>Stundensatz</translation>
    </message>
    <message>
        <source>/ hour</source>
        <translation>/ Stunde</translation>
    </message>
    <message>
        <source>Working day</source>
        <translation>Arbeitstag</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Day rate</source>
        <translation>Tagessatz</translation>
    </message>
    <message>
        <source>/ day</source>
        <translation>/ Tag</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Using %1&apos;s rate</source>
        <translation>Satz von %1 wird verwendet</translation>
    </message>
    <message>
        <source>Days agreed</source>
        <translation>Vereinbarte Tage</translation>
    </message>
    <message>
        <source>Empty means no limit</source>
        <translation>Leer bedeutet keine Begrenzung</translation>
    </message>
    <message>
        <source>Days planned</source>
        <translation>Geplante Tage</translation>
    </message>
    <message>
        <source>Use %1&apos;s rate</source>
        <translation>Satz von %1 verwenden</translation>
    </message>
</context>
<context>
    <name>wl::PeriodMenu</name>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
</context>
<context>
    <name>wl::PeriodTile</name>
    <message>
        <source>Choose the period</source>
        <translation>Zeitraum wählen</translation>
    </message>
</context>
<context>
    <name>wl::PhaseDetail</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Planned</source>
        <translation>Geplant</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Working on this now</source>
        <translation>Wird gerade bearbeitet</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Jetzt daran arbeiten</translation>
    </message>
    <message>
        <source>No apps yet. Add the apps this part is done in, or pick it by hand when you start on it. The project&apos;s own apps stay as they are.</source>
        <translation>Noch keine Apps. Fügen Sie die Apps hinzu, in denen dieser Teil erledigt wird, oder wählen Sie ihn beim Start von Hand. Die Apps des Projekts selbst bleiben unverändert.</translation>
    </message>
    <message>
        <source>Using one of these moves %1 into %2.</source>
        <translation>Die Nutzung einer dieser Apps versetzt %1 in die Phase %2.</translation>
    </message>
    <message>
        <source>the project</source>
        <translation>das Projekt</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Remove %1 from %2</source>
        <translation>%1 aus %2 entfernen</translation>
    </message>
    <message>
        <source>%1 sites:</source>
        <translation>%1-Websites:</translation>
    </message>
    <message>
        <source>like example.com</source>
        <translation>z. B. example.com</translation>
    </message>
    <message>
        <source>Add a site</source>
        <translation>Website hinzufügen</translation>
    </message>
    <message>
        <source>Sub-phases:</source>
        <translation>Unterphasen:</translation>
    </message>
    <message>
        <source>Smaller parts, like Storyboarding or Colour grading:</source>
        <translation>Kleinere Teile, etwa Storyboard oder Farbkorrektur:</translation>
    </message>
    <message>
        <source>Add sub-phase</source>
        <translation>Unterphase hinzufügen</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Aus diesem Projekt entfernen</translation>
    </message>
    <message>
        <source>New part of %1</source>
        <translation>Neuer Teil von %1</translation>
    </message>
</context>
<context>
    <name>wl::PhasePicker</name>
    <message>
        <source>Not in a phase</source>
        <translation>Keine Phase</translation>
    </message>
</context>
<context>
    <name>wl::PhaseQuestion</name>
    <message>
        <source>Which phase was this %1?</source>
        <translation>Welche Phase war das: %1?</translation>
    </message>
    <message>
        <source>Filed under %1</source>
        <translation>Abgelegt unter %1</translation>
    </message>
</context>
<context>
    <name>wl::PhaseSwitcher</name>
    <message>
        <source>Which phase?</source>
        <translation>Welche Phase?</translation>
    </message>
    <message>
        <source>Which part of %1 you&apos;re working on</source>
        <translation>An welchem Teil von %1 Sie arbeiten</translation>
    </message>
    <message>
        <source>Worklark can&apos;t tell from the apps which part of %1 this is</source>
        <translation>Worklark erkennt an den Apps nicht, welcher Teil von %1 das ist</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Which phase is this?</source>
        <translation>Welche Phase ist das?</translation>
    </message>
</context>
<context>
    <name>wl::PhasesCard</name>
    <message>
        <source>For productions with several parts, like pre-production, the shoot and the edit. Worklark sorts your time into each part by the apps you use, so afterwards you see what each part took. Most projects don&apos;t need this.</source>
        <translation>Für Produktionen mit mehreren Teilen, etwa Vorproduktion, Dreh und Schnitt. Worklark ordnet Ihre Zeit anhand der verwendeten Apps den einzelnen Teilen zu, sodass Sie danach sehen, was jeder Teil gekostet hat. Die meisten Projekte brauchen das nicht.</translation>
    </message>
    <message>
        <source>Turn on with a template…</source>
        <translation>Mit einer Vorlage einschalten…</translation>
    </message>
    <message>
        <source>Your phases</source>
        <translation>Ihre Phasen</translation>
    </message>
    <message>
        <source>New phase…</source>
        <translation>Neue Phase…</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>Add phase</source>
        <translation>Phase hinzufügen</translation>
    </message>
    <message>
        <source>From a template…</source>
        <translation>Aus einer Vorlage…</translation>
    </message>
    <message>
        <source>Turn off phases for this project</source>
        <translation>Phasen für dieses Projekt ausschalten</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Work on this now</source>
        <translation>Jetzt daran arbeiten</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove from this project</source>
        <translation>Aus diesem Projekt entfernen</translation>
    </message>
    <message>
        <source>Time in apps none of the phases has. Click a session in Recent work to give it a phase.</source>
        <translation>Zeit in Apps, die keiner Phase gehören. Klicken Sie unter „Letzte Arbeit“ auf eine Sitzung, um ihr eine Phase zuzuweisen.</translation>
    </message>
    <message>
        <source>Not in a phase</source>
        <translation>Keine Phase</translation>
    </message>
    <message>
        <source>New phase</source>
        <translation>Neue Phase</translation>
    </message>
</context>
<context>
    <name>wl::PhoneCallsRow</name>
    <message>
        <source>More about phone calls</source>
        <translation>Mehr zu Telefonanrufen</translation>
    </message>
    <message>
        <source>Latest call that reached this computer: %1.</source>
        <translation>Letzter Anruf, der diesen Computer erreicht hat: %1.</translation>
    </message>
    <message>
        <source>No calls have reached this computer since you turned this on.</source>
        <translation>Seit dem Einschalten hat kein Anruf diesen Computer erreicht.</translation>
    </message>
    <message>
        <source>Calls on your Android phone reach this computer through KDE Connect, while both run and are paired. KDE Connect tells when a call rings, not when it ends: a call ends when you&apos;re back at this computer. For a call that has to be counted, use Add time in the tray menu and pick Phone call. Calls shorter than a minute, or that come in more than an hour after they ended, aren&apos;t asked about.</source>
        <translation>Anrufe auf Ihrem Android-Telefon erreichen diesen Computer über KDE Connect, solange beide laufen und gekoppelt sind. KDE Connect meldet, wann ein Anruf klingelt, nicht wann er endet: Ein Anruf endet, wenn Sie wieder an diesem Computer sind. Für einen Anruf, der erfasst werden soll, verwenden Sie „Zeit hinzufügen“ im Tray-Menü und wählen „Telefonat“. Anrufe unter einer Minute oder solche, die mehr als eine Stunde nach ihrem Ende eintreffen, werden nicht abgefragt.</translation>
    </message>
    <message>
        <source>**What Worklark reads:** from each call only when it rang, was answered or was missed, the number and the name your phone shares. Never what was said, your messages, photos, mail or files. The calls of the last day are kept in Worklark&apos;s own data folder, and nothing leaves this computer.</source>
        <translation>**Was Worklark liest:** von jedem Anruf nur, wann er klingelte, angenommen wurde oder verpasst wurde, die Nummer und den Namen, den Ihr Telefon mitteilt. Nie, was gesagt wurde, Ihre Nachrichten, Fotos, E-Mails oder Dateien. Die Anrufe des letzten Tages bleiben in Worklarks eigenem Datenordner, und nichts verlässt diesen Computer.</translation>
    </message>
    <message>
        <source>GSConnect runs, but it tells other programs nothing about calls, so none can be asked about. KDE Connect does: install it (the kdeconnect package) in place of GSConnect and pair your phone with it.</source>
        <translation>GSConnect läuft, teilt anderen Programmen aber nichts über Anrufe mit, daher kann nach keinem gefragt werden. KDE Connect tut es: Installieren Sie es (das Paket kdeconnect) anstelle von GSConnect und koppeln Sie Ihr Telefon damit.</translation>
    </message>
    <message>
        <source>KDE Connect isn&apos;t running, so no calls on your phone can be asked about. Install KDE Connect (the kdeconnect package) and the KDE Connect app on your Android phone, then pair the two.</source>
        <translation>KDE Connect läuft nicht, daher kann nach keinem Anruf auf Ihrem Telefon gefragt werden. Installieren Sie KDE Connect (das Paket kdeconnect) und die KDE-Connect-App auf Ihrem Android-Telefon und koppeln Sie beide.</translation>
    </message>
    <message>
        <source>KDE Connect runs, but no phone is paired with it. Pair your phone in KDE Connect&apos;s settings.</source>
        <translation>KDE Connect läuft, aber kein Telefon ist damit gekoppelt. Koppeln Sie Ihr Telefon in den Einstellungen von KDE Connect.</translation>
    </message>
</context>
<context>
    <name>wl::ProfilePhotoArea</name>
    <message>
        <source>Choose a photo of yourself</source>
        <translation>Wählen Sie ein Foto von sich</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Drag the photo to place it</source>
        <translation>Ziehen Sie das Foto, um es zu platzieren</translation>
    </message>
    <message>
        <source>Remove photo</source>
        <translation>Foto entfernen</translation>
    </message>
    <message>
        <source>Change the photo</source>
        <translation>Foto ändern</translation>
    </message>
    <message>
        <source>Add a photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Choose another photo</source>
        <translation>Anderes Foto wählen</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
</context>
<context>
    <name>wl::ProfileSheet</name>
    <message>
        <source>Your profile</source>
        <translation>Ihr Profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Your full name</source>
        <translation>Ihr vollständiger Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Your teams see your name and photo. Nothing else about you.</source>
        <translation>Ihre Teams sehen Ihren Namen und Ihr Foto. Sonst nichts über Sie.</translation>
    </message>
    <message>
        <source>Your name and photo stay on this computer.</source>
        <translation>Ihr Name und Ihr Foto bleiben auf diesem Computer.</translation>
    </message>
    <message>
        <source>Sign in to share your name and photo with your teams…</source>
        <translation>Anmelden, um Namen und Foto mit Ihren Teams zu teilen…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectChooser</name>
    <message>
        <source>Choose a project</source>
        <translation>Projekt wählen</translation>
    </message>
</context>
<context>
    <name>wl::ProjectList</name>
    <message>
        <source>Search projects, clients or groups</source>
        <translation>Projekte, Kunden oder Gruppen suchen</translation>
    </message>
    <message>
        <source>Show one client or group</source>
        <translation>Einen Kunden oder eine Gruppe anzeigen</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Alle Projekte anzeigen</translation>
    </message>
    <message>
        <source>All projects</source>
        <translation>Alle Projekte</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Weitere Projekte</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt</translation>
    </message>
    <message>
        <source>No open projects here</source>
        <translation>Hier keine offenen Projekte</translation>
    </message>
    <message>
        <source>No project called “%1”</source>
        <translation>Kein Projekt namens „%1“</translation>
    </message>
</context>
<context>
    <name>wl::ProjectMenu</name>
    <message>
        <source>Delete project…</source>
        <translation>Projekt löschen…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Rename project</source>
        <translation>Projekt umbenennen</translation>
    </message>
    <message>
        <source>Move to group</source>
        <translation>In Gruppe verschieben</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>New group…</source>
        <translation>Neue Gruppe…</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Aus dem Archiv holen</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archivieren</translation>
    </message>
    <message>
        <source>Shared by %1</source>
        <translation>Geteilt von %1</translation>
    </message>
    <message>
        <source>Share with team</source>
        <translation>Mit Team teilen</translation>
    </message>
    <message>
        <source>Not shared</source>
        <translation>Nicht geteilt</translation>
    </message>
</context>
<context>
    <name>wl::ProjectView</name>
    <message>
        <source>Opening one of these asks whether to start %1.</source>
        <translation>Beim Öffnen einer dieser Apps wird gefragt, ob %1 gestartet werden soll.</translation>
    </message>
    <message>
        <source>Counted only while %1 is running. Click a browser to choose which websites count.</source>
        <translation>Wird nur erfasst, während %1 läuft. Klicken Sie auf einen Browser, um zu wählen, welche Websites zählen.</translation>
    </message>
    <message>
        <source>Recent work</source>
        <translation>Letzte Arbeit</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Its hours are kept. It won&apos;t ask to start when its apps open.</source>
        <translation>Seine Stunden bleiben erhalten. Beim Öffnen seiner Apps wird nicht mehr gefragt, ob es gestartet werden soll.</translation>
    </message>
    <message>
        <source>See summary</source>
        <translation>Zusammenfassung ansehen</translation>
    </message>
    <message>
        <source>Unarchive</source>
        <translation>Aus dem Archiv holen</translation>
    </message>
    <message>
        <source>Project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>The client this work is for</source>
        <translation>Der Kunde, für den diese Arbeit ist</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Vergütung</translation>
    </message>
    <message>
        <source>Work apps</source>
        <translation>Arbeits-Apps</translation>
    </message>
    <message>
        <source>Helper apps</source>
        <translation>Hilfs-Apps</translation>
    </message>
    <message>
        <source>Recognised as</source>
        <translation>Erkannt als</translation>
    </message>
    <message>
        <source>Phases</source>
        <translation>Phasen</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Add client</source>
        <translation>Kunde hinzufügen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>When one of these is open in a work app, Worklark knows it&apos;s this project and doesn&apos;t ask. Remove one it got wrong.</source>
        <translation>Wenn eines davon in einer Arbeits-App offen ist, weiß Worklark, dass es dieses Projekt ist, und fragt nicht. Entfernen Sie falsch zugeordnete Einträge.</translation>
    </message>
    <message>
        <source>Forget %1</source>
        <translation>%1 vergessen</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Finish project</source>
        <translation>Projekt abschließen</translation>
    </message>
    <message>
        <source>Mark this project as done and see how it went</source>
        <translation>Dieses Projekt als erledigt markieren und sehen, wie es lief</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Stop this project</source>
        <translation>Dieses Projekt beenden</translation>
    </message>
    <message>
        <source>Start counting this project now</source>
        <translation>Erfassung dieses Projekts jetzt starten</translation>
    </message>
    <message>
        <source>Delete project and its hours</source>
        <translation>Projekt und seine Stunden löschen</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>No client</source>
        <translation>Kein Kunde</translation>
    </message>
    <message>
        <source>New client…</source>
        <translation>Neuer Kunde…</translation>
    </message>
</context>
<context>
    <name>wl::ProjectsPage</name>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Nothing archived</source>
        <translation>Nichts archiviert</translation>
    </message>
    <message>
        <source>No projects in progress</source>
        <translation>Keine laufenden Projekte</translation>
    </message>
    <message>
        <source>Finished projects go here with their hours. Archive one from its menu, or drag it onto Archived in the sidebar.</source>
        <translation>Abgeschlossene Projekte landen hier mit ihren Stunden. Archivieren Sie eines über sein Menü oder ziehen Sie es in der Seitenleiste auf „Archiviert“.</translation>
    </message>
    <message>
        <source>Start one with New project at the bottom of the sidebar.</source>
        <translation>Beginnen Sie eines mit „Neues Projekt“ unten in der Seitenleiste.</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
</context>
<context>
    <name>wl::QuestionCard</name>
    <message>
        <source>%1 is open</source>
        <translation>%1 ist offen</translation>
    </message>
    <message>
        <source>What are you working on?</source>
        <translation>Woran arbeiten Sie?</translation>
    </message>
    <message>
        <source>%1 today</source>
        <translation>%1 heute</translation>
    </message>
    <message>
        <source>Another project</source>
        <translation>Anderes Projekt</translation>
    </message>
    <message>
        <source>Or start something new</source>
        <translation>Oder etwas Neues beginnen</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Keine Gruppe</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark öffnen</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
</context>
<context>
    <name>wl::QuickAdd</name>
    <message>
        <source>Add time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Back to the menu</source>
        <translation>Zurück zum Menü</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>wl::RecapCard</name>
    <message>
        <source>Only time you&apos;re using your computer counts. Closing the lid or stepping away stops it.</source>
        <translation>Es zählt nur die Zeit, in der Sie Ihren Computer nutzen. Zuklappen oder Weggehen stoppt die Erfassung.</translation>
    </message>
    <message>
        <source>Less</source>
        <translation>Weniger</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>wl::RecommendButton</name>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark empfehlen</translation>
    </message>
</context>
<context>
    <name>wl::RecommendPopover</name>
    <message>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <source>Email…</source>
        <translation>E-Mail…</translation>
    </message>
    <message>
        <source>So far: %1 from 1 friend.</source>
        <translation>Bisher: %1 von 1 Freund.</translation>
    </message>
    <message>
        <source>So far: %1 from %2 friends.</source>
        <translation>Bisher: %1 von %2 Freunden.</translation>
    </message>
    <message>
        <source>More info</source>
        <translation>Mehr Infos</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark empfehlen</translation>
    </message>
    <message>
        <source>Friends get 10% off. You get €2.50 for each one who buys.</source>
        <translation>Freunde erhalten 10 % Rabatt. Sie erhalten 2,50 € für jeden, der kauft.</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Your credit adds up and is paid out by bank transfer once it reaches €25. You ask for the payout on your account page.</source>
        <translation>Ihr Guthaben sammelt sich an und wird per Überweisung ausgezahlt, sobald es 25 € erreicht. Die Auszahlung beantragen Sie auf Ihrer Kontoseite.</translation>
    </message>
    <message>
        <source>See your earnings</source>
        <translation>Ihre Einnahmen ansehen</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
</context>
<context>
    <name>wl::RemoveView</name>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark entfernen</translation>
    </message>
    <message>
        <source>This is everything Worklark put on this computer. It all goes, and Worklark moves to the Trash and quits.</source>
        <translation>Das ist alles, was Worklark auf diesem Computer abgelegt hat. Alles wird entfernt, Worklark wird in den Papierkorb verschoben und beendet.</translation>
    </message>
    <message>
        <source>Keep my hours, in case I install Worklark again</source>
        <translation>Meine Stunden behalten, falls ich Worklark erneut installiere</translation>
    </message>
    <message>
        <source>Your backups in “%1” stay where they are.</source>
        <translation>Ihre Sicherungen in „%1“ bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Its start at login and its keyring entries</source>
        <translation>Autostart bei der Anmeldung und Schlüsselbundeinträge</translation>
    </message>
    <message>
        <source>Remove Worklark and my hours</source>
        <translation>Worklark und meine Stunden entfernen</translation>
    </message>
    <message>
        <source>Remove your hours too?</source>
        <translation>Auch Ihre Stunden entfernen?</translation>
    </message>
    <message>
        <source>Every hour Worklark counted on this computer is deleted. Your backups stay where they are.</source>
        <translation>Jede Stunde, die Worklark auf diesem Computer gezählt hat, wird gelöscht. Ihre Backups bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Remove My Hours</source>
        <translation>Meine Stunden entfernen</translation>
    </message>
</context>
<context>
    <name>wl::ReviewCard</name>
    <message>
        <source>Enjoying Worklark?</source>
        <translation>Gefällt Ihnen Worklark?</translation>
    </message>
    <message>
        <source>A short review on Trustpilot helps other creatives find it.</source>
        <translation>Eine kurze Bewertung auf Trustpilot hilft anderen Kreativen, es zu finden.</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>Leave a review</source>
        <translation>Bewertung schreiben</translation>
    </message>
    <message>
        <source>Something not right? Tell us</source>
        <translation>Stimmt etwas nicht? Sagen Sie es uns</translation>
    </message>
    <message>
        <source>Feedback on Worklark</source>
        <translation>Feedback zu Worklark</translation>
    </message>
</context>
<context>
    <name>wl::RoundCard</name>
    <message>
        <source>Now on %1</source>
        <translation>Jetzt bei %1</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>diesem Projekt</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start round %1 and Worklark shows what the changes take.</source>
        <translation>Feedback vom Kunden erhalten? Starten Sie Runde %1, und Worklark zeigt, was die Änderungen kosten.</translation>
    </message>
    <message>
        <source>Yes, start round %1</source>
        <translation>Ja, Runde %1 starten</translation>
    </message>
    <message>
        <source>No, just carry on</source>
        <translation>Nein, einfach weitermachen</translation>
    </message>
    <message numerus="yes">
        <source>Back after %n days. Feedback round %1?</source>
        <translation>
            <numerusform>Zurück nach %n Tag. Feedbackrunde %1?</numerusform>
            <numerusform>Zurück nach %n Tagen. Feedbackrunde %1?</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::RoundsCard</name>
    <message>
        <source>Feedback rounds</source>
        <translation>Feedbackrunden</translation>
    </message>
    <message>
        <source>Got feedback from the client? Start a round, and Worklark shows how much time each round of changes takes.</source>
        <translation>Feedback vom Kunden erhalten? Starten Sie eine Runde, und Worklark zeigt, wie viel Zeit jede Änderungsrunde kostet.</translation>
    </message>
    <message>
        <source>Remove this round</source>
        <translation>Diese Runde entfernen</translation>
    </message>
</context>
<context>
    <name>wl::RoundsStartDialog</name>
    <message>
        <source>From now</source>
        <translation>Ab jetzt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>wl::SessionEditor</name>
    <message>
        <source>Add time</source>
        <translation>Zeit hinzufügen</translation>
    </message>
    <message>
        <source>Edit time</source>
        <translation>Zeit bearbeiten</translation>
    </message>
    <message>
        <source>Phase</source>
        <translation>Phase</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Gestern</translation>
    </message>
    <message>
        <source>Other day…</source>
        <translation>Anderer Tag…</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>How long</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Added by hand</source>
        <translation>Von Hand hinzugefügt</translation>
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
        <translation>jetzt</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Counting now</source>
        <translation>Wird erfasst</translation>
    </message>
    <message>
        <source>Click to change or delete</source>
        <translation>Klicken zum Ändern oder Löschen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>wl::SettingsTexts</name>
    <message>
        <source>Receiving %1 of %2 sessions</source>
        <translation>%1 von %2 Sitzungen werden empfangen</translation>
    </message>
    <message>
        <source>now</source>
        <translation>jetzt</translation>
    </message>
    <message>
        <source>in 1 minute</source>
        <translation>in 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>in %n minutes</source>
        <translation>
            <numerusform>in %n Minute</numerusform>
            <numerusform>in %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 hour</source>
        <translation>in 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>in %n hours</source>
        <translation>
            <numerusform>in %n Stunde</numerusform>
            <numerusform>in %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 second ago</source>
        <translation>vor 1 Sekunde</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds ago</source>
        <translation>
            <numerusform>vor %n Sekunde</numerusform>
            <numerusform>vor %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>1 minute ago</source>
        <translation>vor 1 Minute</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes ago</source>
        <translation>
            <numerusform>vor %n Minute</numerusform>
            <numerusform>vor %n Minuten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour ago</source>
        <translation>vor 1 Stunde</translation>
    </message>
    <message numerus="yes">
        <source>%n hours ago</source>
        <translation>
            <numerusform>vor %n Stunde</numerusform>
            <numerusform>vor %n Stunden</numerusform>
        </translation>
    </message>
    <message>
        <source>yesterday</source>
        <translation>gestern</translation>
    </message>
    <message>
        <source>1 day ago</source>
        <translation>vor 1 Tag</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
    <message>
        <source>last week</source>
        <translation>letzte Woche</translation>
    </message>
    <message>
        <source>1 week ago</source>
        <translation>vor 1 Woche</translation>
    </message>
    <message numerus="yes">
        <source>%n weeks ago</source>
        <translation>
            <numerusform>vor %n Woche</numerusform>
            <numerusform>vor %n Wochen</numerusform>
        </translation>
    </message>
    <message>
        <source>last month</source>
        <translation>letzten Monat</translation>
    </message>
    <message>
        <source>1 month ago</source>
        <translation>vor 1 Monat</translation>
    </message>
    <message numerus="yes">
        <source>%n months ago</source>
        <translation>
            <numerusform>vor %n Monat</numerusform>
            <numerusform>vor %n Monaten</numerusform>
        </translation>
    </message>
    <message>
        <source>last year</source>
        <translation>letztes Jahr</translation>
    </message>
    <message>
        <source>1 year ago</source>
        <translation>vor 1 Jahr</translation>
    </message>
    <message numerus="yes">
        <source>%n years ago</source>
        <translation>
            <numerusform>vor %n Jahr</numerusform>
            <numerusform>vor %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Last backup %1</source>
        <translation>Letzte Sicherung %1</translation>
    </message>
    <message>
        <source>Syncing… Sign in on your other computers too.</source>
        <translation>Wird synchronisiert… Melden Sie sich auch auf Ihren anderen Computern an.</translation>
    </message>
    <message>
        <source>Syncing… with %1.</source>
        <translation>Synchronisierung mit %1…</translation>
    </message>
    <message>
        <source>Synced %1. Sign in on your other computers too.</source>
        <translation>Synchronisiert %1. Melden Sie sich auch auf Ihren anderen Computern an.</translation>
    </message>
    <message>
        <source>Synced %1 with %2.</source>
        <translation>Synchronisiert %1 mit %2.</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 Minute</translation>
    </message>
    <message>
        <source>Right away</source>
        <translation>Sofort</translation>
    </message>
    <message>
        <source>10 seconds</source>
        <translation>10 Sekunden</translation>
    </message>
    <message>
        <source>30 seconds</source>
        <translation>30 Sekunden</translation>
    </message>
    <message>
        <source>5 minutes</source>
        <translation>5 Minuten</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 min focus, %2 min break</source>
        <translation>%1 min Fokus, %2 min Pause</translation>
    </message>
    <message>
        <source>After %1 without a break</source>
        <translation>Nach %1 ohne Pause</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Currency %1</source>
        <translation>Währung %1</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>Bitte prüfen</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>%1 earned from 1 friend</source>
        <translation>%1 verdient über 1 Freund</translation>
    </message>
    <message>
        <source>%1, %2 paid out.</source>
        <translation>%1, %2 ausgezahlt.</translation>
    </message>
    <message>
        <source>You&apos;re all set.</source>
        <translation>Alles erledigt.</translation>
    </message>
    <message>
        <source>You&apos;re all set, %1.</source>
        <translation>Alles erledigt, %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n Minute</numerusform>
            <numerusform>%n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 earned from %n friends</source>
        <translation>
            <numerusform>%1 verdient über %n Freund</numerusform>
            <numerusform>%1 verdient über %n Freunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SettingsView</name>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>Stop always asking in %1</source>
        <translation>Nicht mehr immer in %1 fragen</translation>
    </message>
    <message>
        <source>Open Worklark at login</source>
        <translation>Worklark bei der Anmeldung öffnen</translation>
    </message>
    <message>
        <source>Show in the taskbar</source>
        <translation>In der Taskleiste anzeigen</translation>
    </message>
    <message>
        <source>Floating timer</source>
        <translation>Schwebender Timer</translation>
    </message>
    <message>
        <source>Same as my computer</source>
        <translation>Wie mein Computer</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Pause when I&apos;m away for</source>
        <translation>Pausieren, wenn ich abwesend bin, für</translation>
    </message>
    <message>
        <source>When you&apos;re back, Worklark asks whether to count it.</source>
        <translation>Wenn Sie zurück sind, fragt Worklark, ob die Zeit erfasst werden soll.</translation>
    </message>
    <message>
        <source>Count time per app, also without a project</source>
        <translation>Zeit pro App erfassen, auch ohne Projekt</translation>
    </message>
    <message>
        <source>Fills the Apps list in the sidebar.</source>
        <translation>Füllt die App-Liste in der Seitenleiste.</translation>
    </message>
    <message>
        <source>Ask which project when I open a work app</source>
        <translation>Beim Öffnen einer Arbeits-App nach dem Projekt fragen</translation>
    </message>
    <message>
        <source>Ask which project a call is for</source>
        <translation>Fragen, für welches Projekt ein Anruf ist</translation>
    </message>
    <message>
        <source>Ask about calendar events when they end</source>
        <translation>Nach Kalenderterminen fragen, wenn sie enden</translation>
    </message>
    <message>
        <source>Ask about calls on my phone</source>
        <translation>Nach Anrufen auf meinem Telefon fragen</translation>
    </message>
    <message>
        <source>A nice extra, not something to count on.</source>
        <translation>Ein nettes Extra, nichts, worauf man sich verlassen sollte.</translation>
    </message>
    <message>
        <source>Ask about emails and documents</source>
        <translation>Nach E-Mails und Dokumenten fragen</translation>
    </message>
    <message>
        <source>Always ask in these apps</source>
        <translation>In diesen Apps immer fragen</translation>
    </message>
    <message>
        <source>Even when they have no project.</source>
        <translation>Auch wenn sie kein Projekt haben.</translation>
    </message>
    <message>
        <source>Add app</source>
        <translation>App hinzufügen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>Get help</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message>
        <source>Answered by the person who makes Worklark.</source>
        <translation>Beantwortet von der Person, die Worklark entwickelt.</translation>
    </message>
    <message>
        <source>Help page</source>
        <translation>Hilfeseite</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Support per E-Mail</translation>
    </message>
    <message>
        <source>Help with Worklark</source>
        <translation>Hilfe zu Worklark</translation>
    </message>
    <message>
        <source>Report a bug</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Report…</source>
        <translation>Melden…</translation>
    </message>
    <message>
        <source>Recommend Worklark</source>
        <translation>Worklark empfehlen</translation>
    </message>
    <message>
        <source>Friends get 10% off, you get €2.50 for each one who buys.</source>
        <translation>Freunde erhalten 10 % Rabatt, Sie erhalten 2,50 € für jeden, der kauft.</translation>
    </message>
    <message>
        <source>Earnings</source>
        <translation>Einnahmen</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Remove Worklark</source>
        <translation>Worklark entfernen</translation>
    </message>
    <message>
        <source>Everything it put on this computer, your hours too.</source>
        <translation>Alles, was es auf diesem Computer abgelegt hat, auch Ihre Stunden.</translation>
    </message>
    <message>
        <source>Remove Worklark…</source>
        <translation>Worklark entfernen…</translation>
    </message>
    <message>
        <source>Focus timer</source>
        <translation>Fokus-Timer</translation>
    </message>
    <message>
        <source>Break reminder</source>
        <translation>Pausenerinnerung</translation>
    </message>
    <message>
        <source>Morning recap</source>
        <translation>Morgenrückblick</translation>
    </message>
    <message>
        <source>Project switching</source>
        <translation>Projektwechsel</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Geld</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Synchronisierung</translation>
    </message>
    <message>
        <source>Backup</source>
        <translation>Sicherung</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Help and feedback</source>
        <translation>Hilfe und Feedback</translation>
    </message>
    <message>
        <source>Get help, report a bug, recommend Worklark</source>
        <translation>Hilfe erhalten, Fehler melden, Worklark empfehlen</translation>
    </message>
    <message>
        <source>Work for a while, then a reminder to take a break.</source>
        <translation>Eine Weile arbeiten, dann eine Erinnerung an eine Pause.</translation>
    </message>
    <message>
        <source>Focus for</source>
        <translation>Fokus für</translation>
    </message>
    <message>
        <source>Break</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Start a round with the timer button next to pause and stop, in the tray menu or on the Overview. When it ends, your break starts and a notification tells you. Every fourth break is three times as long. The focus timer is only a timer: your projects keep counting exactly as they would without it.</source>
        <translation>Starten Sie eine Runde mit der Timer-Schaltfläche neben Pause und Stopp, im Tray-Menü oder in der Übersicht. Wenn sie endet, beginnt Ihre Pause und eine Benachrichtigung informiert Sie. Jede vierte Pause ist dreimal so lang. Der Fokus-Timer ist nur ein Timer: Ihre Projekte werden genauso erfasst wie ohne ihn.</translation>
    </message>
    <message>
        <source>A gentle nudge when you&apos;ve been at your computer a long time.</source>
        <translation>Ein sanfter Hinweis, wenn Sie lange am Computer waren.</translation>
    </message>
    <message>
        <source>Remind me after</source>
        <translation>Erinnern nach</translation>
    </message>
    <message>
        <source>Five minutes away from the keyboard, or closing the lid, counts as a break. It stays quiet during calls and while the focus timer runs, and it never changes the hours counted.</source>
        <translation>Fünf Minuten weg von der Tastatur oder ein zugeklappter Laptop zählen als Pause. Während Anrufen und bei laufendem Fokus-Timer bleibt es still, und die erfassten Stunden ändert es nie.</translation>
    </message>
    <message>
        <source>The first time you use your computer each day, how long you were at it the day before.</source>
        <translation>Beim ersten Benutzen Ihres Computers am Tag: wie lange Sie am Vortag daran waren.</translation>
    </message>
    <message>
        <source>Only time you&apos;re using your computer counts: closing the lid, locking the screen or stepping away stops it. It also shows how much of that time went on projects. It stays on this computer.</source>
        <translation>Es zählt nur die Zeit, in der Sie Ihren Computer nutzen: Zuklappen, Bildschirm sperren oder Weggehen stoppt sie. Außerdem sehen Sie, wie viel davon auf Projekte entfiel. Es bleibt auf diesem Computer.</translation>
    </message>
    <message>
        <source>Follow project switches inside apps</source>
        <translation>Projektwechseln innerhalb von Apps folgen</translation>
    </message>
    <message>
        <source>Switch after</source>
        <translation>Wechseln nach</translation>
    </message>
    <message>
        <source>Worklark reads the open project or file from the app itself. The first time it sees one, it asks which project it is; after that it switches by itself. &quot;Switch after&quot; is how long you stay in another project before the time moves over. In beta: tell us what it gets wrong.</source>
        <translation>Worklark liest das offene Projekt oder die Datei aus der App selbst. Beim ersten Mal fragt es, welches Projekt das ist; danach wechselt es von selbst. „Wechseln nach“ gibt an, wie lange Sie in einem anderen Projekt bleiben, bevor die Zeit dorthin wandert. In der Beta: Sagen Sie uns, was falsch erkannt wird.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Monday summary of last week</source>
        <translation>Montags eine Zusammenfassung der letzten Woche</translation>
    </message>
    <message>
        <source>Keep Worklark the same on all my computers</source>
        <translation>Worklark auf all meinen Computern gleich halten</translation>
    </message>
    <message>
        <source>Syncing goes through your account: sign in on each of your computers and your projects, clients and hours are the same everywhere. The currency syncs too; the other settings and the backups stay on each computer.</source>
        <translation>Die Synchronisierung läuft über Ihr Konto: Melden Sie sich auf jedem Ihrer Computer an, dann sind Ihre Projekte, Kunden und Stunden überall gleich. Die Währung wird ebenfalls synchronisiert; die übrigen Einstellungen und die Sicherungen bleiben auf dem jeweiligen Computer.</translation>
    </message>
    <message>
        <source>Backups are not available in this run.</source>
        <translation>Sicherungen sind in diesem Lauf nicht verfügbar.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ändern…</translation>
    </message>
    <message>
        <source>Back up to Documents instead</source>
        <translation>Stattdessen in „Dokumente“ sichern</translation>
    </message>
    <message>
        <source>Back up every day and when I quit</source>
        <translation>Täglich und beim Beenden sichern</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Jetzt sichern</translation>
    </message>
    <message>
        <source>New computer, or something went wrong?</source>
        <translation>Neuer Computer oder ist etwas schiefgelaufen?</translation>
    </message>
    <message>
        <source>Restore from backup…</source>
        <translation>Aus Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>No backup yet</source>
        <translation>Noch keine Sicherung</translation>
    </message>
    <message>
        <source>Your projects, clients and hours are copied to this folder. A folder on a network drive or an external drive keeps them safe even if this computer is lost. A backup of each of the last 14 days and one a month for a year are kept. Nothing goes to Worklark&apos;s service.</source>
        <translation>Ihre Projekte, Kunden und Stunden werden in diesen Ordner kopiert. Ein Ordner auf einem Netzlaufwerk oder einem externen Laufwerk bewahrt sie, auch wenn dieser Computer verloren geht. Aufbewahrt werden eine Sicherung für jeden der letzten 14 Tage und eine pro Monat für ein Jahr. Nichts geht an den Dienst von Worklark.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Tip: keep the tray icon where your panel always shows it, so the timer stays in view.</source>
        <translation>Tipp: Platzieren Sie das Tray-Symbol dort, wo Ihre Leiste es immer zeigt, damit der Timer sichtbar bleibt.</translation>
    </message>
    <message>
        <source>Counting time</source>
        <translation>Zeiterfassung</translation>
    </message>
    <message>
        <source>Asking what you work on</source>
        <translation>Nachfragen, woran Sie arbeiten</translation>
    </message>
    <message>
        <source>Calls in Zoom, Teams, FaceTime, Google Meet and more: a small card asks which project, and the time is added when the call ends. Calendar events, email threads and documents are remembered by name, so each is asked about once.</source>
        <translation>Anrufe in Zoom, Teams, FaceTime, Google Meet und mehr: Eine kleine Karte fragt nach dem Projekt, und die Zeit wird nach dem Anruf hinzugefügt. Kalendertermine, E-Mail-Verläufe und Dokumente werden nach Namen gemerkt, sodass zu jedem nur einmal gefragt wird.</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Deleting Worklark&apos;s program files keeps your hours for a reinstall. Remove Worklark takes it all away.</source>
        <translation>Wenn Sie die Programmdateien von Worklark löschen, bleiben Ihre Stunden für eine Neuinstallation erhalten. „Worklark entfernen“ entfernt alles.</translation>
    </message>
</context>
<context>
    <name>wl::Sidebar</name>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New group</source>
        <translation>Neue Gruppe</translation>
    </message>
    <message>
        <source>New group, to keep related projects together</source>
        <translation>Neue Gruppe, um zusammengehörige Projekte zu bündeln</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 verlassen?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Die Projekte des Teams bleiben als Ihre eigenen auf diesem Computer, und nichts geht mehr an das Team. Ihre bisherigen Stunden bleiben beim Team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlassen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Apps</source>
        <translation>Apps</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Groups</source>
        <translation>Gruppen</translation>
    </message>
    <message>
        <source>Show all groups</source>
        <translation>Alle Gruppen anzeigen</translation>
    </message>
    <message>
        <source>Show all clients</source>
        <translation>Alle Kunden anzeigen</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message numerus="yes">
        <source>%n people</source>
        <translation>
            <numerusform>%n Person</numerusform>
            <numerusform>%n Personen</numerusform>
        </translation>
    </message>
    <message>
        <source>Open team page</source>
        <translation>Teamseite öffnen</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Team verlassen…</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Show all projects</source>
        <translation>Alle Projekte anzeigen</translation>
    </message>
    <message>
        <source>Drag a project here to take it out of its group</source>
        <translation>Projekt hierher ziehen, um es aus seiner Gruppe zu nehmen</translation>
    </message>
    <message>
        <source>New project in %1</source>
        <translation>Neues Projekt in %1</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Gruppe umbenennen</translation>
    </message>
    <message>
        <source>Delete group</source>
        <translation>Gruppe löschen</translation>
    </message>
    <message>
        <source>New project for %1</source>
        <translation>Neues Projekt für %1</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archiviert</translation>
    </message>
    <message>
        <source>Show all archived projects</source>
        <translation>Alle archivierten Projekte anzeigen</translation>
    </message>
    <message>
        <source>Running now</source>
        <translation>Läuft gerade</translation>
    </message>
</context>
<context>
    <name>wl::SignInDialog</name>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>wl::SignInSheet</name>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message>
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message>
        <source>or with your email</source>
        <translation>oder mit Ihrer E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Email me news about Worklark now and then</source>
        <translation>Mir ab und zu Neuigkeiten zu Worklark per E-Mail senden</translation>
    </message>
    <message>
        <source>Use another email</source>
        <translation>Andere E-Mail-Adresse verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Check your email</source>
        <translation>Sehen Sie in Ihren E-Mails nach</translation>
    </message>
    <message>
        <source>Worklark now uses an account</source>
        <translation>Worklark verwendet jetzt ein Konto</translation>
    </message>
    <message>
        <source>Sign in to Worklark</source>
        <translation>Bei Worklark anmelden</translation>
    </message>
    <message>
        <source>We sent a 6-digit code to %1.</source>
        <translation>Wir haben einen 6-stelligen Code an %1 gesendet.</translation>
    </message>
    <message>
        <source>Sign in to join the team. No password: we email you a code.</source>
        <translation>Melden Sie sich an, um dem Team beizutreten. Kein Passwort: Wir senden Ihnen einen Code per E-Mail.</translation>
    </message>
    <message>
        <source>Sign in once on this computer. Your hours stay on your computer, and tracking keeps going.</source>
        <translation>Melden Sie sich einmal auf diesem Computer an. Ihre Stunden bleiben auf Ihrem Computer, und die Erfassung läuft weiter.</translation>
    </message>
    <message>
        <source>Your account holds your teams. Signing in makes one if you have none, and there is no password. Your hours stay on your computer.</source>
        <translation>Ihr Konto enthält Ihre Teams. Bei der Anmeldung wird eines erstellt, falls Sie noch keines haben, und es gibt kein Passwort. Ihre Stunden bleiben auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Send code</source>
        <translation>Code senden</translation>
    </message>
</context>
<context>
    <name>wl::SitesEditor</name>
    <message>
        <source>Websites that count in %1</source>
        <translation>Websites, die in %1 zählen</translation>
    </message>
    <message>
        <source>Add a website, like %1</source>
        <translation>Website hinzufügen, z. B. %1</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Every website</source>
        <translation>Jede Website</translation>
    </message>
    <message numerus="yes">
        <source>%n websites</source>
        <translation>
            <numerusform>%n Website</numerusform>
            <numerusform>%n Websites</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 can&apos;t tell Worklark which site is open, so all of it counts.</source>
        <translation>%1 kann Worklark nicht mitteilen, welche Website offen ist, daher zählt alles.</translation>
    </message>
    <message>
        <source>Every website counts. Add sites to count only those.</source>
        <translation>Jede Website zählt. Fügen Sie Websites hinzu, damit nur diese zählen.</translation>
    </message>
    <message>
        <source>Other websites pause the clock.</source>
        <translation>Andere Websites halten die Uhr an.</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>wl::SittingTable</name>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>This sitting</source>
        <translation>Diese Sitzung</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Earned today</source>
        <translation>Heute verdient</translation>
    </message>
</context>
<context>
    <name>wl::StaffCounts</name>
    <message>
        <source>1 account</source>
        <translation>1 Konto</translation>
    </message>
    <message numerus="yes">
        <source>%n accounts</source>
        <translation>
            <numerusform>%n Konto</numerusform>
            <numerusform>%n Konten</numerusform>
        </translation>
    </message>
    <message>
        <source>1 match</source>
        <translation>1 Treffer</translation>
    </message>
    <message numerus="yes">
        <source>%n matches</source>
        <translation>
            <numerusform>%n Treffer</numerusform>
            <numerusform>%n Treffer</numerusform>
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
        <translation>1 Download</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads</source>
        <translation>
            <numerusform>%n Download</numerusform>
            <numerusform>%n Downloads</numerusform>
        </translation>
    </message>
    <message>
        <source>1 problem</source>
        <translation>1 Problem</translation>
    </message>
    <message numerus="yes">
        <source>%n problems</source>
        <translation>
            <numerusform>%n Problem</numerusform>
            <numerusform>%n Probleme</numerusform>
        </translation>
    </message>
    <message>
        <source>1 invite</source>
        <translation>1 Einladung</translation>
    </message>
    <message numerus="yes">
        <source>%n invites</source>
        <translation>
            <numerusform>%n Einladung</numerusform>
            <numerusform>%n Einladungen</numerusform>
        </translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 Datei</translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 Team</translation>
    </message>
    <message numerus="yes">
        <source>%n teams</source>
        <translation>
            <numerusform>%n Team</numerusform>
            <numerusform>%n Teams</numerusform>
        </translation>
    </message>
    <message>
        <source>1 open invite</source>
        <translation>1 offene Einladung</translation>
    </message>
    <message numerus="yes">
        <source>%n open invites</source>
        <translation>
            <numerusform>%n offene Einladung</numerusform>
            <numerusform>%n offene Einladungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::StaffPageTexts</name>
    <message>
        <source>This message has no text.</source>
        <translation>Diese Nachricht hat keinen Text.</translation>
    </message>
</context>
<context>
    <name>wl::StillWorkingCard</name>
    <message>
        <source>Still working on %1?</source>
        <translation>Arbeiten Sie noch an %1?</translation>
    </message>
    <message>
        <source>this project</source>
        <translation>diesem Projekt</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>Yes, keep counting</source>
        <translation>Ja, weiter erfassen</translation>
    </message>
    <message>
        <source>Remind me in 10 minutes</source>
        <translation>In 10 Minuten erinnern</translation>
    </message>
    <message>
        <source>Stop, count the %1</source>
        <translation>Beenden, %1 erfassen</translation>
    </message>
    <message>
        <source>Stop, skip the %1</source>
        <translation>Beenden, %1 verwerfen</translation>
    </message>
    <message>
        <source>Stop counting</source>
        <translation>Erfassung beenden</translation>
    </message>
    <message>
        <source>Keep counting</source>
        <translation>Weiter erfassen</translation>
    </message>
</context>
<context>
    <name>wl::Store</name>
    <message>
        <source>The data file couldn&apos;t be read, so Worklark started with empty data and kept the old file as %1.</source>
        <translation>Die Datendatei konnte nicht gelesen werden. Worklark hat daher mit leeren Daten begonnen und die alte Datei als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The data file couldn&apos;t be read or moved aside, so Worklark won&apos;t save changes until it can.</source>
        <translation>Die Datendatei konnte weder gelesen noch beiseitegelegt werden, daher speichert Worklark keine Änderungen, bis dies möglich ist.</translation>
    </message>
    <message>
        <source>the system gave no reason</source>
        <translation>das System hat keinen Grund angegeben</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
</context>
<context>
    <name>wl::SummaryCard</name>
    <message>
        <source>Nice work</source>
        <translation>Gute Arbeit</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>You stopped working on %1.</source>
        <translation>Sie haben die Arbeit an %1 beendet.</translation>
    </message>
    <message>
        <source>your project</source>
        <translation>Ihrem Projekt</translation>
    </message>
    <message numerus="yes">
        <source>You worked on %n projects this sitting.</source>
        <translation>
            <numerusform>Sie haben in dieser Sitzung an %n Projekt gearbeitet.</numerusform>
            <numerusform>Sie haben in dieser Sitzung an %n Projekten gearbeitet.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>wl::SummarySheet</name>
    <message>
        <source>Save PDF</source>
        <translation>PDF speichern</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Text kopieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save PDF…</source>
        <translation>PDF speichern…</translation>
    </message>
    <message>
        <source>Email %1…</source>
        <translation>%1 per E-Mail senden…</translation>
    </message>
    <message>
        <source>Couldn&apos;t make the PDF: %1</source>
        <translation>PDF konnte nicht erstellt werden: %1</translation>
    </message>
    <message>
        <source>Hours · %1</source>
        <translation>Stunden · %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t save %1: %2</source>
        <translation>%1 konnte nicht gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>wl::SwitchCard</name>
    <message>
        <source>Which project is this new document for?</source>
        <translation>Für welches Projekt ist dieses neue Dokument?</translation>
    </message>
    <message>
        <source>Which project is “%1”?</source>
        <translation>Zu welchem Projekt gehört „%1“?</translation>
    </message>
    <message>
        <source>Which project is this?</source>
        <translation>Welches Projekt ist das?</translation>
    </message>
    <message>
        <source>In %1. It isn&apos;t saved yet.</source>
        <translation>In %1. Noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Just opened in %1. You choose once: next time, Worklark switches by itself.</source>
        <translation>Gerade in %1 geöffnet. Sie wählen einmal: Beim nächsten Mal wechselt Worklark von selbst.</translation>
    </message>
    <message>
        <source>counting now</source>
        <translation>wird erfasst</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>New project name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>More projects</source>
        <translation>Weitere Projekte</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Nicht jetzt</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
</context>
<context>
    <name>wl::Sync</name>
    <message>
        <source>Sign in to sync.</source>
        <translation>Zum Synchronisieren anmelden.</translation>
    </message>
    <message>
        <source>Couldn&apos;t reach %1. Worklark tries again in a moment.</source>
        <translation>%1 ist nicht erreichbar. Worklark versucht es gleich erneut.</translation>
    </message>
</context>
<context>
    <name>wl::TeamSync</name>
    <message>
        <source>Couldn&apos;t reach %1. Your team&apos;s hours go up as soon as it can.</source>
        <translation>%1 ist nicht erreichbar. Die Stunden Ihres Teams werden hochgeladen, sobald es möglich ist.</translation>
    </message>
    <message>
        <source>This team is read-only for now. New hours stay on this computer and go up once the team takes them again.</source>
        <translation>Dieses Team ist vorerst schreibgeschützt. Neue Stunden bleiben auf diesem Computer und werden hochgeladen, sobald das Team sie wieder annimmt.</translation>
    </message>
</context>
<context>
    <name>wl::TeamView</name>
    <message>
        <source>Export team hours</source>
        <translation>Teamstunden exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Not in this team</source>
        <translation>Nicht in diesem Team</translation>
    </message>
    <message>
        <source>Sign in in Settings to see your teams.</source>
        <translation>Melden Sie sich in den Einstellungen an, um Ihre Teams zu sehen.</translation>
    </message>
    <message>
        <source>this month, everyone</source>
        <translation>diesen Monat, alle</translation>
    </message>
    <message>
        <source>this month, you</source>
        <translation>diesen Monat, Sie</translation>
    </message>
    <message>
        <source>Everyone sees all hours</source>
        <translation>Alle sehen alle Stunden</translation>
    </message>
    <message>
        <source>The whole team sees who worked on what.</source>
        <translation>Das ganze Team sieht, wer woran gearbeitet hat.</translation>
    </message>
    <message>
        <source>Off: people see only their own. You see everyone&apos;s.</source>
        <translation>Aus: Alle sehen nur ihre eigenen. Sie sehen die Stunden aller.</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>%1 (you)</source>
        <translation>%1 (Sie)</translation>
    </message>
    <message>
        <source>Make member</source>
        <translation>Zum Mitglied machen</translation>
    </message>
    <message>
        <source>Make admin</source>
        <translation>Zum Admin machen</translation>
    </message>
    <message>
        <source>Remove from team</source>
        <translation>Aus dem Team entfernen</translation>
    </message>
    <message>
        <source>Invited, hasn&apos;t joined yet</source>
        <translation>Eingeladen, noch nicht beigetreten</translation>
    </message>
    <message>
        <source>Cancel invite</source>
        <translation>Einladung zurückziehen</translation>
    </message>
    <message>
        <source>Invite by email</source>
        <translation>Per E-Mail einladen</translation>
    </message>
    <message>
        <source>Invite</source>
        <translation>Einladen</translation>
    </message>
    <message>
        <source>Rename team…</source>
        <translation>Team umbenennen…</translation>
    </message>
    <message>
        <source>Delete team…</source>
        <translation>Team löschen…</translation>
    </message>
    <message>
        <source>Leave team…</source>
        <translation>Team verlassen…</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Save this month&apos;s team hours as a spreadsheet</source>
        <translation>Teamstunden dieses Monats als Tabelle speichern</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exportieren…</translation>
    </message>
    <message>
        <source>Invite people first</source>
        <translation>Laden Sie zuerst Personen ein</translation>
    </message>
    <message>
        <source>Only owner and admins</source>
        <translation>Nur Eigentümer und Admins</translation>
    </message>
    <message>
        <source>Works on it</source>
        <translation>Arbeitet daran</translation>
    </message>
    <message>
        <source>Share a project with the team from its ⋯ menu, and everyone in the team can track time on it.</source>
        <translation>Teilen Sie ein Projekt über sein ⋯-Menü mit dem Team, dann können alle im Team Zeit dafür erfassen.</translation>
    </message>
    <message>
        <source>The team hasn&apos;t shared any projects yet.</source>
        <translation>Das Team hat noch keine Projekte geteilt.</translation>
    </message>
    <message>
        <source>Invite sent to %1.</source>
        <translation>Einladung an %1 gesendet.</translation>
    </message>
    <message>
        <source>Rename team</source>
        <translation>Team umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete %1?</source>
        <translation>%1 löschen?</translation>
    </message>
    <message>
        <source>Everyone leaves the team, and what it shares is deleted. Type the team&apos;s name to confirm. Hours on each person&apos;s computer stay there.</source>
        <translation>Alle verlassen das Team, und was es teilt, wird gelöscht. Geben Sie zur Bestätigung den Namen des Teams ein. Die Stunden auf den Computern der einzelnen Personen bleiben dort.</translation>
    </message>
    <message>
        <source>Delete team</source>
        <translation>Team löschen</translation>
    </message>
    <message>
        <source>Leave %1?</source>
        <translation>%1 verlassen?</translation>
    </message>
    <message>
        <source>The team&apos;s projects stay on this computer as your own, and nothing more goes to the team. Your hours so far stay with the team.</source>
        <translation>Die Projekte des Teams bleiben als Ihre eigenen auf diesem Computer, und nichts geht mehr an das Team. Ihre bisherigen Stunden bleiben beim Team.</translation>
    </message>
    <message>
        <source>Leave team</source>
        <translation>Team verlassen</translation>
    </message>
    <message>
        <source>Everyone in the team sees its projects and their own hours on them; the owner and admins see everyone&apos;s. With &quot;%1&quot; on, everyone also sees each other&apos;s hours on the projects they work on. Only the project and the times go to the team. Everyone&apos;s own projects, apps and documents stay on their computer.</source>
        <translation>Alle im Team sehen seine Projekte und ihre eigenen Stunden darauf; Eigentümer und Admins sehen die Stunden aller. Ist „%1“ eingeschaltet, sehen alle auch die Stunden der anderen auf den Projekten, an denen sie arbeiten. Nur das Projekt und die Zeiten gehen an das Team. Die eigenen Projekte, Apps und Dokumente aller bleiben auf ihrem Computer.</translation>
    </message>
    <message>
        <source>Team name</source>
        <translation>Teamname</translation>
    </message>
</context>
<context>
    <name>wl::TemplateSheet</name>
    <message>
        <source>Choose a template</source>
        <translation>Vorlage wählen</translation>
    </message>
    <message>
        <source>Each phase gets the apps for it that are on this computer. You can change them after.</source>
        <translation>Jede Phase erhält die passenden Apps, die auf diesem Computer vorhanden sind. Sie können sie danach ändern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>None of its usual apps on this computer yet</source>
        <translation>Noch keine der üblichen Apps auf diesem Computer</translation>
    </message>
</context>
<context>
    <name>wl::TileNumbers</name>
    <message>
        <source>%1 worked · %2</source>
        <translation>%1 gearbeitet · %2</translation>
    </message>
</context>
<context>
    <name>wl::TimerBall</name>
    <message>
        <source>Show timer</source>
        <translation>Timer anzeigen</translation>
    </message>
    <message>
        <source>%1 · %2 today. Click to show the timer.</source>
        <translation>%1 · %2 heute. Klicken, um den Timer anzuzeigen.</translation>
    </message>
</context>
<context>
    <name>wl::TimerPill</name>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausieren</translation>
    </message>
    <message>
        <source>Stop %1</source>
        <translation>%1 beenden</translation>
    </message>
    <message>
        <source>Fold into a small ball</source>
        <translation>Zu einer kleinen Kugel einklappen</translation>
    </message>
    <message>
        <source>Fold timer</source>
        <translation>Timer einklappen</translation>
    </message>
    <message>
        <source>Drag to move. Double-click to open Worklark.</source>
        <translation>Zum Verschieben ziehen. Doppelklicken, um Worklark zu öffnen.</translation>
    </message>
</context>
<context>
    <name>wl::TodayTile</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
</context>
<context>
    <name>wl::UpdateBanner</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Worklark %1 is available</source>
        <translation>Worklark %1 ist verfügbar</translation>
    </message>
</context>
<context>
    <name>wl::UpdatesWindow</name>
    <message>
        <source>Open Download Page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Software Update</source>
        <translation>Softwareaktualisierung</translation>
    </message>
    <message>
        <source>Checking for updates…</source>
        <translation>Suche nach Updates…</translation>
    </message>
    <message>
        <source>Worklark %1 is available.</source>
        <translation>Worklark %1 ist verfügbar.</translation>
    </message>
    <message>
        <source>Download it from its page and install it in place of this version. Your projects and hours stay as they are.</source>
        <translation>Laden Sie es von seiner Seite herunter und installieren Sie es anstelle dieser Version. Ihre Projekte und Stunden bleiben unverändert.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>You&apos;re up to date.</source>
        <translation>Sie sind auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>This is the newest version of Worklark.</source>
        <translation>Dies ist die neueste Version von Worklark.</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates.</source>
        <translation>Suche nach Updates fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The update server didn&apos;t answer. Try again in a moment.</source>
        <translation>Der Update-Server hat nicht geantwortet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
</context>
<context>
    <name>wl::WeeklyDigest</name>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Mostly %1. Click for the summary.</source>
        <translation>Vor allem %1. Klicken für die Zusammenfassung.</translation>
    </message>
    <message>
        <source>and</source>
        <translation>und</translation>
    </message>
</context>
<context>
    <name>wl::WelcomeView</name>
    <message>
        <source>Welcome to Worklark</source>
        <translation>Willkommen bei Worklark</translation>
    </message>
    <message>
        <source>Create your first project</source>
        <translation>Erstellen Sie Ihr erstes Projekt</translation>
    </message>
    <message>
        <source>Moving from another computer? Restore a backup…</source>
        <translation>Umzug von einem anderen Computer? Sicherung wiederherstellen…</translation>
    </message>
    <message>
        <source>Which apps do you bill for?</source>
        <translation>Welche Apps nutzen Sie für abrechenbare Arbeit?</translation>
    </message>
    <message>
        <source>Another app…</source>
        <translation>Andere App…</translation>
    </message>
    <message>
        <source>Opening one asks what you&apos;re working on.</source>
        <translation>Beim Öffnen wird gefragt, woran Sie arbeiten.</translation>
    </message>
</context>
<context>
    <name>wl::Wellbeing</name>
    <message>
        <source>Time for a breather</source>
        <translation>Zeit zum Durchatmen</translation>
    </message>
    <message>
        <source>Stretch your legs for a minute</source>
        <translation>Vertreten Sie sich eine Minute die Beine</translation>
    </message>
    <message>
        <source>Look out of the window for a bit</source>
        <translation>Schauen Sie kurz aus dem Fenster</translation>
    </message>
    <message>
        <source>Grab a glass of water</source>
        <translation>Holen Sie sich ein Glas Wasser</translation>
    </message>
    <message>
        <source>Your eyes could use a rest</source>
        <translation>Ihre Augen könnten eine Pause gebrauchen</translation>
    </message>
    <message>
        <source>Stand up and roll your shoulders</source>
        <translation>Stehen Sie auf und kreisen Sie die Schultern</translation>
    </message>
    <message>
        <source>A short walk does wonders</source>
        <translation>Ein kurzer Spaziergang wirkt Wunder</translation>
    </message>
    <message>
        <source>Step away for five minutes</source>
        <translation>Gehen Sie fünf Minuten weg</translation>
    </message>
    <message>
        <source>Fresh air, fresh ideas</source>
        <translation>Frische Luft, frische Ideen</translation>
    </message>
    <message>
        <source>The work will still be here</source>
        <translation>Die Arbeit läuft nicht weg</translation>
    </message>
    <message>
        <source>%1 at your computer without a break.</source>
        <translation>%1 ohne Pause am Computer.</translation>
    </message>
    <message>
        <source>Yesterday: %1 at your computer</source>
        <translation>Gestern: %1 am Computer</translation>
    </message>
    <message>
        <source>%1: %2 at your computer</source>
        <comment>Friday: 6 h 40 m at your computer</comment>
        <translation>%1: %2 am Computer</translation>
    </message>
    <message>
        <source>%1 of it on projects.</source>
        <translation>Davon %1 für Projekte.</translation>
    </message>
    <message>
        <source>None of it on projects.</source>
        <translation>Nichts davon für Projekte.</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Von %1 bis %2</translation>
    </message>
</context>
<context>
    <name>wl::YouSection</name>
    <message>
        <source>Owner</source>
        <translation>Eigentümer</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Admin</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Mitglied</translation>
    </message>
    <message>
        <source>Change your name and photo</source>
        <translation>Namen und Foto ändern</translation>
    </message>
    <message>
        <source>Add your name</source>
        <translation>Namen hinzufügen</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Sign out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Email me news about Worklark</source>
        <translation>Mir Neuigkeiten zu Worklark per E-Mail senden</translation>
    </message>
    <message>
        <source>New features and offers, now and then.</source>
        <translation>Neue Funktionen und Angebote, ab und zu.</translation>
    </message>
    <message>
        <source>Open %1</source>
        <translation>%1 öffnen</translation>
    </message>
    <message>
        <source>Run a studio? Start a team and invite your people.</source>
        <translation>Sie führen ein Studio? Gründen Sie ein Team und laden Sie Ihre Leute ein.</translation>
    </message>
    <message>
        <source>Start another team</source>
        <translation>Weiteres Team gründen</translation>
    </message>
    <message>
        <source>Start a team…</source>
        <translation>Team gründen…</translation>
    </message>
    <message>
        <source>Join %1</source>
        <translation>%1 beitreten</translation>
    </message>
    <message>
        <source>Invited by %1</source>
        <translation>Eingeladen von %1</translation>
    </message>
    <message>
        <source>Join</source>
        <translation>Beitreten</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Starting or joining a team needs an account.</source>
        <translation>Zum Gründen oder Beitreten eines Teams brauchen Sie ein Konto.</translation>
    </message>
    <message>
        <source>Sign in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Teams work through your account. Your projects and hours stay on this computer as always; only what you track on a team&apos;s projects goes to that team.</source>
        <translation>Teams funktionieren über Ihr Konto. Ihre Projekte und Stunden bleiben wie immer auf diesem Computer; nur was Sie für die Projekte eines Teams erfassen, geht an dieses Team.</translation>
    </message>
    <message>
        <source>Delete account…</source>
        <translation>Konto löschen…</translation>
    </message>
    <message>
        <source>Start a team</source>
        <translation>Team gründen</translation>
    </message>
    <message>
        <source>Next you can invite your people.</source>
        <translation>Als Nächstes können Sie Ihre Leute einladen.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Gründen</translation>
    </message>
    <message>
        <source>Delete your Worklark account?</source>
        <translation>Ihr Worklark-Konto löschen?</translation>
    </message>
    <message>
        <source>Your account goes away on every computer and you leave your teams. Your hours stay in the backups on this computer.</source>
        <translation>Ihr Konto wird auf allen Computern entfernt, und Sie verlassen Ihre Teams. Ihre Stunden bleiben in den Sicherungen auf diesem Computer.</translation>
    </message>
    <message>
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message>
        <source>Studio name</source>
        <translation>Studioname</translation>
    </message>
    <message>
        <source>No keyring answered, so your sign-in is kept in a private file on this computer.</source>
        <translation>Kein Schlüsselbund hat geantwortet, daher wird Ihre Anmeldung in einer privaten Datei auf diesem Computer aufbewahrt.</translation>
    </message>
    <message>
        <source>Other computers signed in to your account</source>
        <translation>Andere Computer, die bei Ihrem Konto angemeldet sind</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayView</name>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Not counting</source>
        <translation>Keine Erfassung</translation>
    </message>
</context>
<context>
    <name>wl::widget::TodayWidget</name>
    <message>
        <source>Today in Worklark</source>
        <translation>Heute in Worklark</translation>
    </message>
    <message>
        <source>Today&apos;s hours, what they&apos;re worth, and the project counting now.</source>
        <translation>Heutige Stunden, ihr Wert und das gerade erfasste Projekt.</translation>
    </message>
    <message>
        <source>Open Worklark</source>
        <translation>Worklark öffnen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
</TS>
